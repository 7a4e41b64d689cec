#pragma once

#include <QString>

class TAnnouncer;
class TForm;
class TLabel;

// The help line under the message lines, and its one writer. It holds nothing, one of F1's
// hints, or another word (Show me's, a finished problem's, a given box's), which goes with the
// next move. What it says is heard as it was asked for: a hint asked for at once, an unasked
// word with the window's reply to the move that brought it, Show me's words with the rest of
// its reply, and a hint put back in its place once a passing word has gone not again.
class HelpLine {
public:
    enum class Case { Asked, Unasked, Demonstration, Back };
    enum class Holds { Nothing, Hint, Word };

    // The line hidden until it has something to say; its width follows the window's.
    void SetUp(TLabel *line, TAnnouncer *announcer, TForm *form);

    void Show(const QString &text, Case how, bool hint);
    void Clear();
    Holds Holding() const { return m_holds; }
    // What the line shows, as it was written; empty once cleared.
    const QString &Text() const { return m_text; }
    // An unasked word not yet said; said once, with the reply to the move.
    QString TakeUnheard();

    // The line reaches the window's right margin, like the feedback line.
    void Fit(int rightMargin);

private:
    TLabel *m_line = nullptr;
    TAnnouncer *m_announcer = nullptr;
    TForm *m_form = nullptr;
    Holds m_holds = Holds::Nothing;
    QString m_text;
    QString m_unheard;
};
