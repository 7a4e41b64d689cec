#!/usr/bin/python3
"""The real karvel binary in a real X server, driven by real mouse clicks and key presses and read
back through the accessibility tree and the screen's pixels.

Usage: /usr/bin/python3 e2e_window.py PATH/TO/karvel
       /usr/bin/python3 e2e_window.py --first-problem PATH/TO/karvel  (prints it and stops)

Prints one line per check ("ok" or "FAIL" with what was expected and what was seen) and ends
with status 0 only when every check passed.
"""

import os
import re
import subprocess
import sys

# Run from the source tree: leave no __pycache__ in it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from karvel_session import (GREY, SILVER, WHITE, Failure, Session, design_face_missing,  # noqa: E402
                           raise_on_signals)
from karvel_window import (ANSWER_BOXES, BOX_NAMES, COMPLETED, NEW_PROBLEM,  # noqa: E402
                           RIGHT_BOX, RIGHT_DIGIT, STEP_BOXES, VERSION, WINDOW, WRONG_BOX,
                           WRONG_DIGIT, Checks, Window, expected_digits)


def expect_weight(c, what, weight, w):
    c.expect(what, weight, w.feedback_weight, accept=lambda seen: seen[0] == weight,
             detail=lambda seen: f"strokes {seen[1]} x as wide as in the normal lines")


def colours(chosen=None, rest=SILVER, chosen_colour=WHITE):
    return {k: (chosen_colour if k == chosen else rest) for k in ANSWER_BOXES}


def expect_new_numbers(c, w, old):
    def numbers(digits):
        return "".join(digits[:3]), "".join(digits[3:])

    was = numbers(old)
    c.expect(f"... neither the multiplicand {was[0]} nor the multiplier {was[1]} comes again",
             f"other than {was[0]} x {was[1]}", lambda: numbers(w.problem()),
             accept=lambda now: now[0] != was[0] and now[1] != was[1],
             detail=lambda now: f"now {now[0]} x {now[1]}")


def check_start_up(c, w):
    c.phase("start-up")
    c.expect(f"window at {WINDOW[0]},{WINDOW[1]}, {WINDOW[2]} x {WINDOW[3]}", WINDOW,
             lambda: w.s.input.geometry(w.xid))
    c.expect(f"caption ends in {VERSION!r}", True, lambda: w.caption().endswith(VERSION))
    c.expect("welcome, instruction and score lines",
             ("Welcome to the long multiplication helper!",
              "Click on the box which should be done first.", "Score is 0"), w.lines)
    expect_weight(c, "welcome line in normal weight", "normal", w)
    c.expect("five problem boxes hold one digit each", True,
             lambda: all(re.fullmatch(r"[0-9]", t) for t in w.problem()))
    c.expect("ten answer boxes empty", {k: "" for k in ANSWER_BOXES}, w.answer_texts)
    c.expect("ten answer boxes enabled", {k: True for k in ANSWER_BOXES},
             lambda: {k: w.a.enabled(w.boxes[k]) for k in ANSWER_BOXES})
    c.expect("ten answer boxes silver on the screen", colours(), w.answer_colours)
    c.expect("the \"X\" and both rules showing", ("X", True, True, True),
             lambda: (w.a.name(w.sign), w.showing(w.sign), *map(w.showing, w.rules)))
    c.expect("both rules grey on the screen", [GREY, GREY], w.rule_colours)
    c.expect("no side labels, memo or button", [False] * 7,
             lambda: [w.showing(n) for n in w.side_labels + [w.memo, w.button]])
    left, top = w.client_origin()
    c.expect("feedback and notice lines at left 10, width 328",
             [(left + 10, 328)] * 3,
             lambda: [w.a.extents(n)[0::2] for n in (w.feedback, w.copyright, w.advert)])


def work_problem(c, w, score):
    c.phase("working a whole problem")
    problem = [int(t) for t in w.problem()]
    want = expected_digits(problem)
    print(f"      problem {problem[0]}{problem[1]}{problem[2]} x {problem[3]}{problem[4]}",
          flush=True)
    for step, k in enumerate(STEP_BOXES, start=1):
        name = BOX_NAMES[k]
        w.click_box(k)
        score += 4
        c.expect(f"step {step}: click on {name!r} -> right box, score {score}",
                 (*RIGHT_BOX, f"Score is {score}"), w.lines)
        c.expect(f"step {step}: {name!r} white, the other answer boxes silver", colours(k),
                 w.answer_colours)
        w.key(str(want[k]))
        score += 4
        lines = COMPLETED if step == 10 else RIGHT_DIGIT
        c.expect(f"step {step}: typing {want[k]} -> {lines[0]!r}, score {score}",
                 (*lines, f"Score is {score}"), w.lines)
        c.expect(f"step {step}: {name!r} holds {want[k]}", str(want[k]), lambda: w.box_text(k))
        c.stop_if_failed()
    expect_weight(c, "completion line in bold", "bold", w)
    c.expect("all ten answer boxes in the default colour", colours(rest=WHITE), w.answer_colours)
    return score


