#!/usr/bin/python3
"""Takes the README's pictures of the real karvel window under Xvfb: at start-up, in the middle of
a problem (four steps worked, the box of the fifth chosen), and the same moment in German, on the
German worksheet.

Usage: /usr/bin/python3 screenshots.py PATH/TO/karvel OUTPUT/DIRECTORY
"""

import os
import subprocess
import sys

# Run from the source tree: leave no __pycache__ in it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from karvel_session import Failure, Session, raise_on_signals  # noqa: E402
from karvel_window import (GERMAN_BOX_NAMES, STEP_BOXES, Window,  # noqa: E402
                           expected_digits, translation)


def shoot(window, path):
    window.grab().write_png(path)
    print(f"wrote {path}", flush=True)


def mid_problem(w, want, score_line):
    """Works the first four steps with the mouse and the keys and chooses the fifth box, each
    move awaited by its score; score_line gives the score's line in the window's language."""
    score = 0
    for step, k in enumerate(STEP_BOXES[:5], start=1):
        w.click_box(k)
        score += 4
        w.wait_until(f"choosing the box of step {step}", lambda: w.lines()[2], score_line(score))
        if step == 5:
            break
        w.key(str(want[k]))
        score += 4
        w.wait_until(f"the digit of step {step}", lambda: w.lines()[2], score_line(score))
    w.wait_until("the chosen box painted white", lambda: w.answer_colours()[STEP_BOXES[4]],
                 (255, 255, 255))


def pictures(binary, out, german):
    """One session's pictures: the English start-up and mid-problem, or the German worksheet at
    the same moment, four steps worked and the fifth box chosen. Returns the exit status."""
    session = Session(binary, language="de" if german else None)
    try:
        session.start()
        if german:
            ts = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                              "translations", "karvel_de.ts")
            w = Window(session, translation(ts), GERMAN_BOX_NAMES)
        else:
            w = Window(session)
        # The start-up picture waits for the boxes to be painted silver, not for a clock.
        w.wait_until("start-up", lambda: set(w.answer_colours().values()), {(192, 192, 192)})
        if not german:
            shoot(w, os.path.join(out, "start.png"))
        want = expected_digits([int(t) for t in w.problem()], german=german)
        mid_problem(w, want, (lambda score: f"Punkte: {score}") if german
                    else (lambda score: f"Score is {score}"))
        shoot(w, os.path.join(out, "german-worksheet.png" if german else "mid-problem.png"))
        w.click(w.menu["Quit"])
        session.karvel.wait(timeout=15)
    except Failure as e:
        print(f"screenshots: {e}", file=sys.stderr)
        return 1
    finally:
        session.stop()
    return 0


def main(argv):
    if len(argv) == 4 and argv[3] == "--german":
        return pictures(argv[1], argv[2], german=True)
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    raise_on_signals()
    os.makedirs(argv[2], exist_ok=True)
    status = pictures(argv[1], argv[2], german=False)
    if status:
        return status
    # A session bus of its own: the accessibility library keeps to the first one it meets.
    return subprocess.run([sys.executable, os.path.abspath(__file__), argv[1], argv[2],
                           "--german"]).returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv))
