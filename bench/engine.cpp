// What the exercise engine costs per move, measured on the real window of the program, built the
// way the program builds it. Untimed set-up between iterations (a new problem, flushing the
// repaints) is kept out with manual timing, so each figure is the move alone.

#include "application.h"
#include "dialogs.h"
#include "karvelf1.h"
#include "random.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <array>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

using Clock = std::chrono::steady_clock;

QtMessageHandler previousHandler = nullptr;

template <class Move> void TimeMove(benchmark::State &state, Move &&move) {
    const auto start = Clock::now();
    move();
    const auto end = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
}

// Lets pending repaints happen outside the timed part, as they would between two moves.
void SettleWindow() {
    QCoreApplication::processEvents();
}

void NewProblem() {
    Karvelf1->NewProblem1->trigger();
    SettleWindow();
}

TEdit *BoxOfStep(int step) {
    return Karvelf1->EditBox(TKarvelf1::StepBox[step]);
}

QString DigitOfStep(int step) {
    return QString::number(Karvelf1->D[TKarvelf1::StepBox[step]]);
}

// The box of the current step gets its digit through its text, as typing would.
void EnterRightDigit() {
    BoxOfStep(Karvelf1->Progress)->setText(DigitOfStep(Karvelf1->Progress));
}

// A scripted source at its cheapest: every draw is the same value. The generator asks only for
// n >= 2, so 0 and 1 are always in range. (ScriptedRandom records every request, which costs
// more than the generator itself over a batch of 65001 tries; see BM_FailedBatchScripted.)
class ConstantRandom : public RandomSource {
public:
    explicit ConstantRandom(int value) : m_value(value) {}
    int Next(int) override { return m_value; }

private:
    int m_value;
};

// Closes the generator's message boxes as a user would, by pressing OK, each from inside its
// own modal loop. Once the last one expected is closed, runs afterLast.
class MessageBoxCloser {
public:
    MessageBoxCloser(int expected, std::function<void()> afterLast)
        : m_expected(expected), m_afterLast(std::move(afterLast)) {
        Arm();
    }

    int Closed() const { return m_closed; }

private:
    // Tied to a member, so a closer that goes out of scope with no box ever shown leaves no timer
    // behind.
    void Arm() {
        QTimer::singleShot(0, &m_context, [this] { CloseOne(); });
    }

    void CloseOne() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            Arm(); // between two boxes: the next one is not open yet
            return;
        }
        if (++m_closed == m_expected)
            m_afterLast();
        else
            Arm();
        box->button(QMessageBox::Ok)->click();
    }

    QObject m_context;
    int m_expected;
    std::function<void()> m_afterLast;
    int m_closed = 0;
};

void BM_ChooseProb(benchmark::State &state) {
    for (auto _ : state) {
        TimeMove(state, [] { Karvelf1->ChooseProb(); });
        if (Karvelf1->Progress != 1 || !Karvelf1->Edit6->text().isEmpty()) {
            state.SkipWithError("ChooseProb left no fresh problem");
            break;
        }
        SettleWindow();
    }
}
BENCHMARK(BM_ChooseProb)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A whole problem, its twenty events delivered to the boxes as the student makes them: a mouse
// click on the box of each step, then the key of its digit.
void BM_WorkedProblem(benchmark::State &state) {
    for (auto _ : state) {
        NewProblem();
        const qint32 scoreBefore = Karvelf1->Score;
        TimeMove(state, [] {
            for (int step = 1; step <= 10; ++step) {
                TEdit *box = BoxOfStep(step);
                QTest::mouseClick(box, Qt::LeftButton);
                QTest::keyClick(box, DigitOfStep(step).at(0).toLatin1());
            }
        });
        if (Karvelf1->SolutionProgress != Done || Karvelf1->Score != scoreBefore + 80) {
            state.SkipWithError("the twenty events did not complete the problem");
            break;
        }
        SettleWindow();
    }
}
BENCHMARK(BM_WorkedProblem)->UseManualTime()->Unit(benchmark::kMicrosecond);