def wrong_moves(c, w, score):
    c.phase("wrong moves on a new problem")
    old = w.problem()
    w.click(w.menu["New problem"])
    c.expect(f"\"New problem\" -> new problem, score stays {score}",
             (*NEW_PROBLEM, f"Score is {score}"), w.lines)
    expect_new_numbers(c, w, old)
    new = w.problem()
    c.expect("answer boxes emptied and silver", ({k: "" for k in ANSWER_BOXES}, colours()),
             lambda: (w.answer_texts(), w.answer_colours()))
    expect_weight(c, "feedback line back in normal weight", "normal", w)
    want = expected_digits([int(t) for t in new])

    w.click_box(6)
    score -= 2
    c.expect(f"click on {BOX_NAMES[6]!r} at step 1 -> wrong box, score {score}",
             (WRONG_BOX, "", f"Score is {score}"), w.lines)
    w.double_click_box(7)
    score -= 2
    c.expect(f"double click on {BOX_NAMES[7]!r} -> one penalty, score {score}",
             (WRONG_BOX, "", f"Score is {score}"), w.lines)
    # The Tab below is queued behind every event of the double click; once its focus change
    # shows, a second penalty would have shown too.
    w.key("Tab")
    c.expect(f"Tab moves the focus to {BOX_NAMES[8]!r}, the box of step 1", True,
             lambda: w.a.focused(w.boxes[8]))
    c.expect(f"... without choosing it, and the double click cost one penalty only: score {score}",
             (WRONG_BOX, "", f"Score is {score}"), w.lines)
    c.expect("... and all answer boxes still silver", colours(), w.answer_colours)

    c.phase("a wrong digit and its correction")
    w.click_box(8)
    score += 4
    c.expect(f"click on {BOX_NAMES[8]!r} -> right box, score {score}",
             (*RIGHT_BOX, f"Score is {score}"), w.lines)
    wrong = (want[8] + 1) % 10
    w.key(str(wrong))
    score -= 1
    c.expect(f"typing the wrong digit {wrong} -> {WRONG_DIGIT!r}, score {score}",
             (WRONG_DIGIT, RIGHT_BOX[1], f"Score is {score}"), w.lines)
    c.expect(f"{BOX_NAMES[8]!r} holds the wrong {wrong}", str(wrong), lambda: w.box_text(8))
    w.key("BackSpace")
    score -= 1
    c.expect(f"deleting it leaves an empty, wrong box, score {score}",
             (WRONG_DIGIT, RIGHT_BOX[1], f"Score is {score}", ""),
             lambda: (*w.lines(), w.box_text(8)))
    w.key(str(want[8]))
    score += 4
    c.expect(f"typing the right {want[8]} -> right digit, score {score}",
             (*RIGHT_DIGIT, f"Score is {score}"), w.lines)
    c.expect(f"{BOX_NAMES[8]!r} stays white, the rest silver", colours(8), w.answer_colours)
    return score


