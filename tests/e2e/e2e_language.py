#!/usr/bin/python3
"""The real karvel binary under LANGUAGE=de in a real X server: one short path (start-up, one
step) read back in German through the accessibility tree, the controls found by their German
names.

Usage: /usr/bin/python3 e2e_language.py PATH/TO/karvel PATH/TO/karvel_de.ts

Prints one line per check and ends with status 0 only when every check passed.
"""

import os
import sys

# Run from the source tree: leave no __pycache__ in it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from karvel_session import Session, raise_on_signals  # noqa: E402
from karvel_window import (VERSION, Checks, Window, expected_digits,  # noqa: E402
                           translation)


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
        w = Window(session, translation(argv[2]))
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
        w.key(str(expected_digits([int(t) for t in w.problem()])[8]))
        c.expect("its digit", ("Die Ziffer stimmt, prima!",
                               "Klicke auf das Kästchen, das jetzt dran ist.", "Punkte: 8"),
                 w.lines)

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
