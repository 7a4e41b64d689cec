#!/usr/bin/python3
"""The real karvel binary under LANGUAGE=de in a real X server: start-up, a whole problem on the
German worksheet (the factors on one line with "·", the upper row under the multiplier's tens,
the lower row one place further right) read back in German through the accessibility tree, the
controls found by their German names, the boxes by the rows they stand in.

Usage: /usr/bin/python3 e2e_language.py PATH/TO/karvel PATH/TO/karvel_de.ts

Prints one line per check and ends with status 0 only when every check passed.
"""

import os
import sys

# Run from the source tree: leave no __pycache__ in it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from karvel_session import Session, raise_on_signals  # noqa: E402
from karvel_window import (GERMAN_BOX_NAMES, STEP_BOXES, VERSION, Checks,  # noqa: E402
                           Window, expected_digits, translation)


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    raise_on_signals()
    checks = Checks()
    session = Session(argv[1], language="de")
    try:
        session.start()
        # Finding every box, line, menu item and the panel by its German name is itself a check.
        tr = translation(argv[2])
        w = Window(session, tr, GERMAN_BOX_NAMES)
        c = checks
        c.phase("start-up in German")
        c.expect("German caption ending in the version",
                 f"Karvel: schriftlich multiplizieren, Version {VERSION}", w.caption)
        c.expect("welcome, instruction and score lines in German",
                 ("Willkommen beim schriftlichen Multiplizieren!",
                  "Klicke auf das Kästchen, das zuerst dran ist.", "Punkte: 0"), w.lines)

        c.phase("one step in German")
        w.click_box(6)
        c.expect("a wrong box", ("Leider nein ... versuch es noch mal",
                                 "Klicke auf das Kästchen, das zuerst dran ist.", "Punkte: 0"),
                 w.lines)
        w.click_box(8)
        c.expect("the right box", ("Ja, das ist das richtige Kästchen!",
                                   "Jetzt tippe die richtige Ziffer in das Kästchen.", "Punkte: 4"),
                 w.lines)
        want = expected_digits([int(t) for t in w.problem()], german=True)
        w.key(str(want[8]))
        c.expect("its digit", ("Die Ziffer stimmt, prima!",
                               "Klicke auf das Kästchen, das jetzt dran ist.", "Punkte: 8"),
                 w.lines)

        c.phase("the German worksheet on the screen")
        c.expect("the sign between the factors", "·", lambda: w.a.name(w.sign))
        for what, holds, seen in w.german_layout():
            c.verify(what, holds, seen)

        c.phase("the rest of the problem in the German order")
        score = 8
        for k in STEP_BOXES[1:]:
            w.click_box(k)
            score += 4
            w.wait_until(f"the box {k} chosen", lambda: w.lines()[2], f"Punkte: {score}")
            w.key(str(want[k]))
            score += 4
            w.wait_until(f"the digit of box {k}", lambda: w.lines()[2], f"Punkte: {score}")
        c.expect("the problem completed", ("Aufgabe gelöst! Gut gemacht!", "Punkte: 80"),
                 lambda: (w.lines()[0], w.lines()[2]))
        c.expect("every box holding its German digit",
                 {k: str(v) for k, v in want.items()}, w.answer_texts)

        c.phase("quit")
        karvel = session.karvel
        w.click(w.menu["Quit"])
        status = karvel.wait(timeout=15)
        c.expect("\"Beenden\" ends the program with status 0", 0,
                 lambda: "still running 15 s later" if status is None else status, timeout=0)
    except Exception as e:  # noqa: BLE001 (any error ends the run with a report)
        checks.error(e)
    finally:
        if checks.failures and session.karvel is not None:
            print(session.karvel.report(), flush=True)
        session.stop()
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
