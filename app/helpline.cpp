/*
 * Writes the help line and settles when its words are spoken: at once if asked for, or held until
 * TakeUnheard collects them.
 */
#include "helpline.h"

#include "controls.h"
#include "hinttext.h"
#include "tannouncer.h"
#include "tform.h"
#include "tlabel.h"

#include <algorithm>
#include <utility>

void HelpLine::SetUp(TLabel *line, TAnnouncer *announcer, TForm *form) {
    m_line = line;
    m_announcer = announcer;
    m_form = form;
    m_line->hide();
}

void HelpLine::Show(const QString &text, Case how, bool hint) {
    // The unaltered wording is kept because Hints compares it with SlipText::Follows().
    m_text = text;
    m_line->setText(HintText::EquationsWhole(text));
    m_line->show();
    m_holds = hint ? Holds::Hint : Holds::Word;
    m_unheard = how == Case::Unasked ? text : QString();
    if (how == Case::Asked)
        m_announcer->Say(text);
}

void HelpLine::Clear() {
    m_text.clear();
    m_line->setText(QString());
    m_holds = Holds::Nothing;
    m_unheard.clear();
    m_line->hide();
}

QString HelpLine::TakeUnheard() {
    return std::exchange(m_unheard, QString());
}

void HelpLine::Fit(int rightMargin) {
    // A window too narrow for the line's left edge and the margin gives width 0, not a negative
    // one.
    SetWidth(m_line, std::max(0, m_form->width() - m_form->ToLayout(m_line->x()) - rightMargin));
}
