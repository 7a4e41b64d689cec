#!/usr/bin/python3
"""The real karvel on a desktop set the way many learners have it: qt6ct giving a 12 pt system
font and its "darker" colour scheme, in a private Xvfb. The menu must show all three items
(through the accessibility tree), a real click on "About Karvel" must open the panel, the window
must have grown with the font, and the scheme must reach it while the answer boxes stay silver.
With --worksheet=de, karvel is started with that option and shows the German worksheet in
English, its geometry read from the screen at that font.

Usage: /usr/bin/python3 e2e_desktop.py PATH/TO/karvel [--worksheet=de] [PICTURE_DIRECTORY]
"""

import os
import shutil
import sys
import tempfile

# Run from the source tree: leave no __pycache__ in it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from karvel_session import (DESIGN_FACE, SILVER, Failure, Session, design_face_missing,  # noqa: E402
                           poll, raise_on_signals)
from karvel_window import BOX_NAMES, GERMAN_BOX_NAMES, WAIT, WINDOW, Checks, Window  # noqa: E402

POINTS = 12
SCHEME = "/usr/share/qt6ct/colors/darker.conf"
DARKER_WINDOW = (0x22, 0x20, 0x20)


def qt6ct_settings(directory, points, scheme):
    """An XDG_CONFIG_HOME whose qt6ct.conf sets the font and the colours as a desktop does."""
    os.makedirs(os.path.join(directory, "qt6ct"), exist_ok=True)
    font = f'"DejaVu Sans,{points},-1,5,400,0,0,0,0,0,0,0,0,0,0,1"'
    with open(os.path.join(directory, "qt6ct", "qt6ct.conf"), "w") as f:
        f.write("[Appearance]\ncustom_palette=true\n"
                f"color_scheme_path={scheme}\nstyle=Fusion\n\n"
                f"[Fonts]\ngeneral={font}\nfixed={font}\n")
    return directory


def inside(rect, outer):
    """Whether rect has a size and lies wholly within outer, both (x, y, width, height)."""
    return (rect[2] > 0 and rect[3] > 0 and outer[0] <= rect[0]
            and rect[0] + rect[2] <= outer[0] + outer[2] and outer[1] <= rect[1]
            and rect[1] + rect[3] <= outer[1] + outer[3])


def main(argv):
    options = [a for a in argv[1:] if a.startswith("--")]
    argv = [a for a in argv if not a.startswith("--")]
    if len(argv) not in (2, 3) or options not in ([], ["--worksheet=de"]):
        print(__doc__, file=sys.stderr)
        return 2
    german = bool(options)
    raise_on_signals()
    if not os.path.exists(SCHEME):
        print(f"e2e_desktop: {SCHEME} is missing; scripts/setup installs qt6ct", file=sys.stderr)
        return 1
    if missing := design_face_missing(DESIGN_FACE, POINTS):
        print(f"FAIL  {missing}", flush=True)
        return 1
    config = tempfile.mkdtemp(prefix="karvel-qt6ct-")
    session = Session(argv[1], env={"QT_QPA_PLATFORMTHEME": "qt6ct",
                                    "XDG_CONFIG_HOME": qt6ct_settings(config, POINTS, SCHEME)},
                      args=options)
    checks = Checks()
    expect = checks.verify
    try:
        session.start()
        w = Window(session, box_names=GERMAN_BOX_NAMES if german else BOX_NAMES)
        a = session.a11y
        frame = a.extents(w.frame)
        # The whole form scales with the font: 12 pt is 16 px against the layout's 12.
        expect("the window has grown with the font", frame[2] == WINDOW[2] * 16 // 12,
               f"window extents {frame}")
        if german:
            expect('the German sign "·" between the factors', a.name(w.sign) == "\u00b7",
                   a.name(w.sign))
            for what, holds, seen in w.german_layout():
                expect(f"{what}, at {POINTS} pt", holds, seen)
            outside = [k for k in range(1, 16) if not inside(w.box_rect(k), frame)]
            expect("every box inside the window", not outside, f"outside: {outside}")
        # An item the bar has no room for keeps its place in the tree but lies outside the bar,
        # behind the overflow button.
        bar = a.extents(a.find("menu bar"))
        for name, item in w.menu.items():
            rect = a.extents(item)
            expect(f'menu item "{name}" shows inside the bar',
                   a.showing(item) and inside(rect, bar),
                   f"showing {a.showing(item)}, extents {rect} in the bar {bar}")
        ok, colours = poll(lambda: set(w.answer_colours().values()), lambda c: c == {SILVER},
                           WAIT)
        expect("the answer boxes are silver", ok, f"colours seen {colours}")
        picture = w.grab()
        corner = picture.pixel(frame[0] + frame[2] - 3, frame[1] + frame[3] - 3)
        expect("the darker scheme colours the window", corner == DARKER_WINDOW,
               f"window colour {corner}")
        if len(argv) == 3:
            os.makedirs(argv[2], exist_ok=True)
            picture.write_png(os.path.join(argv[2], "desktop-worksheet.png"))

        w.click(w.menu["About Karvel"])
        ok, seen = poll(w.display, lambda d: d == "panel", WAIT)
        expect('a click on "About Karvel" opens the panel', ok, seen)
        if len(argv) == 3:
            w.grab().write_png(os.path.join(argv[2], "desktop-panel.png"))
        w.click(w.button)
        ok, seen = poll(w.display, lambda d: d == "worksheet", WAIT)
        expect("the panel's button closes it", ok, seen)
        w.click(w.menu["Quit"])
        status = session.karvel.wait(timeout=15)
        expect('"Quit" ends karvel with status 0', status == 0, f"status {status}")
    except Failure as e:
        checks.error(e)
    finally:
        session.stop()
        shutil.rmtree(config, ignore_errors=True)
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
