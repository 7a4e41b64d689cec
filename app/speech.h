#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;
class TAnnouncer;
class TEdit;
class TLabel;
class TMainMenu;
class TMemo;

// What a learner without the mouse or without the screen needs besides the handlers, which stay
// as they are: the replies spoken, and the focus kept on a control that shows. A reply is built
// from the lines the window shows, in their order on the screen, so it says exactly what a
// sighted learner reads; it is said once every part of the window has answered the move.
class Speech {
    Q_DECLARE_TR_FUNCTIONS(TKarvelf1)

public:
    // The lines a reply is read from, top to bottom.
    struct Lines {
        TLabel *feedback = nullptr;
        TLabel *instruction = nullptr;
        TLabel *score = nullptr;
    };
    // The announcer on the client area; `firstBox` takes the focus when no box had it.
    void SetUp(TAnnouncer *announcer, const Lines &lines, QWidget *window, TEdit *firstBox,
               TMainMenu *menu);

    static QString ProblemInWords(int multiplicand, int multiplier);
    // A new problem: the lines, the problem, the score.
    void SayProblem(int multiplicand, int multiplier, qint32 score);
    // The reply to a move: the feedback, the instruction when it changed, the score with every
    // answer and whenever it moved, and then `unasked`, a word of help the move brought.
    void SayReply(qint32 score, const QString &unasked);
    // What was said last, said again with `more` after it.
    void SayAgainWith(const QString &more);
    // A word said at once, on its own.
    void Say(const QString &text);
    // Show me's reply, said whole: the instruction on the lines counts as heard.
    void SayShown(const QStringList &lines);
    // The panel's text when it opens; when it closes, the focus goes back to the worksheet.
    void SayPanel(const TMemo *memo, QWidget *closeButton);
    // A focus change in the window; the first one, once the window is up, greets the learner
    // with the problem.
    void FocusMoved(QWidget *old, QWidget *now, int multiplicand, int multiplier, qint32 score);
    // After the panel closes the focus would be left on its hidden button; it goes back to the
    // box the learner had, else to the first box.
    void FocusShowingControl();

private:
    TAnnouncer *m_announcer = nullptr;
    Lines m_lines;
    QWidget *m_window = nullptr;
    TEdit *m_firstBox = nullptr;
    TMainMenu *m_menu = nullptr;
    QString m_heardInstruction;
    qint32 m_heardScore = 0;
    bool m_greeted = false;
    QPointer<TEdit> m_lastBox; // the box the learner last moved the focus to
};
