/*
 * Drives the toolkit's edit box, announcer, label, on-demand holder, style, forms, random source
 * and message box with simulated input and direct calls, then checks signals, state and pixels.
 * Tests of the edit box build a fresh pair of boxes and wait for their window to become active
 * before they send focus or keys, because both go astray in an inactive window. The data functions
 * feed rows to the test of the same name, and the style rows run again in a process of their own.
 * The application object and the random source are shared by the whole process, so tests that
 * change them put them back.
 */
#include "dialogs.h"
#include "lazyiconstyle.h"
#include "random.h"
#include "tannouncer.h"
#include "tedit.h"
#include "testmain.h"
#include "tform.h"
#include "tlabel.h"
#include "tondemand.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <set>

namespace {

// Counts the font changes a widget is told of: each one lays its text out anew.
class FontChangeCounter : public QObject {
public:
    // Qt drops an event filter when the filter object is destroyed, so the counter needs no
    // removal; it holds no pointer to the widget.
    explicit FontChangeCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        // The filter sees the event before the widget does, so the count is up to date whatever
        // the widget then does in answer.
        if (event->type() == QEvent::FontChange)
            ++count;
        // False lets the event go on to the widget; true would swallow it and the box would miss
        // its own font change.
        return false;
    }
};

// Two edit boxes on a shown, active window, with spies on the first one's events.
struct Boxes {
    // The order of the members matters: the window must exist before the boxes that take it as
    // parent, and the first box before the spies on it. On destruction the spies go first and the
    // window then deletes both boxes.
    QWidget window;
    TEdit *a = new TEdit(&window);
    TEdit *b = new TEdit(&window);
    QSignalSpy clicks{a, &TEdit::Click};
    QSignalSpy changes{a, &TEdit::Change};

    Boxes() {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(a);
        layout->addWidget(b);
        window.show();
        // This only asks for activation, which the window system grants later; hence each test
        // waits with qWaitForWindowActive before it relies on focus.
        window.activateWindow();
    }
    // In the first box's own coordinates, which is what the QTest mouse functions expect along
    // with that box.
    QPoint centre() const { return a->rect().center(); }
};

// A form that checks the reference it is created through already points at it.
class ProbeForm : public TForm {
    Q_OBJECT

public:
    using Layout = void;
    // The test hands this pointer to CreateForm by reference, and the constructor reads it back.
    // It has to be static, since it is looked at while the object is still being built.
    static ProbeForm *ref;
    bool refWasSetBeforeConstruction = false;
    int createdSeen = 0;
    ProbeForm() {
        // True only if the pointer was assigned between the allocation of the memory and the run
        // of this constructor. An ordinary "ref = new ProbeForm" would assign it afterwards and
        // leave this false.
        refWasSetBeforeConstruction = ref == this;
        // Connected during construction, so a Create sent right after it is counted. The sender is
        // compared as well, so a signal that names another object does not count.
        connect(this, &TForm::Create, this, [this](QObject *sender) {
            if (sender == this)
                ++createdSeen;
        });
    }
};
ProbeForm *ProbeForm::ref = nullptr;

// Declares no Layout, unlike ProbeForm; the test of refused forms relies on that difference.
class BareForm : public TForm {
    Q_OBJECT
};

} // namespace