def information_panel(c, w, score):
    c.phase("information panel")
    before = (w.lines(), w.answer_texts(), w.problem())
    left, top = w.client_origin()
    w.click(w.menu["About Karvel"])
    c.expect("\"About Karvel\" opens the panel over the worksheet", "panel", w.display)
    c.expect(f"the panel has twelve lines, the last two empty and 'Karvel, Version: {VERSION}'",
             (12, ["", f"Karvel, Version: {VERSION}"]),
             lambda: (lambda lines: (len(lines), lines[-2:]))(w.a.text(w.memo).split("\n")))
    c.expect("memo at left 10, top 0, 328 x 330; button at 65,240, 191 x 25",
             [(left + 10, top, 328, 330), (left + 65, top + 240, 191, 25)],
             lambda: [w.a.extents(w.memo), w.a.extents(w.button)])
    w.click(w.button)
    c.expect("the button closes the panel", "worksheet", w.display)
    c.expect("... and the worksheet is as it was left", before,
             lambda: (w.lines(), w.answer_texts(), w.problem()))
    w.click(w.menu["About Karvel"])
    c.expect("\"About Karvel\" opens the panel again", "panel", w.display)
    w.click(w.menu["About Karvel"])
    c.expect("\"About Karvel\" closes it again", "worksheet", w.display)
    c.expect("... and the worksheet is still as it was left", before,
             lambda: (w.lines(), w.answer_texts(), w.problem()))

    c.phase("new problem from the open panel")
    w.click(w.menu["About Karvel"])
    c.expect("the panel is open", "panel", w.display)
    old = w.problem()
    w.click(w.menu["New problem"])
    c.expect("\"New problem\" closes the panel", "worksheet", w.display)
    c.expect(f"... and starts a new problem, score stays {score}",
             (*NEW_PROBLEM, f"Score is {score}"), w.lines)
    expect_new_numbers(c, w, old)
    c.expect("... and all answer boxes empty and silver",
             ({k: "" for k in ANSWER_BOXES}, colours()),
             lambda: (w.answer_texts(), w.answer_colours()))


def resize_and_quit(c, w):
    c.phase("resizing")
    left, top = w.client_origin()
    fixed = {k: w.box_rect(k) for k in range(1, 16)}
    w.s.input.resize(w.xid, 600, WINDOW[3])
    c.expect("window now 600 wide", (WINDOW[0], WINDOW[1], 600, WINDOW[3]),
             lambda: w.s.input.geometry(w.xid))
    c.expect("feedback and notice lines at left 10, width 580", [(left + 10, 580)] * 3,
             lambda: [w.a.extents(n)[0::2] for n in (w.feedback, w.copyright, w.advert)])
    c.expect("the worksheet's boxes did not move", fixed,
             lambda: {k: w.box_rect(k) for k in range(1, 16)})
    w.click(w.menu["About Karvel"])
    c.expect("the panel opens 580 wide at left 10, the button unmoved",
             [(left + 10, top, 580, 330), (left + 65, top + 240, 191, 25)],
             lambda: [w.a.extents(w.memo), w.a.extents(w.button)])

    c.phase("quit")
    karvel = w.s.karvel
    w.click(w.menu["Quit"])
    status = karvel.wait(timeout=15)
    c.expect("\"Quit\", clicked while the panel is open, ends the program with status 0", 0,
             lambda: "still running 15 s later" if status is None else status, timeout=0)


def first_problem(binary):
    """Starts karvel on a display of its own and returns the problem it begins with. A process
    of its own each time: libatspi stays bound to the first accessibility bus it reached."""
    result = subprocess.run([sys.executable, os.path.abspath(__file__), "--first-problem", binary],
                            capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        raise Failure(f"a launch to read the first problem failed:\n{result.stdout}{result.stderr}")
    return result.stdout.strip()


def launches_differ(c, binary, launches=3):
    c.phase(f"{launches} more launches")
    problems = [first_problem(binary) for _ in range(launches)]
    # Two launches meet the same problem now and then; all three only if the seed repeats.
    c.expect("the launches do not all begin with the same problem", "more than one problem",
             lambda: problems, accept=lambda seen: len(set(seen)) > 1, timeout=0,
             detail=", ".join)


def print_first_problem(binary):
    session = Session(binary)
    try:
        session.start()
        digits = Window(session).problem()
        print(f"{''.join(digits[:3])} x {''.join(digits[3:])}", flush=True)
    finally:
        session.stop()
    return 0


def main(argv):
    if len(argv) == 3 and argv[1] == "--first-problem":
        raise_on_signals()
        return print_first_problem(argv[2])
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    raise_on_signals()
    if missing := design_face_missing():
        print(f"FAIL  {missing}", flush=True)
        return 1
    checks = Checks()
    session = Session(argv[1])
    try:
        session.start()
        window = Window(session)
        check_start_up(checks, window)
        score = work_problem(checks, window, 0)
        score = wrong_moves(checks, window, score)
        information_panel(checks, window, score)
        resize_and_quit(checks, window)
        launches_differ(checks, argv[1])
    except Exception as e:  # noqa: BLE001 (any error ends the run with a report, never silently)
        checks.error(e)
    finally:
        if checks.failures and session.karvel is not None:
            print(session.karvel.report(), flush=True)
        session.stop()
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
