"""Karvel's main window as a student meets it: its boxes, lines, menu and panel found through the
accessibility tree by their accessible names and descriptions, read back through the tree and
the screen, and worked with real X input."""

import sys
import traceback
import xml.etree.ElementTree as ET

from karvel_session import Failure, centre, poll

# How long a change may take to show after the input that causes it. Generous, because the
# machine is shared; a wait returns as soon as it sees what it waits for.
WAIT = 8.0

VERSION = "14 Nov 12"
WINDOW = (100, 60, 348, 443)
MENU_BAR_HEIGHT = 20

BOX_NAMES = {
    1: "multiplicand, hundreds digit", 2: "multiplicand, tens digit",
    3: "multiplicand, units digit", 4: "multiplier, tens digit", 5: "multiplier, units digit",
    6: "first row, hundreds digit", 7: "first row, tens digit",
    8: "first row, units digit", 9: "second row, thousands digit",
    10: "second row, hundreds digit", 11: "second row, tens digit",
    12: "answer, thousands digit", 13: "answer, hundreds digit", 14: "answer, tens digit",
    15: "answer, units digit",
}
# On the German worksheet the rows stand one column further right than in the English one: the
# upper row from the thousands to the tens, the lower row from the hundreds to the ones.
GERMAN_BOX_NAMES = {**BOX_NAMES, **{
    6: "first row, thousands digit", 7: "first row, hundreds digit",
    8: "first row, tens digit", 9: "second row, hundreds digit",
    10: "second row, tens digit", 11: "second row, units digit",
}}
# Where the boxes stand in the client area, for when the tree gives no extents.
BOX_LAYOUT = {1: (121, 104), 2: (168, 104), 3: (216, 104), 4: (168, 152), 5: (216, 152),
              6: (121, 216), 7: (169, 216), 8: (216, 216), 9: (64, 256), 10: (121, 256),
              11: (168, 256), 12: (64, 320), 13: (120, 320), 14: (168, 320), 15: (216, 320)}
BOX_SIZE = (40, 32)
ANSWER_BOXES = list(range(6, 16))
# The paper method: the first row right to left, the second one likewise, then the sum.
STEP_BOXES = [8, 7, 6, 11, 10, 9, 15, 14, 13, 12]

RIGHT_BOX = ("Right box, yes", "Now enter correct digit for that box.")
RIGHT_DIGIT = ("Correct digit, good", "Click on the box which should be done next.")
COMPLETED = ("Problem completed! Well done!", "          (Click 'New problem' or 'Quit')")
WRONG_BOX = "No, sorry... try again"
WRONG_DIGIT = "No, sorry..."
NEW_PROBLEM = ("Now try this one....", "")


def digits_of(number, count):
    text = str(number)
    return [int(c) for c in text] if len(text) == count else None


def expected_digits(problem, german=False):
    """The digit each box should end up holding, from the five problem digits. The German
    worksheet's upper row takes the multiplier's tens, the English one its ones."""
    d1, d2, d3, d4, d5 = problem
    multiplicand, multiplier = 100 * d1 + 10 * d2 + d3, 10 * d4 + d5
    first, second = d5 * multiplicand, d4 * multiplicand
    if german:
        first, second = second, first
    product = multiplicand * multiplier
    parts = [digits_of(first, 3), digits_of(second, 3), digits_of(product, 4)]
    if None in parts:
        raise Failure(f"the problem {multiplicand} x {multiplier} does not fit the worksheet: "
                      f"{first}, {second} and {product} should have 3, 3 and 4 digits")
    return dict(zip([6, 7, 8, 9, 10, 11, 12, 13, 14, 15], sum(parts, [])))


def translation(ts_path):
    """The texts of one of Karvel's translation files, as a function from the English text to
    the translated one."""
    texts = {m.findtext("source"): m.findtext("translation")
             for m in ET.parse(ts_path).getroot().iter("message")}
    return lambda english: texts[english]