// Qt Test runs the private slots in the order of their declaration, and one with a _data companion
// once for each row.
class TstToolkit : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each row. The warning rule lasts only for
    // the test function in progress, so it has to be set anew here.
    void init() {
        // The lookahead matches every message that does not begin with the quoted words. "This
        // plugin does not support raise()" is let through, while a warning that starts in any
        // other way fails the test.
        QTest::failOnWarning(
            QRegularExpression(QStringLiteral("^(?!This plugin does not support).*")));
    }

    void changeRunsOnEveryRealChange() {
        Boxes f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.a->setFocus();

        // The handler notes whether setText was still running when it was called. A queued signal
        // would not have reached it by the check below, and ranInside would still be false.
        bool setTextReturned = false, ranInside = false;
        connect(f.a, &TEdit::Change, f.a, [&] { ranInside = !setTextReturned; });
        f.a->setText(QStringLiteral("12"));
        setTextReturned = true;
        // Synchronous: the handler ran before setText returned.
        QVERIFY(ranInside);
        QCOMPARE(f.changes.count(), 1);
        QCOMPARE(f.changes.at(0).at(0).value<QObject *>(), f.a);

        f.a->setText(QStringLiteral("12"));
        QCOMPARE(f.changes.count(), 1); // same text: nothing

        // End drops a selection, so the 3 is added and "12" becomes "123"; Backspace then takes it
        // back to "12". Each key is one change.
        QTest::keyClick(f.a, Qt::Key_End);
        QTest::keyClick(f.a, '3');
        QCOMPARE(f.changes.count(), 2);
        QTest::keyClick(f.a, Qt::Key_Backspace);
        QCOMPARE(f.changes.count(), 3);
        f.a->selectAll();
        QTest::keyClick(f.a, '7'); // typing over a selection is one change
        QCOMPARE(f.changes.count(), 4);
        QCOMPARE(f.a->text(), QStringLiteral("7"));

        // From "7" to empty is a real change, the fifth; the next call finds the box empty
        // already.
        f.a->setText(QString());
        QCOMPARE(f.changes.count(), 5);
        f.a->setText(QString()); // emptying an empty box: nothing
        QCOMPARE(f.changes.count(), 5);
        QCOMPARE(f.clicks.count(), 0); // text changes never click
    }

    void clickRules_data() {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left press and release inside: one click") << "click" << 1;
        QTest::newRow("real double click: still one click") << "double" << 1;
        QTest::newRow("two separate clicks: two") << "twice" << 2;
        QTest::newRow("released outside the box: none") << "dragOut" << 0;
        QTest::newRow("right button: none") << "right" << 0;
        QTest::newRow("focus by Tab and keys: none") << "keys" << 0;
        QTest::newRow("Return: one click") << "Return" << 1;
        QTest::newRow("keypad Enter: one click") << "Enter" << 1;
        QTest::newRow("Return held down: still one click") << "held" << 1;
        QTest::newRow("Shift+Return: none") << "shiftReturn" << 0;
        QTest::newRow("Ctrl+Return: none") << "ctrlReturn" << 0;
        QTest::newRow("Ctrl+keypad Enter: none") << "ctrlEnter" << 0;
        QTest::newRow("accessibility action Press: one click") << "Press" << 1;
        QTest::newRow("focus, colour and enabling set by program: none") << "program" << 0;
    }
    // The gesture picks its branch by name, and a name that no branch knows ends in the last one,
    // which is meant for "program". A new row therefore needs a branch of its own.
    void clickRules() {
        QFETCH(QString, gesture);
        QFETCH(int, clicks);
        Boxes f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        const QPoint c = f.centre();
        if (gesture == "click") {
            QTest::mouseClick(f.a, Qt::LeftButton, {}, c);
        } else if (gesture == "double") {
            // A user's double click arrives as press, release, double-click and release, and these
            // calls imitate that. The first pair makes the one click expected; the last release
            // must not add another.
            QTest::mouseClick(f.a, Qt::LeftButton, {}, c);
            QTest::mouseDClick(f.a, Qt::LeftButton, {}, c);
            QTest::mouseRelease(f.a, Qt::LeftButton, {}, c);
        } else if (gesture == "twice") {
            QTest::mouseClick(f.a, Qt::LeftButton, {}, c);
            // Past the double-click interval the second press stands for a click of its own, not
            // the second half of a double click.
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            QTest::mouseClick(f.a, Qt::LeftButton, {}, c);
        } else if (gesture == "dragOut") {
            QTest::mousePress(f.a, Qt::LeftButton, {}, c);
            // The point lies above and to the left of the box. The release still goes to the box,
            // as it does for a user who drags out with the button held.
            QTest::mouseRelease(f.a, Qt::LeftButton, {}, QPoint(-5, -5));
        } else if (gesture == "right") {
            QTest::mouseClick(f.a, Qt::RightButton, {}, c);
        } else if (gesture == "keys") {
            // Starting in the second box makes Backtab bring the focus to the first one. The typed
            // text holds a space, which would press a button but must be plain text here.
            f.b->setFocus();
            QTest::keyClick(f.b, Qt::Key_Backtab);
            QVERIFY(f.a->hasFocus());
            QTest::keyClicks(f.a, QStringLiteral("4 x"));
        } else if (gesture == "Return") {
            f.a->setFocus();
            QTest::keyClick(f.a, Qt::Key_Return);
        } else if (gesture == "Enter") {
            f.a->setFocus();
            // A real keypad Enter carries the keypad modifier, so that flag alone must not rule
            // out the click; the ctrlEnter row shows that Ctrl beside it does.
            QTest::keyClick(f.a, Qt::Key_Enter, Qt::KeypadModifier);
        } else if (gesture == "held") {
            f.a->setFocus();
            QTest::keyPress(f.a, Qt::Key_Return);
            for (int i = 0; i < 3; ++i) {
                // The last argument marks the event as an auto-repeat, which is how a held key
                // differs from a key pressed again. One true press and three repeats must give one
                // click.
                QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, {}, QStringLiteral("\r"), true);
                QApplication::sendEvent(f.a, &repeat);
            }
            QTest::keyRelease(f.a, Qt::Key_Return);
        } else if (gesture == "shiftReturn") {
            f.a->setFocus();
            QTest::keyClick(f.a, Qt::Key_Return, Qt::ShiftModifier);
        } else if (gesture == "ctrlReturn") {
            f.a->setFocus();
            QTest::keyClick(f.a, Qt::Key_Return, Qt::ControlModifier);
        } else if (gesture == "ctrlEnter") {
            f.a->setFocus();
            QTest::keyClick(f.a, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
        } else if (gesture == "Press") {
            // The focus is put elsewhere first, so the action has to work on a box that does not
            // have it.
            f.b->setFocus();
            QAccessibleInterface *box = QAccessible::queryAccessibleInterface(f.a);
            QVERIFY(box && box->actionInterface());
            box->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        } else {
            // Changes of colour, enabling and focus made by code must send no Click, and no Change
            // either.
            f.a->setColor(clSilver);
            f.a->setEnabled(false);
            f.a->setEnabled(true);
            f.a->setFocus();
            f.a->setColor(clDefault);
            QCOMPARE(f.changes.count(), 0);
        }
        QCOMPARE(f.clicks.count(), clicks);
        // The argument can be looked at only when a click was recorded; the list is empty in the
        // rows that expect none.
        if (clicks)
            QCOMPARE(f.clicks.at(0).at(0).value<QObject *>(), f.a);
    }

    // The click handler finds the box focused and, on a first click, its text selected, so
    // that the next key replaces it.
    void pressFocusesAndFirstClickSelectsAll() {
        Boxes f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.a->setText(QStringLiteral("8"));
        // Takes the focus away from the first box, so that the click below is the one that brings
        // it in.
        f.b->setFocus();
        bool focusedAtClick = false;
        QString selectedAtClick;
        // The state is taken inside the handler, because a look after mouseClick would also pass
        // if the box selected its text too late for the handler to see.
        connect(f.a, &TEdit::Click, f.a, [&] {
            focusedAtClick = f.a->hasFocus();
            selectedAtClick = f.a->selectedText();
        });
        QTest::mouseClick(f.a, Qt::LeftButton, {}, f.centre());
        QVERIFY(focusedAtClick);
        QCOMPARE(selectedAtClick, QStringLiteral("8"));
        // With "8" selected the digit replaces it; with a mere cursor the result would hold both
        // digits.
        QTest::keyClick(f.a, '5');
        QCOMPARE(f.a->text(), QStringLiteral("5"));

        // A further click into the focused box only places the cursor.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(f.a, Qt::LeftButton, {}, f.centre());
        QCOMPARE(f.a->selectedText(), QString());
    }

    // Asked for, the next click into the focused box selects its text again, once.
    void selectAllOnNextClick() {
        Boxes f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.a->setText(QStringLiteral("35"));
        // The box already has the focus and nothing is selected, so a plain click would only place
        // the cursor. What gets selected below is due to the request alone.
        f.a->setFocus();
        f.a->deselect();
        f.a->SelectAllOnNextClick();
        QTest::mouseClick(f.a, Qt::LeftButton, {}, f.centre());
        QCOMPARE(f.a->selectedText(), QStringLiteral("35"));
        // The request is used up by the first click. The wait keeps the second from counting as a
        // double click, which selects a word in a line edit.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(f.a, Qt::LeftButton, {}, f.centre());
        QCOMPARE(f.a->selectedText(), QString());
    }

    // Return, Enter and Press leave the text selected like a first click, so that the digit typed
    // next replaces a wrong one.
    void keyboardClickSelectsAll_data() {
        QTest::addColumn<QString>("gesture");
        QTest::newRow("Return") << "Return";
        QTest::newRow("keypad Enter") << "Enter";
        QTest::newRow("Press from another box") << "Press";
    }
    void keyboardClickSelectsAll() {
        QFETCH(QString, gesture);
        Boxes f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.a->setFocus();
        QTest::keyClicks(f.a, QStringLiteral("82")); // the cursor stands after the text
        bool focusedAtClick = false;
        QString selectedAtClick;
        connect(f.a, &TEdit::Click, f.a, [&] {
            focusedAtClick = f.a->hasFocus();
            selectedAtClick = f.a->selectedText();
        });
        // Press is asked for while the other box has the focus, so focusedAtClick also proves that
        // the action moves the focus before it sends the click.
        if (gesture == "Press") {
            f.b->setFocus();
            QAccessible::queryAccessibleInterface(f.a)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
        } else {
            QTest::keyClick(f.a, gesture == "Return" ? Qt::Key_Return : Qt::Key_Enter,
                            gesture == "Return" ? Qt::NoModifier : Qt::KeypadModifier);
        }
        QCOMPARE(f.clicks.count(), 1);
        QVERIFY(focusedAtClick);
        QCOMPARE(selectedAtClick, QStringLiteral("82"));
        // Replacing the selected "82" leaves "5"; without the selection the box would keep the old
        // digits beside the new one.
        QTest::keyClick(f.a, '5');
        QCOMPARE(f.a->text(), QStringLiteral("5"));
    }

    // What a screen reader reads of a box, besides the action Press: its role, name, text,
    // selection and place, as Qt gives them for any line edit.
    void accessibleBoxKeepsItsText() {
        Boxes f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.a->setAccessibleName(QStringLiteral("answer, units digit"));
        f.a->setText(QStringLiteral("7"));
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(f.a);
        QVERIFY(box);
        QCOMPARE(box->role(), QAccessible::EditableText);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("answer, units digit"));
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("7"));
        QVERIFY(box->state().editable && box->state().focusable);
        // The lists are compared in order, so Press must come before the focus action.
        QCOMPARE(box->actionInterface()->actionNames(),
                 QStringList({QAccessibleActionInterface::pressAction(),
                              QAccessibleActionInterface::setFocusAction()}));

        QAccessibleTextInterface *text = box->textInterface();
        QVERIFY(text && box->editableTextInterface());
        QCOMPARE(text->characterCount(), 1);
        QCOMPARE(text->text(0, 1), QStringLiteral("7"));
        // Start from values that no offset can have, so the comparison fails if the call leaves
        // them alone. The end offset is exclusive: one character runs from 0 to 1.
        int start = -1, end = -1;
        QVERIFY(!text->attributes(0, &start, &end).isEmpty());
        QCOMPARE(std::pair(start, end), std::pair(0, 1)); // one run over the whole text
        f.a->selectAll();
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 1));
        // Character rectangles are in screen coordinates, so the box is mapped to the screen
        // before the two are compared. The centre of the glyph must then lead back to offset 0.
        const QRect glyph = text->characterRect(0);
        QVERIFY(QRect(f.a->mapToGlobal(QPoint(0, 0)), f.a->size()).contains(glyph));
        QCOMPARE(text->offsetAtPoint(glyph.center()), 0);

        // A disabled box offers no action at all, not even the one that sets the focus.
        f.a->setEnabled(false);
        QCOMPARE(box->actionInterface()->actionNames(), QStringList());
    }

    // A read-only box says so, and takes no edit from a screen reader either.
    void readOnlyBoxRefusesAccessibleEdits() {
        Boxes f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.a->setText(QStringLiteral("7"));
        f.a->setReadOnly(true);
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(f.a);
        QVERIFY(box->state().readOnly && !box->state().editable);
        // Four ways to edit, tried one after the other on "7". Let through, the first would leave
        // "5", and the others would insert, delete or set text; the box must still read "7" after
        // all of them.
        box->editableTextInterface()->replaceText(0, 1, QStringLiteral("5"));
        box->editableTextInterface()->insertText(0, QStringLiteral("5"));
        box->editableTextInterface()->deleteText(0, 1);
        box->setText(QAccessible::Value, QStringLiteral("5"));
        QCOMPARE(f.a->text(), QStringLiteral("7"));
        // The same interface works once the flag is off, so it was the flag that refused the edits
        // and not a missing function.
        f.a->setReadOnly(false);
        box->editableTextInterface()->replaceText(0, 1, QStringLiteral("5"));
        QCOMPARE(f.a->text(), QStringLiteral("5"));
    }

    // The learner's own edits are told apart from the program's.
    void editedFollowsOnlyTheLearnersChanges() {
        Boxes f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QSignalSpy edited(f.a, &TEdit::Edited);
        QStringList order;
        connect(f.a, &TEdit::Change, f.a, [&] { order << QStringLiteral("Change"); });
        connect(f.a, &TEdit::Edited, f.a, [&] { order << QStringLiteral("Edited"); });
        f.a->setText(QStringLiteral("3"));
        QCOMPARE(edited.count(), 0);
        f.a->setFocus();
        f.a->selectAll();
        QTest::keyClick(f.a, '4');
        QTest::keyClick(f.a, Qt::Key_Backspace);
        f.a->setText(QStringLiteral("9"));
        // The program's "3" gives Change alone; the typed 4 and the Backspace give Change and then
        // Edited each; the program's "9" gives Change alone. Edited thus comes after the Change it
        // belongs to, and typing over a selection is one pair.
        QCOMPARE(order, QStringList({"Change", "Change", "Edited", "Change", "Edited", "Change"}));
    }

    // The announcer is a notification to a screen reader and nothing on the screen.
    void announcerSaysByShowingAfreshAndDrawsNothing() {
        QWidget host;
        host.resize(40, 20);
        host.setAutoFillBackground(true);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Taken before the announcer exists, as the picture that the host must still give after it
        // has spoken.
        const QImage before = host.grab().toImage();
        auto *announcer = new TAnnouncer(&host);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(announcer);
        QCOMPARE(iface->role(), QAccessible::Notification);
        announcer->Say(QStringLiteral("Right box, yes"));
        // A child made under a window already on screen stays hidden until it is shown, so it is
        // Say that made it visible.
        QVERIFY(announcer->isVisible());
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Right box, yes"));
        QCOMPARE(host.grab().toImage(), before);
        QCOMPARE(host.childAt(0, 0), nullptr); // clicks go through it
        QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    }

    // A screen reader hears the signs of a working in words, however they are spaced; the text
    // the window gave is kept as it was written.
    void announcerSaysSignsInWords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("heard");
        QTest::newRow("a working") << "7 × 2 = 14. Write 4 and carry 1."
                                   << "7 times 2 is 14. Write 4 and carry 1.";
        // A sign with no blanks around it gets one on each side, so "3×7" is heard as "3 times 7"
        // and not as one run of letters.
        QTest::newRow("signs without blanks, the dot for times")
            << "3×7+6=27, 3·7"
            << "3 times 7 plus 6 is 27, 3 times 7";
        // The no-break space counts as a blank: it gives way to one ordinary space and is not kept
        // beside it.
        QTest::newRow("a no-break space before the sign") << "9\u00a0+ 1"
                                                          << "9 plus 1";
        // A line break is not such a blank. It stays, and the word gets its own space after it,
        // hence "\n plus 2".
        QTest::newRow("a sign never joins two lines") << "Score is 4\n+ 2"
                                                      << "Score is 4\n plus 2";
        QTest::newRow("no signs") << "Right box, yes"
                                  << "Right box, yes";
    }
    void announcerSaysSignsInWords() {
        QFETCH(QString, text);
        QFETCH(QString, heard);
        QWidget host;
        auto *announcer = new TAnnouncer(&host);
        // The words must be set before Say. Two signs may share a word, as both signs for
        // multiplication do here.
        announcer->SetSignWords({{QStringLiteral("×"), QStringLiteral("times")},
                                 {QStringLiteral("·"), QStringLiteral("times")},
                                 {QStringLiteral("="), QStringLiteral("is")},
                                 {QStringLiteral("+"), QStringLiteral("plus")}});
        announcer->Say(text);
        QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name), heard);
        QCOMPARE(announcer->Heard(), heard);
        // LastSaid keeps the text as the caller wrote it, while Heard and the accessible name
        // carry the words.
        QCOMPARE(announcer->LastSaid(), text);
    }

    void tabIntoBoxSelectsAll() {
        Boxes f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.b->setText(QStringLiteral("31"));
        f.a->setFocus();
        // Tab goes from the first box to the second, in the order in which they were created.
        // Focus that comes by key selects the text, unlike a further click.
        QTest::keyClick(f.a, Qt::Key_Tab);
        QVERIFY(f.b->hasFocus());
        QCOMPARE(f.b->selectedText(), QStringLiteral("31"));
    }

    void colours() {
        Boxes f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        // The usual background is noted first, since it depends on the style and palette;
        // clDefault must bring back exactly this colour.
        const QColor normal = f.a->palette().color(QPalette::Base);
        f.a->setColor(clSilver);
        QCOMPARE(f.a->color(), clSilver);
        QCOMPARE(f.a->palette().color(QPalette::Base), QColor(192, 192, 192));
        f.a->setColor(clDefault);
        QCOMPARE(f.a->palette().color(QPalette::Base), normal);
        // Grey has three equal parts and reads the same in either byte order, so the next line
        // asks for pure red, whose low byte alone is set.
        QCOMPARE(ToQColor(clGray), QColor(128, 128, 128));
        QCOMPARE(ToQColor(0x0000FF), QColor(255, 0, 0)); // stored as 0x00BBGGRR
    }

    // A layout gives a box its font height before the face: the box takes its font once, at
    // the size it shows, and never lays its text out in a face it does not show. However the
    // two come, the box ends with the face at the height.
    void boxFontFromTheLayout_data() {
        QTest::addColumn<bool>("heightFirst");
        QTest::addColumn<int>("fontChanges");
        // A height that comes first is only remembered, and the face then brings one change. A
        // face that comes first is applied at once, and the height makes a second change.
        QTest::newRow("height, then face") << true << 1;
        QTest::newRow("face, then height") << false << 2;
    }
    void boxFontFromTheLayout() {
        QFETCH(bool, heightFirst);
        QFETCH(int, fontChanges);
        QWidget host;
        TEdit box(&host);
        FontChangeCounter counter(&box);
        // The font names a family and a weight but no size, which leaves the size to the height of
        // the box.
        QFont face;
        face.setFamilies({QStringLiteral("Times New Roman")});
        face.setBold(true);
        if (heightFirst) {
            // A negative height gives the size of the characters in pixels: -19 ends as a pixel
            // size of 19 once the face is set.
            box.setFontHeight(-19);
            QCOMPARE(counter.count, 0);
            QCOMPARE(box.fontHeight(), -19);
            box.setFont(face);
        } else {
            box.setFont(face);
            box.setFontHeight(-19);
        }
        QCOMPARE(counter.count, fontChanges);
        QCOMPARE(box.font().family(), QStringLiteral("Times New Roman"));
        QVERIFY(box.font().bold());
        QCOMPARE(box.font().pixelSize(), 19);
        QCOMPARE(box.fontHeight(), -19);

        // A font that brings its own size keeps it; one without takes the box's height.
        QFont sized = face;
        sized.setPixelSize(25);
        box.setFont(sized);
        QCOMPARE(box.font().pixelSize(), 25);
        // The height of 19 outlives the font of 25 pixels: that size belonged to the one font, and
        // the next font without a size goes back to 19.
        QFont italic;
        italic.setItalic(true);
        box.setFont(italic);
        QVERIFY(box.font().italic());
        QCOMPARE(box.font().pixelSize(), 19);
    }

    // A control built on demand is built by its first use, once, and not by asking whether it
    // is built.
    void onDemandControlIsBuiltByItsFirstUse() {
        QWidget host;
        int builds = 0;
        // The builder names the holder it is passed to, which works because it runs at the first
        // use, after the holder is complete. It must hand the control over through Set.
        TOnDemand<TLabel> label([&] {
            ++builds;
            label.Set(new TLabel(&host));
        });
        QVERIFY(!label.Built());
        QCOMPARE(builds, 0);
        // The arrow operator runs the builder first and then reaches the new label, so the caller
        // needs no check of its own.
        label->setText(QStringLiteral("built"));
        QVERIFY(label.Built());
        QCOMPARE(builds, 1);
        // The conversion to a plain pointer is a use too, but it finds the label built and gives
        // the same one. The host is its parent and deletes it.
        TLabel *same = label;
        QCOMPARE(same->text(), QStringLiteral("built"));
        QCOMPARE(same->parentWidget(), &host);
        QCOMPARE(builds, 1);
    }

    // The application keeps the style it would have had, chosen as ever; only the overflow
    // icon of a menu bar is read late, and it is the style's own icon when it shows.
    void styleIsTheChosenOneWithALateOverflowIcon_data() {
        QTest::addColumn<QString>("override");
        QTest::addColumn<QString>("drawnBy");
        // The null string takes the variable out of the new process, so this row sees the default
        // style even where the session sets an override.
        QTest::newRow("default") << QString() << QStringLiteral("fusion");
        QTest::newRow("windows") << QStringLiteral("windows") << QStringLiteral("windows");
        QTest::newRow("fusion") << QStringLiteral("Fusion") << QStringLiteral("fusion");
    }
    void styleIsTheChosenOneWithALateOverflowIcon() {
        QFETCH(QString, override);
        QFETCH(QString, drawnBy);
        // The style is chosen while the application starts, so the setting must be in the
        // environment before that. In the first process the function ends here; what follows runs
        // in the row's own.
        KARVEL_IN_OWN_PROCESS({{QStringLiteral("QT_STYLE_OVERRIDE"), override}});
        auto *style = qobject_cast<LazyIconStyle *>(QApplication::style());
        QVERIFY(style);
        QCOMPARE(style->baseStyle()->name(), drawnBy);

        QWidget window;
        // Three titles do not fit into 60 pixels, which forces the menu bar to show its overflow
        // button.
        window.resize(60, 40);
        auto *bar = new QMenuBar(&window);
        for (const char *title : {"New problem", "About", "Quit"})
            bar->addAction(QString::fromLatin1(title));
        bar->setGeometry(0, 0, 60, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *overflow = bar->findChild<QToolButton *>();
        QVERIFY(overflow);
        // The button appears only when the bar lays out its actions, which may take further turns
        // of the event loop; hence the repeated check.
        QTRY_VERIFY(overflow->isVisible());

        // The same icon, pixel for pixel, as the style gives when asked outright.
        std::unique_ptr<QStyle> plain(QStyleFactory::create(drawnBy));
        const QIcon late = overflow->icon();
        const QIcon eager = plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QVERIFY(!late.isNull());
        QCOMPARE(late.availableSizes(), eager.availableSizes());
        // Scaling and the disabled look are worked out on request, so equal sizes in the list do
        // not prove equal pictures; each side is compared in both modes.
        for (const int side : {12, 16, 24, 32}) {
            QCOMPARE(late.actualSize(QSize(side, side)), eager.actualSize(QSize(side, side)));
            QCOMPARE(late.pixmap(side).toImage(), eager.pixmap(side).toImage());
            QCOMPARE(late.pixmap(side, QIcon::Disabled).toImage(),
                     eager.pixmap(side, QIcon::Disabled).toImage());
        }
        // Painting an icon takes another path than asking it for a pixmap, so it is compared
        // separately. The fill is needed because a new image holds undefined pixels.
        const auto painted = [](const QIcon &icon) {
            QImage image(40, 24, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            icon.paint(&painter, image.rect());
            return image;
        };
        QCOMPARE(painted(late), painted(eager));
        // Both pictures come from the same button, first with the late icon and then with the
        // eager one, so the icon is all that can differ.
        const QImage shown = overflow->grab().toImage();
        overflow->setIcon(eager);
        QCOMPARE(shown, overflow->grab().toImage());
    }

    void labelAutoSize() {
        QWidget host;
        TLabel fixed(&host), automatic(&host);
        fixed.setGeometry(0, 0, 40, 16);
        automatic.setGeometry(0, 20, 40, 16);
        // Set before the text, so the text alone must widen this label past 40 while its neighbour
        // keeps its width.
        automatic.setAutoSize(true);
        const QString longText = QStringLiteral("Click on the box which should be done next.");
        fixed.setText(longText);
        automatic.setText(longText);
        QCOMPARE(fixed.width(), 40);
        QVERIFY(automatic.width() >= automatic.fontMetrics().horizontalAdvance(longText));
        // The bold text's own width, whatever the face makes of bold.
        automatic.setBold(true);
        QVERIFY(automatic.bold());
        // Bold changes the font without a new text, so the label has to fit itself again; the
        // metrics read below are already those of the bold font.
        QCOMPARE(automatic.size(), automatic.sizeHint());
        QVERIFY(automatic.width() >= automatic.fontMetrics().horizontalAdvance(longText));
    }

    void createFormSetsReferenceFirstThenRunsCreate() {
        Application->CreateForm(ProbeForm::ref);
        // Takes the form over, so it is deleted when the test ends, also when a check below fails.
        std::unique_ptr<ProbeForm> form(ProbeForm::ref);
        QVERIFY(form->refWasSetBeforeConstruction);
        QCOMPARE(form->createdSeen, 1);
        // No earlier slot calls CreateForm, so no form of these tests has taken the place of main
        // form before this one.
        QCOMPARE(Application->MainForm(), form.get());
    }

    void formWithoutStoredLayoutIsRefused() {
        BareForm *bare = nullptr;
        Application->RequireDerivedFormResource = true;
        QVERIFY_THROWS_EXCEPTION(EResNotFound, Application->CreateForm(bare));
        // CreateForm assigns the reference before the constructor runs, so after a refusal it must
        // have been cleared again; otherwise the caller would hold a pointer to no form.
        QCOMPARE(bare, nullptr);
        // The flag belongs to the shared application object. With it off the same class is
        // created, which shows that the flag alone decided the refusal.
        Application->RequireDerivedFormResource = false;
        Application->CreateForm(bare);
        QVERIFY(bare);
        delete bare;
    }

    void defaultRandomIsInRangeAndCoversIt() {
        Randomize();
        for (int n : {2, 3, 4, 9, 10}) {
            std::set<int> seen;
            // With even draws, the chance that 2000 of them miss one of ten values is 0.9 to the
            // power of 2000, which is as good as nil.
            for (int i = 0; i < 2000; ++i) {
                const int r = Random(n);
                QVERIFY2(r >= 0 && r < n,
                         qPrintable(QStringLiteral("Random(%1) gave %2").arg(n).arg(r)));
                seen.insert(r);
            }
            // Every value was checked to lie from 0 to n - 1, so n different ones mean that none
            // of the range was left out.
            QCOMPARE(int(seen.size()), n);
        }
    }

    void scriptedRandomReplacesTheSourceForAScope() {
        ScriptedRandom script({3, 12, -1}, 1);
        {
            ScopedRandomSource scoped(&script);
            QCOMPARE(Random(10), 3);
            QCOMPARE(Random(10), 2); // folded into range
            // The scripted -1 wraps upward: with a range of 4 it gives 3, just as 12 with a range
            // of 10 gave 2 above.
            QCOMPARE(Random(4), 3);
            QCOMPARE(Random(9), 1); // fallback once the queue is spent
        }
        // The script notes the range of each request in order, the one met by the fallback
        // included.
        QCOMPARE(script.Asked(), (std::vector<int>{10, 10, 4, 9}));
        Random(10); // the default source again: the script is not asked
        QCOMPARE(script.Asked().size(), std::size_t(4));
    }

    void randomizeSeedsFromTheMillisecondTick() {
        ScriptedRandom script;
        ScopedRandomSource scoped(&script);
        // The clock starts before the first seed and is read after the second, so the time it
        // shows covers the whole span between them.
        QElapsedTimer clock;
        clock.start();
        Randomize();
        QTest::qSleep(30);
        Randomize();
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(script.Seeds().size(), std::size_t(2));
        // Both seeds are widened before the subtraction, so a second seed smaller than the first
        // gives a negative number and not a huge one.
        const qint64 apart = qint64(script.Seeds()[1].seed) - qint64(script.Seeds()[0].seed);
        // Whole milliseconds can be off by one at either end. Seeds taken at 0.95 and 31.05 ms are
        // 31 ticks apart, though only 30.1 ms passed and the clock says 30.
        QVERIFY2(
            apart >= 29 && apart <= elapsed + 1,
            qPrintable(QStringLiteral("seeds %1 ms apart, %2 ms elapsed").arg(apart).arg(elapsed)));
    }

    void showMessageIsModalAndWaits() {
        QString text;
        bool wasModal = false;
        // ShowMessage does not return until its box is closed, so the check is queued first and
        // runs inside the box's own event loop. Its click on OK is what lets the test go on.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            wasModal = box->isModal();
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        ShowMessage(QStringLiteral("140 32"));
        // Both values were written while ShowMessage was still waiting. Had it returned at once,
        // the timer would not have fired yet and this would be false.
        QVERIFY(wasModal);
        QCOMPARE(text, QStringLiteral("140 32"));
    }
};

// Supplies a main that builds the application object before the test object. A row's own process
// enters through it too, with the name of the row as its argument.
KARVEL_TEST_MAIN(TstToolkit)
#include "tst_toolkit.moc"