// With every draw 0 each try up to C2 = 64000 proposes a units digit of 0, and the final stage
// proposes 140 x 32, which the previous multiplier 32 rules out: the whole batch of 65001 tries
// fails. When the second message box is closed the source turns to 1s, so the next batch is
// accepted at its first try; BM_OneTryProblem is that remainder alone, to be subtracted.
template <class ZeroSource> void FailedBatch(benchmark::State &state) {
    ConstantRandom ones(1);
    for (auto _ : state) {
        ZeroSource zeros;
        ScopedRandomSource scripted(&zeros);
        Karvelf1->PrevN1 = 999;
        Karvelf1->PrevN2 = 32;
        MessageBoxCloser closer(2, [&] { SetRandomSource(&ones); });
        TimeMove(state, [] { Karvelf1->ChooseProb(); });
        if (closer.Closed() != 2 || Karvelf1->N[1] != 211 || Karvelf1->N[2] != 21) {
            state.SkipWithError("the batch did not fail once and then succeed");
            break;
        }
        SettleWindow();
    }
}

struct ZerosConstant : ConstantRandom {
    ZerosConstant() : ConstantRandom(0) {}
};
struct ZerosScripted : ScriptedRandom {
    ZerosScripted() : ScriptedRandom({}, 0) {}
};

void BM_FailedBatch(benchmark::State &state) {
    FailedBatch<ZerosConstant>(state);
}
BENCHMARK(BM_FailedBatch)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FailedBatchScripted(benchmark::State &state) {
    FailedBatch<ZerosScripted>(state);
}
BENCHMARK(BM_FailedBatchScripted)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One of the two message boxes of a failed batch on its own: built, shown, closed by its OK
// button and destroyed.
void BM_ShowMessage(benchmark::State &state) {
    const QString text = QStringLiteral(
        "Having trouble finding a good question for you. Please press 'ok' and I'll try some "
        "more. Sorry about this weakness in the program... trying to eliminate it! (You may "
        "have to do this several times.)");
    for (auto _ : state) {
        MessageBoxCloser closer(1, [] {});
        TimeMove(state, [&] { ShowMessage(text); });
        if (closer.Closed() != 1) {
            state.SkipWithError("the message box was not closed");
            break;
        }
        SettleWindow();
    }
}
BENCHMARK(BM_ShowMessage)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Draws of 1 make 211 x 21, accepted at the first try.
void BM_OneTryProblem(benchmark::State &state) {
    ConstantRandom ones(1);
    ScopedRandomSource scripted(&ones);
    for (auto _ : state) {
        Karvelf1->PrevN1 = 999;
        Karvelf1->PrevN2 = 32;
        TimeMove(state, [] { Karvelf1->ChooseProb(); });
        if (Karvelf1->N[1] != 211 || Karvelf1->N[2] != 21) {
            state.SkipWithError("the first try was not accepted");
            break;
        }
        SettleWindow();
    }
}
BENCHMARK(BM_OneTryProblem)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The tries of a batch without its message boxes: all zeros and no previous problem in the
// way, so the try at C2 = 64001 is the first accepted, after 64001 rejected ones.
void BM_LongestSucceedingBatch(benchmark::State &state) {
    ConstantRandom zeros(0);
    ScopedRandomSource scripted(&zeros);
    for (auto _ : state) {
        Karvelf1->PrevN1 = 999;
        Karvelf1->PrevN2 = 999;
        TimeMove(state, [] { Karvelf1->ChooseProb(); });
        if (Karvelf1->N[1] != 140 || Karvelf1->N[2] != 32) {
            state.SkipWithError("the batch did not end at its final stage");
            break;
        }
        SettleWindow();
    }
}
BENCHMARK(BM_LongestSucceedingBatch)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The handlers alone, each reached through the box's own Click or Change signal.
void BM_Edit8Click_RightBox(benchmark::State &state) {
    NewProblem();
    for (auto _ : state) {
        TEdit *box = BoxOfStep(Karvelf1->Progress);
        TimeMove(state, [box] { emit box->Click(box); });
        if (Karvelf1->SolutionProgress != RtBoxChosen) {
            state.SkipWithError("the right box was not chosen");
            break;
        }
        EnterRightDigit();
        if (Karvelf1->SolutionProgress == Done)
            NewProblem();
    }
}
BENCHMARK(BM_Edit8Click_RightBox)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Edit8Click_WrongBox(benchmark::State &state) {
    NewProblem();
    TEdit *wrong = Karvelf1->Edit15; // the box of step 7, never of step 1
    for (auto _ : state) {
        TimeMove(state, [wrong] { emit wrong->Click(wrong); });
        if (Karvelf1->laMsgs1->text() != QStringLiteral("No, sorry... try again")) {
            state.SkipWithError("the wrong box was not refused");
            break;
        }
    }
}
BENCHMARK(BM_Edit8Click_WrongBox)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Edit6Change_RightDigit(benchmark::State &state) {
    NewProblem();
    for (auto _ : state) {
        TEdit *box = BoxOfStep(Karvelf1->Progress);
        emit box->Click(box);
        // The digit goes in silently, so that only the handler's own run is timed.
        {
            const QSignalBlocker quiet(box);
            box->setText(DigitOfStep(Karvelf1->Progress));
        }
        const quint8 progress = Karvelf1->Progress;
        TimeMove(state, [box] { emit box->Change(box); });
        if (Karvelf1->Progress != progress + 1) {
            state.SkipWithError("the right digit did not complete the step");
            break;
        }
        if (Karvelf1->SolutionProgress == Done)
            NewProblem();
    }
}
BENCHMARK(BM_Edit6Change_RightDigit)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Edit6Change_WrongDigit(benchmark::State &state) {
    NewProblem();
    TEdit *box = BoxOfStep(1);
    emit box->Click(box);
    {
        const QSignalBlocker quiet(box);
        box->setText(QStringLiteral("x"));
    }
    for (auto _ : state) {
        TimeMove(state, [box] { emit box->Change(box); });
        if (Karvelf1->laMsgs1->text() != QStringLiteral("No, sorry...")) {
            state.SkipWithError("the wrong digit was not refused");
            break;
        }
    }
}
BENCHMARK(BM_Edit6Change_WrongDigit)->UseManualTime()->Unit(benchmark::kMicrosecond);

