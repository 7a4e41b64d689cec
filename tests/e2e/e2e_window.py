#!/usr/bin/python3
"""The real karvel binary in a real X server, driven by real mouse clicks and key presses and read
back through the accessibility tree and the screen's pixels.

Usage: /usr/bin/python3 e2e_window.py PATH/TO/karvel

Prints one line per check ("ok" or "FAIL" with what was expected and what was seen) and ends
with status 0 only when every check passed.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from karvel_session import (GREY, SILVER, WHITE, Failure, Session, centre,  # noqa: E402
                            poll, raise_on_signals)

# How long a change may take to show after the input that causes it. Generous, because the
# machine is shared; a passing check returns as soon as it sees the expected value.
WAIT = 8.0

VERSION = "14 Nov 12"
WINDOW = (100, 60, 348, 443)
MENU_BAR_HEIGHT = 20

BOX_NAMES = {
    1: "multiplicand, hundreds digit", 2: "multiplicand, tens digit",
    3: "multiplicand, units digit", 4: "multiplier, tens digit", 5: "multiplier, units digit",
    6: "first partial product, hundreds digit", 7: "first partial product, tens digit",
    8: "first partial product, units digit", 9: "second partial product, thousands digit",
    10: "second partial product, hundreds digit", 11: "second partial product, tens digit",
    12: "answer, thousands digit", 13: "answer, hundreds digit", 14: "answer, tens digit",
    15: "answer, units digit",
}
# Where the boxes stand in the client area, for when the tree gives no extents.
BOX_LAYOUT = {1: (121, 104), 2: (168, 104), 3: (216, 104), 4: (168, 152), 5: (216, 152),
              6: (121, 216), 7: (169, 216), 8: (216, 216), 9: (64, 256), 10: (121, 256),
              11: (168, 256), 12: (64, 320), 13: (120, 320), 14: (168, 320), 15: (216, 320)}
BOX_SIZE = (40, 32)
ANSWER_BOXES = list(range(6, 16))
# The paper method: the first partial product right to left, the second one likewise, then the
# sum.
STEP_BOXES = [8, 7, 6, 11, 10, 9, 15, 14, 13, 12]

RIGHT_BOX = ("Right box, yes", "Now enter correct digit for that box.")
RIGHT_DIGIT = ("Correct digit, good", "Click on the box which should be done next.")
COMPLETED = ("Problem completed! Well done!", "          (Click 'New problem' or 'Quit')")
WRONG_BOX = "No, sorry... try again"
WRONG_DIGIT = "No, sorry..."
NEW_PROBLEM = ("Now try this one....", "")


class Checks:
    def __init__(self):
        self.count = 0
        self.failures = []
        self.phase_start = 0

    def expect(self, what, expected, read, accept=None, timeout=WAIT, detail=None):
        """Waits until read() gives the expected value (or one that accept() takes); detail(seen)
        adds a measurement to the report line."""
        ok, seen = poll(read, accept or (lambda value: value == expected), timeout)
        self.count += 1
        if ok:
            print(f"ok    {what}" + (f" ({detail(seen)})" if detail else ""), flush=True)
        else:
            print(f"FAIL  {what}\n        expected: {expected!r}\n        seen:     {seen!r}",
                  flush=True)
            self.failures.append(what)
        return ok

    def stop_if_failed(self):
        """Later checks build on the state the earlier ones left, so they stop at a failure."""
        if len(self.failures) > self.phase_start:
            raise Failure("stopping here: the checks that follow rely on the state above")

    def phase(self, title):
        self.stop_if_failed()
        self.phase_start = len(self.failures)
        print(f"--    {title}", flush=True)


def digits_of(number, count):
    text = str(number)
    return [int(c) for c in text] if len(text) == count else None


def expected_digits(problem):
    """The digit each box should end up holding, from the five problem digits."""
    d1, d2, d3, d4, d5 = problem
    multiplicand, multiplier = 100 * d1 + 10 * d2 + d3, 10 * d4 + d5
    first, second = d5 * multiplicand, d4 * multiplicand
    product = multiplicand * multiplier
    parts = [digits_of(first, 3), digits_of(second, 3), digits_of(product, 4)]
    if None in parts:
        raise Failure(f"the problem {multiplicand} x {multiplier} does not fit the worksheet: "
                      f"{first}, {second} and {product} should have 3, 3 and 4 digits")
    return dict(zip([6, 7, 8, 9, 10, 11, 12, 13, 14, 15], sum(parts, [])))


class Window:
    """Karvel's window as the student sees it, found through the accessibility tree."""

    def __init__(self, session):
        self.s = session
        a = session.a11y
        self.a = a
        self.frame = a.window()
        self.boxes = {k: a.find("text", name=name) for k, name in BOX_NAMES.items()}
        self.feedback = a.find("label", description="feedback on your last move")
        self.instruction = a.find("label", description="what to do next")
        self.score = a.find("label", description="your score")
        self.sign = a.find("label", description="multiplication sign")
        self.copyright = a.find("label", description="copyright notice")
        self.advert = a.find("label", description="notice")
        self.side_labels = [a.find("label", name=f"Label{k}") for k in range(1, 6)]
        self.rules = [a.find("frame", name="rule under the multiplier"),
                      a.find("frame", name="rule under the second partial product")]
        self.memo = a.find("text", name="About Karvel")
        self.button = a.find("push button", name="Close this information panel")
        self.menu = {t: a.find("menu item", name=t) for t in ("New problem", "About Karvel", "Quit")}
        windows = poll(lambda: session.input.windows_of(a.process_id()), bool, WAIT)[1]
        if len(windows) != 1:
            raise Failure(f"expected one visible X window of karvel, found {windows!r}")
        self.xid = windows[0]

    # What the student reads.
    def caption(self):
        return self.a.name(self.frame)

    def lines(self):
        return (self.a.name(self.feedback), self.a.name(self.instruction), self.a.name(self.score))

    def box_text(self, k):
        return self.a.text(self.boxes[k])

    def answer_texts(self):
        return {k: self.box_text(k) for k in ANSWER_BOXES}

    def problem(self):
        return [self.box_text(k) for k in range(1, 6)]

    def client_origin(self):
        x, y, _, _ = self.a.extents(self.frame)
        return x, y + MENU_BAR_HEIGHT

    def box_rect(self, k):
        rect = self.a.extents(self.boxes[k])
        if rect[2] > 0 and rect[3] > 0:
            return rect
        left, top = self.client_origin()
        return (left + BOX_LAYOUT[k][0], top + BOX_LAYOUT[k][1]) + BOX_SIZE

    def showing(self, node):
        return self.a.showing(node)

    def display(self):
        """Which of the two displays is on: every worksheet part showing and the panel hidden,
        or the other way round; anything else is reported as it is."""
        worksheet = [self.showing(self.boxes[k]) for k in range(1, 16)] + \
            [self.showing(r) for r in self.rules]
        panel = [self.showing(self.memo), self.showing(self.button)]
        if all(worksheet) and not any(panel):
            return "worksheet"
        if all(panel) and not any(worksheet):
            return "panel"
        return f"mixed (worksheet parts showing {worksheet}, memo and button showing {panel})"

    # What the screen shows.
    def grab(self):
        x, y, w, h = self.a.extents(self.frame)
        return self.s.screen.grab(x, y, w, h)

    @staticmethod
    def fill_colour(picture, rect):
        """A box's own colour, sampled near its four corners inside the frame, clear of the text,
        the cursor and the selection; the four samples if they disagree."""
        x, y, w, h = rect
        samples = {picture.pixel(px, py) for px in (x + 5, x + w - 6) for py in (y + 5, y + h - 6)}
        return samples.pop() if len(samples) == 1 else tuple(sorted(samples))

    def answer_colours(self):
        picture = self.grab()
        return {k: self.fill_colour(picture, self.box_rect(k)) for k in ANSWER_BOXES}

    def rule_colours(self):
        picture = self.grab()
        return [picture.pixel(*centre(self.a.extents(r))) for r in self.rules]

    def feedback_weight(self):
        """Bold or normal, judged on the screen by the strokes of the feedback line against the
        normal-weight instruction and score lines drawn in the same window font. The tree does
        not tell: a label carries no text attributes there. Returns the verdict and the ratio of
        the stroke widths; measured here, normal text gives about 1.0 and bold about 1.8."""
        picture = self.grab()
        runs = picture.dark_runs(self.a.extents(self.feedback))
        reference = picture.dark_runs(self.a.extents(self.score)) + \
            picture.dark_runs(self.a.extents(self.instruction))
        if not runs or not reference:
            return ("no text to judge", None)
        ratio = round((sum(runs) / len(runs)) / (sum(reference) / len(reference)), 2)
        if ratio >= 1.35:
            return ("bold", ratio)
        if ratio <= 1.2:
            return ("normal", ratio)
        return ("unclear", ratio)

    # What the student does.
    def click_box(self, k):
        self.s.input.click(*centre(self.box_rect(k)))

    def double_click_box(self, k):
        self.s.input.double_click(*centre(self.box_rect(k)))

    def click(self, node):
        rect = self.a.extents(node)
        if rect[2] <= 0 or rect[3] <= 0:
            raise Failure(f"{node.getRoleName()} {node.name!r} has no place on the screen: {rect}")
        self.s.input.click(*centre(rect))

    def key(self, *keys):
        self.s.input.key(*keys)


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
    c.expect(f"Tab moves the focus to {BOX_NAMES[8]!r}", True, lambda: w.a.focused(w.boxes[8]))
    c.expect(f"... and the double click still cost one penalty only, score {score}",
             (WRONG_BOX, "", f"Score is {score}"), w.lines)
    c.expect("... and Tab did not choose the box: all answer boxes still silver", colours(),
             w.answer_colours)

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
    lines = w.a.text(w.memo).split("\n")
    c.expect("the panel's last two lines", ["", f"Karvel, Version: {VERSION}"],
             lambda: w.a.text(w.memo).split("\n")[-2:])
    c.expect("the panel has twelve lines", 12, lambda: len(lines))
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
    c.expect("\"Quit\" ends the program with status 0", 0, lambda: status, timeout=0)
    if status != 0:
        print(karvel.log_tail(), flush=True)


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    raise_on_signals()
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
    except Failure as e:
        checks.failures.append(str(e))
        print(f"FAIL  {e}", flush=True)
        if session.karvel is not None:
            print(f"karvel's output:\n{session.karvel.log_tail()}", flush=True)
    finally:
        session.stop()
    print(f"{checks.count} checks, {len(checks.failures)} failed", flush=True)
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