class Window:
    """Karvel's window as the student sees it, found through the accessibility tree. tr gives
    the window's text for an English one when karvel runs in another language."""

    def __init__(self, session, tr=lambda english: english, box_names=BOX_NAMES):
        self.s = session
        a = session.a11y
        self.a = a
        self.frame = a.window()
        self.boxes = {k: a.find("text", name=tr(name)) for k, name in box_names.items()}
        self.feedback = a.find("label", description=tr("feedback on your last move"))
        self.instruction = a.find("label", description=tr("what to do next"))
        self.score = a.find("label", description=tr("your score"))
        self.sign = a.find("label", description=tr("multiplication sign"))
        self.copyright = a.find("label", description=tr("copyright notice"))
        self.advert = a.find("label", description=tr("notice"))
        self.side_labels = [a.find("label", name=f"Label{k}") for k in range(1, 6)]
        # The German worksheet rules off the problem's one line.
        first_rule = ("rule under the problem" if box_names is GERMAN_BOX_NAMES
                      else "rule under the multiplier")
        self.rules = [a.find("frame", name=tr(first_rule)),
                      a.find("frame", name=tr("rule under the second row"))]
        self.tr = tr
        self._memo = self._button = None
        # Keyed by the English caption, so drivers read the same in every language.
        self.menu = {t: a.find("menu item", name=tr(t))
                     for t in ("New problem", "About Karvel", "Quit")}
        windows = poll(lambda: session.input.windows_of(a.process_id()), bool, WAIT)[1]
        if len(windows) != 1:
            raise Failure(f"expected one visible X window of karvel, found {windows!r}")
        self.xid = windows[0]

    # The panel's two controls are built when the panel first opens: None until then.
    def _panel_part(self, attribute, role, english):
        if getattr(self, attribute) is None:
            name = self.tr(english)
            if any(n.getRoleName() == role and n.name == name for n in self.a.descendants()):
                setattr(self, attribute, self.a.find(role, name=name))
        return getattr(self, attribute)

    @property
    def memo(self):
        return self._panel_part("_memo", "text", "About Karvel")

    @property
    def button(self):
        return self._panel_part("_button", "push button", "Close this information panel")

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
        return node is not None and self.a.showing(node)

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

    def german_layout(self):
        """The German worksheet as the screen shows it: (what, holds, what was seen) for the
        factors on one line with the sign between them, the upper row ending under the
        multiplier's tens and the lower row and the answer under its ones, and every digit of
        the factor line and the dot in the columns of the rows, a pixel of rounding allowed at
        any font size."""
        rects = {k: self.box_rect(k) for k in range(1, 16)}
        mid = {k: centre(r)[0] for k, r in rects.items()}
        tops = [rects[k][1] for k in range(1, 6)]
        sign = centre(self.a.extents(self.sign))[0]
        pitch = (mid[15] - mid[12]) / 3
        line = [mid[5], mid[4], sign, mid[3], mid[2], mid[1]]
        return [
            ("the factors on one line", len(set(tops)) == 1, f"tops {tops}"),
            ("the sign between the multiplicand and the multiplier", mid[3] < sign < mid[4],
             f"sign at {sign}, boxes 3 and 4 at {mid[3]}, {mid[4]}"),
            ("the upper row ending under the multiplier's tens", abs(mid[8] - mid[4]) <= 1,
             f"{mid[8]} under {mid[4]}"),
            ("the lower row and the answer ending under its ones",
             abs(mid[11] - mid[5]) <= 1 and abs(mid[15] - mid[5]) <= 1,
             f"{mid[11]} and {mid[15]} under {mid[5]}"),
            # Squared paper: the multiplicand's hundreds, tens and ones, the dot and the
            # multiplier's tens and ones each in a column of their own, the columns of the rows.
            ("the factor line in the rows' columns, the dot centred in its own",
             all(abs(x - (mid[15] - column * pitch)) <= 1 for column, x in enumerate(line)),
             f"{line} in columns {pitch:.1f} apart from {mid[15]}"),
        ]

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

    def wait_until(self, what, read, expected, timeout=WAIT):
        """For drivers that only need the window in a state, not a report on it."""
        ok, seen = poll(read, lambda value: value == expected, timeout)
        if not ok:
            raise Failure(f"{what}: expected {expected!r}, seen {seen!r}")


class Checks:
    """One line per check, ok or FAIL with what was expected and seen; the failures are kept."""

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

    def verify(self, what, ok, detail=""):
        """A check of something already read; detail says what was seen when it fails."""
        self.count += 1
        print(f"ok    {what}" if ok else f"FAIL  {what}\n        seen:     {detail}", flush=True)
        if not ok:
            self.failures.append(what)
        return ok

    def stop_if_failed(self):
        """Later checks build on the state the earlier ones left, so they stop at a failure."""
        if len(self.failures) > self.phase_start:
            raise Failure("stopping here: the checks that follow rely on the state above")

    def error(self, e):
        """Records the error that ended the run; a traceback unless it is a Failure."""
        message = str(e) if isinstance(e, Failure) else f"unexpected {type(e).__name__}: {e}"
        self.failures.append(message)
        print(f"FAIL  {message}", flush=True)
        if not isinstance(e, Failure):
            traceback.print_exc(file=sys.stdout)

    def finish(self, suffix=""):
        """The closing line of a run, and its exit status."""
        print(f"{self.count} checks, {len(self.failures)} failed{suffix}", flush=True)
        return 1 if self.failures else 0

    def phase(self, title):
        self.stop_if_failed()
        self.phase_start = len(self.failures)
        print(f"--    {title}", flush=True)