// F1 as the learner presses it: the key through the window's shortcut to the hint, the help line
// and the announcer; the repaint it leaves is settled untimed, as for the handlers above.
void PressF1() {
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : Karvelf1, Qt::Key_F1);
}

// A new problem in the active window: F1 is the window's own key, and an earlier benchmark's
// message box may have taken the activation with it.
bool NewProblemForF1() {
    NewProblem();
    Karvelf1->activateWindow();
    return QTest::qWaitForWindowActive(Karvelf1);
}

bool HelpLineStartsWith(const QString &start) {
    return Karvelf1->laHelp->isVisible() && Karvelf1->laHelp->text().startsWith(start);
}

// The first F1 of a step: the next box named and marked. Each iteration then works the step
// untimed, so the next one is fresh.
void BM_F1_NextBox(benchmark::State &state) {
    if (!NewProblemForF1()) {
        state.SkipWithError("the window is not active");
        return;
    }
    for (auto _ : state) {
        TimeMove(state, [] { PressF1(); });
        if (!HelpLineStartsWith(QStringLiteral("Next: ")) ||
            BoxOfStep(Karvelf1->Progress)->color() != clHintMark) {
            state.SkipWithError("F1 did not name and mark the next box");
            break;
        }
        TEdit *box = BoxOfStep(Karvelf1->Progress);
        emit box->Click(box);
        EnterRightDigit();
        if (Karvelf1->SolutionProgress == Done)
            NewProblem();
        SettleWindow();
    }
}
BENCHMARK(BM_F1_NextBox)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The box chosen and still empty: after the work to do, every F1 shows the working with its
// carry.
void BM_F1_Working(benchmark::State &state) {
    if (!NewProblemForF1()) {
        state.SkipWithError("the window is not active");
        return;
    }
    TEdit *box = BoxOfStep(1);
    emit box->Click(box);
    PressF1(); // the work to do comes first
    // Step 1 multiplies the multiplicand's units by the multiplier's.
    const QString working =
        QStringLiteral("%1 × %2 = ").arg(int(Karvelf1->D[3])).arg(int(Karvelf1->D[5]));
    for (auto _ : state) {
        TimeMove(state, [] { PressF1(); });
        if (!HelpLineStartsWith(working) ||
            !Karvelf1->laHelp->text().contains(QStringLiteral(". Write "))) {
            state.SkipWithError("F1 did not show the working");
            break;
        }
        SettleWindow();
    }
}
BENCHMARK(BM_F1_Working)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A wrong entry in the chosen box: F1 says what it looks like, with the slip diagnosed. The
// entry alternates between two wrong ones, put in silently, so every press is the first for
// its entry.
void BM_F1_YouWrote(benchmark::State &state) {
    if (!NewProblemForF1()) {
        state.SkipWithError("the window is not active");
        return;
    }
    TEdit *box = BoxOfStep(1);
    emit box->Click(box);
    const QString digit = DigitOfStep(1);
    const std::array<QString, 2> entries{digit + digit, QString::number((digit.toInt() + 1) % 10)};
    std::size_t next = 0;
    for (auto _ : state) {
        {
            const QSignalBlocker quiet(box);
            box->setText(entries[next]);
        }
        next = 1 - next;
        TimeMove(state, [] { PressF1(); });
        if (!HelpLineStartsWith(QStringLiteral("You wrote "))) {
            state.SkipWithError("F1 did not say what the entry looks like");
            break;
        }
        SettleWindow();
    }
}
BENCHMARK(BM_F1_YouWrote)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A wrong entry typed in the chosen box, its slip named on the help line without F1: the
// handler, the diagnosis and the sentence. Two entries alternate, so each change is new.
void BM_UnaskedSlip(benchmark::State &state) {
    NewProblem();
    TEdit *box = BoxOfStep(1);
    emit box->Click(box);
    const QString digit = DigitOfStep(1);
    const std::array<QString, 2> entries{digit + digit, QStringLiteral("x") + digit};
    std::size_t next = 0;
    for (auto _ : state) {
        {
            const QSignalBlocker quiet(box);
            box->setText(entries[next]);
        }
        next = 1 - next;
        TimeMove(state, [box] { emit box->Change(box); });
        if (!HelpLineStartsWith(QStringLiteral("You wrote "))) {
            state.SkipWithError("the slip was not named");
            break;
        }
        SettleWindow();
    }
}
BENCHMARK(BM_UnaskedSlip)->UseManualTime()->Unit(benchmark::kMicrosecond);

