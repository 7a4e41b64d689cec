#!/usr/bin/python3
"""A whole problem worked with the keyboard alone while the real Orca screen reader listens: Tab to
the step's box, Return to choose it, the digit; one wrong box, one wrong digit, a slip whose text
holds a working (heard with its signs in words), Tab back onto a filled box, "New problem" through
Alt and Return, F1 for hints on the new problem's first step and a slip named there without F1, F2
to be shown the rest and the part-done problem after it, the information panel opened from the menu
and closed with its button, and F3's problem with one slip found and mended; then a German
learner's karvel, whose German worksheet is heard by its rows while its first four steps are
worked. After every key the check reads what Orca spoke since and finds each reply of the window
there, in order.

Usage: /usr/bin/python3 e2e_orca.py PATH/TO/karvel

Prints one line per check and ends with status 0 only when every check passed. Orca runs one
screen reader per user: while another Orca of the same user runs (a developer's own, another run
of this test), the run waits up to OTHER_ORCA_WAIT for it to end, and fails with a line that says
so if it does not.
"""

import os
import re
import shutil
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from karvel_session import Failure, poll, raise_on_signals  # noqa: E402
from karvel_window import (BOX_NAMES, COMPLETED, GERMAN_BOX_NAMES, RIGHT_BOX,  # noqa: E402
                           RIGHT_DIGIT, STEP_BOXES, WRONG_BOX, WRONG_DIGIT, Checks, Window,
                           expected_digits, translation)
from orca_session import OrcaSession  # noqa: E402

GERMAN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations",
                      "karvel_de.ts")

# A reply should follow its key within about a second; this leaves room for a busy machine.
SPEECH_WAIT = 4.0
START_WAIT = 20.0


def normal(text):
    return " ".join(text.split())


def heard(text):
    """A text of the window as Orca hears it: the signs of a working in words."""
    return text.replace(" \u00d7 ", " times ").replace(" = ", " is ").replace(" + ", " plus ")


def product_steps(d):
    """The six products of the problem with digits d, in the order of work."""
    steps = []
    for b, other in ((d[4], d[3]), (d[3], d[4])):
        carry = 0
        for a in (d[2], d[1], d[0]):
            result = a * b + carry
            steps.append(dict(a=a, b=b, other=other, carry=carry, result=result))
            carry = result // 10
    return steps


