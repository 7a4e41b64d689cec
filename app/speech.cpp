#include "speech.h"

#include "tannouncer.h"
#include "tedit.h"
#include "tlabel.h"
#include "tmainmenu.h"
#include "tmemo.h"

#include <QApplication>

void Speech::SetUp(TAnnouncer *announcer, const Lines &lines, QWidget *window, TEdit *firstBox,
                   TMainMenu *menu) {
    m_announcer = announcer;
    m_lines = lines;
    m_window = window;
    m_firstBox = firstBox;
    m_menu = menu;
    // Whatever is said, a working in it is heard as a teacher reads it out: "7 times 2 is 14".
    //: How a screen reader says "×" in a working such as "7 × 2 = 14".
    const QString times = tr("times", "sign");
    m_announcer->SetSignWords({{QStringLiteral("\u00d7"), times},
                               {QStringLiteral("\u00b7"), times}, // the multiplication dot
                               //: How a screen reader says "=" in a working such as "7 × 2 = 14".
                               {QStringLiteral("="), tr("is", "sign")},
                               //: How a screen reader says "+" in a sum such as "9 + 1".
                               {QStringLiteral("+"), tr("plus", "sign")}});
}

QString Speech::ProblemInWords(int multiplicand, int multiplier) {
    //: The problem as a screen reader says it: %1 is the three-digit number, %2 the two-digit
    //: number it is multiplied by.
    return tr("%1 times %2").arg(multiplicand).arg(multiplier);
}

void Speech::SayProblem(int multiplicand, int multiplier, qint32 score) {
    const QString instruction = m_lines.instruction->text();
    QStringList lines{m_lines.feedback->text()};
    if (!instruction.trimmed().isEmpty())
        lines << instruction.simplified();
    lines << ProblemInWords(multiplicand, multiplier) << m_lines.score->text();
    m_heardInstruction = instruction;
    m_heardScore = score;
    lines.removeAll(QString());
    m_announcer->Say(lines.join(QLatin1Char('\n')));
}

void Speech::SayReply(qint32 score, const QString &unasked) {
    QStringList lines;
    const QString feedback = m_lines.feedback->text();
    const QString instruction = m_lines.instruction->text();
    if (!feedback.isEmpty())
        lines << feedback;
    if (instruction != m_heardInstruction && !instruction.trimmed().isEmpty())
        lines << instruction.simplified();
    if (!feedback.isEmpty() || score != m_heardScore)
        lines << m_lines.score->text();
    if (!unasked.isEmpty())
        lines << unasked;
    m_heardInstruction = instruction;
    m_heardScore = score;
    if (!lines.isEmpty())
        m_announcer->Say(lines.join(QLatin1Char('\n')));
}

void Speech::SayAgainWith(const QString &more) {
    m_announcer->Say(m_announcer->LastSaid() + QLatin1Char('\n') + more);
}

void Speech::Say(const QString &text) {
    m_announcer->Say(text);
}

void Speech::SayShown(const QStringList &lines) {
    m_heardInstruction = m_lines.instruction->text();
    m_announcer->Say(lines.join(QLatin1Char('\n')));
}

void Speech::FocusMoved(QWidget *old, QWidget *now, int multiplicand, int multiplier,
                        qint32 score) {
    if (!m_greeted) {
        // The window has come up and the screen reader has said where the focus is: now the
        // problem.
        m_greeted = true;
        SayProblem(multiplicand, multiplier, score);
    }
    // The focus Qt passes on from a box that is being hidden is no choice of the learner's.
    auto *box = qobject_cast<TEdit *>(now);
    const bool passedOn = old && old->window() == m_window && old->isHidden();
    if (box && box->isVisible() && !passedOn)
        m_lastBox = box;
}

void Speech::SayPanel(const TMemo *memo, QWidget *closeButton) {
    if (memo->isHidden()) {
        FocusShowingControl();
        return;
    }
    closeButton->setFocus(Qt::OtherFocusReason);
    QStringList lines = memo->Lines();
    lines.removeAll(QString());
    m_announcer->Say(lines.join(QLatin1Char('\n')));
}

void Speech::FocusShowingControl() {
    QWidget *focus = m_window->focusWidget();
    if (focus && focus->isVisible() && focus != m_menu)
        return;
    TEdit *box = m_lastBox && m_lastBox->isVisible() ? m_lastBox.data() : m_firstBox;
    box->setFocus(Qt::OtherFocusReason);
}