// F2 as the learner presses it: the step worked in its box in the given style, its working on
// the help line and said. After the tenth press a new problem comes, untimed; it comes part-done,
// and the presses go on from its first step that is the learner's.
void BM_F2_Step(benchmark::State &state) {
    if (!NewProblemForF1()) {
        state.SkipWithError("the window is not active");
        return;
    }
    for (auto _ : state) {
        const int step = Karvelf1->Progress;
        TEdit *box = BoxOfStep(step);
        const QString digit = DigitOfStep(step);
        TimeMove(state, [] {
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : Karvelf1, Qt::Key_F2);
        });
        if (box->text() != digit || box->color() != clHintMark ||
            Karvelf1->laHelp->text().isEmpty()) {
            state.SkipWithError("F2 did not work the step");
            break;
        }
        if (Karvelf1->SolutionProgress == Done)
            NewProblem();
        SettleWindow();
    }
}
BENCHMARK(BM_F2_Step)->UseManualTime()->Unit(benchmark::kMicrosecond);

// For scale: one complete repaint of the window, more than any single move leaves to paint.
void BM_FullFrame(benchmark::State &state) {
    NewProblem();
    for (auto _ : state)
        TimeMove(state, [] { Karvelf1->repaint(); });
}
BENCHMARK(BM_FullFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The offscreen platform says on every message box that it cannot pass size hints on; a real
// display does not, and writing it out would be timed with the box.
void DropOffscreenSizeHintWarning(QtMsgType type, const QMessageLogContext &context,
                                  const QString &message) {
    if (message == QStringLiteral("This plugin does not support propagateSizeHints()"))
        return;
    previousHandler(type, context, message);
}

} // namespace

int main(int argc, char **argv) {
    // The figures are the engine's, not a display server's.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    previousHandler = qInstallMessageHandler(DropOffscreenSizeHintWarning);
    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Karvel"));
    Application->RequireDerivedFormResource = true;
    Application->Initialize();
    Application->CreateForm(Karvelf1);
    Karvelf1->show();
    Karvelf1->activateWindow();
    if (!QTest::qWaitForWindowActive(Karvelf1)) {
        std::fputs("karvel_engine_bench: the window never became active\n", stderr);
        return 1;
    }
    benchmark::AddCustomContext("qpa_platform", QGuiApplication::platformName().toStdString());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