def slip_with_a_working(s):
    """A wrong digit at the product step s whose slip text names a working, "a × b" (the carry
    added before multiplying, or a neighbouring basic fact), with the words Orca says for it;
    or None. The slips the window reads first are passed over."""
    a, b, other, carry, result = s["a"], s["b"], s["other"], s["carry"], s["result"]
    for e in range(10):
        if e == result % 10 or (carry and (result - carry) % 10 == e) or \
                (result >= 10 and result // 10 == e):
            continue
        if carry and (a + carry) * b % 10 == e:
            return e, f"Work out {a} times {b} first"
        if other != b and ((a * other + carry) % 10 == e or a * other % 10 == e):
            continue
        if a >= 2 and b >= 2 and any(2 <= x <= 9 and 2 <= y <= 9 and (x * y + carry) % 10 == e
                                     for x, y in ((a, b - 1), (a, b + 1), (a - 1, b), (a + 1, b))):
            return e, f"Check {a} times {b} again"
    return None


def first_slip_with_a_working(d):
    for step, s in enumerate(product_steps(d), start=1):
        slip = slip_with_a_working(s)
        if slip:
            return step, slip
    return None


def in_order(spoken, replies):
    """True when every reply occurs in the spoken text, each after the one before."""
    text = normal(" ".join(spoken))
    at = 0
    for reply in replies:
        found = text.find(normal(reply), at)
        if found < 0:
            return False
        at = found + len(normal(reply))
    return True


class Listener:
    def __init__(self, checks, session, window, box_names=BOX_NAMES):
        self.c, self.s, self.w = checks, session, window
        self.names = box_names
        self.latencies = []

    def press(self, what, keys, replies, timeout=SPEECH_WAIT, mark=None):
        """Presses keys, then expects Orca to say replies in order (from the mark'th utterance
        on, by default from the keys on)."""
        mark = len(self.s.speech.spoken()) if mark is None else mark
        started = time.monotonic()
        if keys:
            self.w.key(*keys)
        ok, spoken = poll(lambda: self.s.speech.spoken()[mark:],
                          lambda new: in_order(new, replies), timeout)
        if ok and len(keys) == 1:  # a reply to one key, not a walk of several Tabs
            self.latencies.append(time.monotonic() - started)
        self.c.expect(f"{what}: Orca says {' / '.join(replies)!r}", list(replies),
                      lambda: replies if ok else spoken, timeout=0,
                      detail=lambda _: f"{time.monotonic() - started:.2f} s")
        self.c.stop_if_failed()

    def menu_bar(self):
        """Alt: Orca names the first command, "New problem", which keeps the keyboard focus.

        Qt hands every key to Orca before it acts on it and acts on its own once Orca is slow
        to answer, so on a busy machine a quick Alt can reach the menu bar twice or out of order
        and leave it at once. Alt is held as a hand holds it, and pressed again if the menu bar
        did not keep it."""
        item = self.w.menu["New problem"]
        for attempt in range(1, 4):
            mark = len(self.s.speech.spoken())
            self.s.input.run("keydown", "alt", "sleep", "0.15", "keyup", "alt")
            held, _ = poll(lambda: (in_order(self.s.speech.spoken()[mark:], ["New problem"]),
                                    self.w.a.focused(item)),
                           lambda seen: seen == (True, True), SPEECH_WAIT)
            if held:
                break
            self.w.key("Escape")
        self.c.expect("Alt: Orca says 'New problem', on the menu bar", True, lambda: held,
                      timeout=0, detail=lambda _: f"attempt {attempt}")
        self.c.stop_if_failed()

    def focused_box(self):
        for k in range(1, 16):
            if self.w.a.focused(self.w.boxes[k]):
                return k
        return None

    def tab_to(self, k, replies, named=True):
        """Tabs the shorter way from the focused box to box k; Orca names it (where `named`: a
        worked box, read-only and selected, is read by its digit instead), and reads replies."""
        ok, here = poll(self.focused_box, lambda v: v is not None, SPEECH_WAIT)
        if not ok:
            raise Failure("no box has the focus")
        forwards = (k - here) % 15
        key, presses = ("Tab", forwards) if forwards <= 7 else ("shift+Tab", 15 - forwards)
        self.press(f"{presses} x {key} from Edit{here} to {self.names[k]!r}", [key] * presses,
                   [self.names[k], *replies] if named else list(replies))
        self.c.expect(f"... {self.names[k]!r} has the focus", k, self.focused_box)


def carries_passed(d):
    """The carry each of the ten steps passes on, from the five problem digits: the two rows of
    products from the ones, then the columns of the sum."""
    passed = []
    for multiplier in (d[4], d[3]):
        carry = 0
        for digit in (d[2], d[1], d[0]):
            carry = (digit * multiplier + carry) // 10
            passed.append(carry)
    want = expected_digits(d)
    columns = [(want[8],), (want[7], want[11]), (want[6], want[10]), (want[9],)]
    carry = 0
    for column in columns:
        carry = (sum(column) + carry) // 10
        passed.append(carry)
    return passed


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    raise_on_signals()
    checks = Checks()
    workdir = tempfile.mkdtemp(prefix="karvel-orca-")
    session = OrcaSession(argv[1], workdir)
    began = time.monotonic()
    try:
        session.start()
        print(f"      Orca and karvel up after {time.monotonic() - began:.1f} s", flush=True)
        w = Window(session)
        say = Listener(checks, session, w)

        score = 0
        checks.phase("start-up")
        problem = w.problem()
        words = f"{''.join(problem[:3])} times {''.join(problem[3:])}"
        say.press("start-up", [], ["Welcome to the long multiplication helper!",
                                   "Click on the box which should be done first.", words,
                                   "Score is 0"], timeout=START_WAIT, mark=0)

        checks.phase("a whole problem with the keyboard alone")
        # One problem in ten has no product step with a slip that names a working; such a
        # problem is passed over.
        while first_slip_with_a_working([int(t) for t in problem]) is None:
            say.menu_bar()
            mark = len(session.speech.spoken())
            w.key("Return")
            poll(lambda: session.speech.spoken()[mark:],
                 lambda s: in_order(s, ["Now try this one....", f"Score is {score}"]),
                 SPEECH_WAIT)
            problem = w.problem()
        slip_step, (slip_digit, slip_words) = first_slip_with_a_working(
            [int(t) for t in problem])
        want = expected_digits([int(t) for t in problem])
        for step, k in enumerate(STEP_BOXES, start=1):
            if step == 2:
                # Return on the filled box of step 1: a wrong box.
                score -= 2
                say.press("Return on the filled box of step 1", ["Return"],
                          [WRONG_BOX, f"Score is {score}"])
            if step == 4:
                # Tab from the box of step 3 onto the filled box of step 2: its digit is read.
                say.tab_to(7, [str(want[7])])
            say.tab_to(k, [])
            score += 4
            say.press(f"step {step}: Return", ["Return"], [*RIGHT_BOX, f"Score is {score}"])
            if step == slip_step:
                # A slip said unasked: the working in it is heard with a word between its digits.
                score -= 1
                mark = len(session.speech.spoken())
                say.press(f"step {step}: the slip {slip_digit}", [str(slip_digit)],
                          [WRONG_DIGIT, f"Score is {score}", slip_words])
                between = re.compile(r"\b\d+ times \d+\b")
                checks.expect("... a word between the two digits of its working", True,
                              lambda: any(between.search(t) and "\u00d7" not in t
                                          for t in session.speech.spoken()[mark:]))
                w.key("Return")
            elif step == 2:
                wrong = (want[k] + 1) % 10
                score -= 1
                say.press(f"step 2: the wrong digit {wrong}", [str(wrong)],
                          [WRONG_DIGIT, f"Score is {score}"])
                # Return again selects the wrong digit, so the right one replaces it.
                w.key("Return")
            score += 4
            lines = [COMPLETED[0], COMPLETED[1].strip()] if step == 10 else [RIGHT_DIGIT[0]]
            say.press(f"step {step}: the digit {want[k]}", [str(want[k])],
                      [*lines, f"Score is {score}"])
            checks.expect(f"step {step}: {BOX_NAMES[k]!r} holds exactly {want[k]}", str(want[k]),
                          lambda: w.box_text(k))

        checks.phase("\"New problem\" through Alt and Return")
        say.menu_bar()
        mark = len(session.speech.spoken())
        w.key("Return")
        # The new digits are read once the reply is out, when all five are in place.
        poll(lambda: session.speech.spoken()[mark:],
             lambda s: in_order(s, ["Now try this one....", "times", f"Score is {score}"]),
             SPEECH_WAIT)
        new = w.problem()
        checks.expect("Return: a new problem", True, lambda: new != problem, timeout=0,
                      detail=lambda _: f"{''.join(new[:3])} x {''.join(new[3:])}")
        words = f"{''.join(new[:3])} times {''.join(new[3:])}"
        say.press("Return", [], ["Now try this one....", words, f"Score is {score}"],
                  mark=mark)

        # Plain F1 reaches karvel while Orca runs: the window's shortcut takes the press before
        # Qt's accessibility bridge would offer it to Orca, which sees only the release and
        # has no command for it outside its learn mode.
        checks.phase("F1 for a hint")
        d = [int(t) for t in new]
        want = expected_digits(d)
        k = STEP_BOXES[0]
        product = d[2] * d[4]
        carry = f" and carry {product // 10}" if product >= 10 else ""
        help_line = w.a.find("label", description="a hint for the step you are on")

        # The help line's words: the spaces that hold an equation on one line are still spaces.
        def help_words():
            return w.a.name(help_line).replace("\u00a0", " ")

        hints = [(f"Next: the ones of the first row: {d[2]} \u00d7 {d[4]}.", "the next box"),
                 (f"{d[2]} \u00d7 {d[4]} = {product}. Write {product % 10}{carry}.",
                  "the working")]
        # Heard with the signs in words, shown with the signs.
        for hint, what in hints:
            say.press(f"F1: {what}", ["F1"], [heard(hint)])
            checks.expect("... and the help line shows it", hint, help_words)
        say.tab_to(k, [])
        say.press("Return on the box the hint named: no points", ["Return"],
                  [*RIGHT_BOX, f"Score is {score}"])
        # A wrong digit, then the right one behind it: the box holds two digits, a slip the
        # window names without F1, said with the reply to the key.
        # Not the product's tens, though: "10" in the box for 2 x 5 is the whole result, a
        # slip of its own.
        wrong = next(x for x in ((want[k] + 1) % 10, (want[k] + 2) % 10)
                     if x * 10 + want[k] != product)
        score -= 1
        say.press(f"the wrong digit {wrong}", [str(wrong)], [WRONG_DIGIT, f"Score is {score}"])
        score -= 1
        slip = f"You wrote {wrong}{want[k]}. A box takes one digit only."
        say.press(f"the digit {want[k]} behind it: the slip said unasked", [str(want[k])],
                  [WRONG_DIGIT, f"Score is {score}", slip])
        checks.expect("... and the help line shows it", slip, help_words)
        mark = len(session.speech.spoken())
        fix = f"Click the box and type {want[k]}. It replaces yours."
        say.press("F1: the working, and how to type the digit over the entry", ["F1"], [fix])
        shown = help_words()
        checks.expect("... said whole, as the help line shows it", shown,
                      lambda: shown if in_order(session.speech.spoken()[mark:], [heard(shown)])
                      else session.speech.spoken()[mark:], timeout=SPEECH_WAIT)
        # Return selects the wrong digit, so the right one replaces it; the working gave it
        # away, so it earns nothing.
        w.key("Return")
        say.press(f"the digit {want[k]}: no points", [str(want[k])],
                  [RIGHT_DIGIT[0], f"Score is {score}"])

        # F2 works the next step itself and says what it is doing, then the working as the one
        # who writes it; worked to the end, the last working and how to go on; the next problem
        # comes part-done and says what is given.
        checks.phase("F2: shown, then part-done")
        carry = d[2] * d[4] // 10
        result = d[1] * d[4] + carry
        working = f"{d[1]} \u00d7 {d[4]} = "
        working += (f"{d[1] * d[4]}, plus the {carry} you carried = {result}" if carry
                    else f"{result}")
        working += f". {result % 10} goes in the box" + (f", {result // 10} is carried."
                                                         if result >= 10 else ".")
        mark = len(session.speech.spoken())
        say.press("F2: step 2 shown", ["F2"],
                  ["Watch how I do it.", "Press F2 again, or click the next box yourself.",
                   heard(working)])
        between = re.compile(rf"\b{d[1]} times {d[4]} is \d+")
        checks.expect("... a word between the two digits of the working", True,
                      lambda: any(between.search(t) for t in session.speech.spoken()[mark:]))
        checks.expect("... its digit given in its box", str(want[7]), lambda: w.box_text(7))
        checks.expect("... and the score unchanged", f"Score is {score}",
                      lambda: w.a.name(w.score))
        # The rest one press at a time: a carry passed on is heard with the working, and stands
        # small on the sheet above the digit it goes to, where the screen reader finds it.
        passed = carries_passed(d)
        carries_heard = 0
        for step in range(3, 10):
            carry = passed[step - 1]
            if not carry:
                w.key("F2")
                continue
            say.press(f"F2: step {step} shown, carrying {carry}", ["F2"], [f"{carry} is carried."])
            checks.expect(f"... and a small {carry} on the sheet", True,
                          lambda c=carry: any(w.a.name(n) == str(c) and w.a.showing(n)
                                              for n in w.a.descendants()
                                              if n.getRoleName() == "label"))
            carries_heard += 1
        print(f"      {carries_heard} carries passed on in steps 3 to 9 of this problem", flush=True)
        say.press("F2: the last step and how to go on", ["F2"],
                  ["goes in the box.", "That is how it is done.",
                   "Click 'New problem' and try one yourself."])
        say.menu_bar()
        say.press("Return: a part-done problem", ["Return"],
                  ["Now try this one....", "times", f"Score is {score}",
                   "The two rows are done for you. Add them up, from the ones."])

        checks.phase("the information panel")
        focused = say.focused_box()
        say.menu_bar()
        say.press("Right", ["Right"], ["About Karvel"])
        # The panel is built when it first opens: its text is read once it is there.
        mark = len(session.speech.spoken())
        say.press("Return: the panel opens", ["Return"], ["Close this information panel"])
        panel = ["Close this information panel",
                 *[line for line in w.a.text(w.memo).split("\n") if line.strip()]]
        checks.expect("... and Orca reads the panel", panel,
                      lambda: panel if in_order(session.speech.spoken()[mark:], panel)
                      else session.speech.spoken()[mark:], timeout=SPEECH_WAIT)
        say.press("Space on the button: the panel closes", ["space"], [BOX_NAMES[focused]])
        checks.expect(f"... and {BOX_NAMES[focused]!r} has the focus again", focused,
                      say.focused_box)

        # F3 brings a worked problem with one slip: the task is said, each worked box's digit as
        # it gets the focus, the reply to a right digit clicked, and the slip named once mended.
        checks.phase("find the slip")
        say.press("F3: a worked problem with one slip in it", ["F3"],
                  ["One digit in this problem is a slip.", "Click the digit where it happened.",
                   "times"])
        want = expected_digits([int(t) for t in w.problem()])
        checks.expect("... every box worked", True,
                      lambda: all(w.box_text(k) for k in STEP_BOXES))
        worked = {k: w.box_text(k) for k in STEP_BOXES}
        slip = next(k for k in STEP_BOXES if worked[k] != str(want[k]))
        right = next(k for k in STEP_BOXES if k != slip and worked[k] == str(want[k]))
        # A worked box is read-only with its digit selected: Orca reads the digit out itself,
        # and the window's own word for it may come after or be dropped.
        say.tab_to(right, [worked[right]], named=False)
        say.press("Return on a right digit: a wrong box", ["Return"], [WRONG_BOX])
        say.tab_to(slip, [worked[slip]], named=False)
        say.press("Return on the slip: the right box", ["Return"], list(RIGHT_BOX))
        # The digits worked from the slip are cleared to be worked again; where none were, the
        # mended digit completes the problem. Either way the slip is named after the reply.
        mark = len(session.speech.spoken())
        say.press(f"the right digit {want[slip]}: the slip named", [str(want[slip])],
                  ["That was"])
        done = all(w.box_text(k) == str(want[k]) for k in STEP_BOXES)
        reply = COMPLETED[0] if done else RIGHT_DIGIT[0]
        checks.expect(f"... after {reply!r}", True,
                      lambda: in_order(session.speech.spoken()[mark:], [reply, "That was"]),
                      timeout=0)

        # A German learner's karvel: the German worksheet, its boxes heard by the German rows
        # they stand in while the first row and the first box of the second are worked.
        checks.phase("the German worksheet")
        mark = len(session.speech.spoken())
        session.start_karvel("de")
        tr = translation(GERMAN)
        w = Window(session, tr, GERMAN_BOX_NAMES)
        german = Listener(checks, session, w,
                          {k: tr(name) for k, name in GERMAN_BOX_NAMES.items()})
        problem = w.problem()
        german.press("start-up in German", [],
                     [tr("Welcome to the long multiplication helper!"),
                      tr("Click on the box which should be done first."),
                      f"{''.join(problem[:3])} mal {''.join(problem[3:])}", "Punkte: 0"],
                     timeout=START_WAIT, mark=mark)
        want = expected_digits([int(t) for t in problem], german=True)
        score = 0
        for step, k in enumerate(STEP_BOXES[:4], start=1):
            german.tab_to(k, [])
            score += 4
            german.press(f"step {step}: Return", ["Return"],
                         [tr(RIGHT_BOX[0]), tr(RIGHT_BOX[1]), f"Punkte: {score}"])
            score += 4
            german.press(f"step {step}: the digit {want[k]}", [str(want[k])],
                         [tr(RIGHT_DIGIT[0]), f"Punkte: {score}"])
        say.latencies += german.latencies

        if say.latencies:
            print(f"      replies followed their keys after {min(say.latencies):.2f} to "
                  f"{max(say.latencies):.2f} s", flush=True)
    except Exception as e:  # noqa: BLE001 (any error ends the run with a report)
        checks.error(e)
    finally:
        spoken = session.speech.spoken() if session.speech else []
        if checks.failures and spoken:
            print("the last things Orca said:\n" +
                  "\n".join(f"        {normal(s)!r}" for s in spoken[-15:]), flush=True)
        if checks.failures and session.karvel is not None:
            print(session.karvel.report(), flush=True)
        session.stop()
        if checks.failures and os.environ.get("KARVEL_E2E_KEEP"):
            print(f"logs kept in {workdir}")
        else:
            shutil.rmtree(workdir, ignore_errors=True)
    return checks.finish(f" in {time.monotonic() - began:.1f} s")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
