// Never compiled. lupdate reads these texts into translations/karvel_*.ts with the program's
// own, so one file per language carries everything; the build writes their translations into
// the desktop entry and the AppStream metainfo (packaging/localize.py). Each text is, exactly,
// a value in org.example.Karvel.desktop or an element's text in org.example.Karvel.metainfo.xml.

//: The program's name in the menu; keep it unless your language writes it differently.
QT_TRANSLATE_NOOP("Menu entry", "Karvel")
QT_TRANSLATE_NOOP("Menu entry", "Long Multiplication Drill")
QT_TRANSLATE_NOOP("Menu entry", "Practise written long multiplication step by step, box by box")
//: Search words for the desktop's menu and the software centre, each ending in a semicolon;
//: leave out words that nearly every search holds, such as your word for "by".
QT_TRANSLATE_NOOP("Menu entry", "multiplication;arithmetic;maths;math;school;times;")
QT_TRANSLATE_NOOP("Menu entry", "Practise written long multiplication")
QT_TRANSLATE_NOOP("Menu entry",
                  "Karvel is a drill for written long multiplication: a three-digit number times "
                  "a two-digit number, laid out as digit boxes the way it is taught on paper, with "
                  "the two partial products and the answer beneath a rule.")
QT_TRANSLATE_NOOP("Menu entry",
                  "The learner clicks the box that ought to be done next, then types its digit. "
                  "Right choices and right digits raise the score, wrong ones lower it, and two "
                  "message lines say what happened and what to do next, until the problem is "
                  "completed and a new one can be drawn.")
QT_TRANSLATE_NOOP("Menu entry",
                  "Stuck? F1 gives a hint: which box comes next and what is worked out in it, "
                  "what a wrong digit looks like and how to put it right, and at last the "
                  "working itself. Asking costs nothing, but a move the hint gave away earns no "
                  "points.")
QT_TRANSLATE_NOOP("Menu entry",
                  "Never seen the method? F2 shows it: each press works the next step in its box,"
                  " in a colour of its own, and says the working, without touching the score. "
                  "After a problem shown to its end the next ones come part-done: first both rows"
                  " are given and the learner adds them up, then only the first row, then whole "
                  "problems again.")
QT_TRANSLATE_NOOP("Menu entry",
                  "The worksheet follows the learner's school, by the language Karvel shows: in "
                  "German the two numbers stand on one line and the row of the multiplier's tens "
                  "is worked first, ending under them; French, Italian and Dutch worksheets write "
                  "a 0 in the place the shifted row leaves empty, Spanish ones a dot. The option "
                  "--worksheet picks a school's worksheet whatever the language.")
QT_TRANSLATE_NOOP("Menu entry", "A new problem, waiting for the first box to be chosen")
QT_TRANSLATE_NOOP("Menu entry",
                  "The German worksheet: the numbers on one line, the upper row under the tens")
