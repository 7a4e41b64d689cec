#include "hints.h"

#include "boxcolours.h"
#include "exerciseview.h"
#include "findslip.h"
#include "hinttext.h"
#include "mistakes.h"
#include "sliptext.h"
#include "tedit.h"
#include "worksheet.h"

#include <utility>

using namespace PaperMethod;
using Teaching::HintAnswer;
using Teaching::HintStage;
using Line = Hints::Reply::Line;
using Case = HelpLine::Case;

namespace {

bool SameProblem(const Problem &a, const Problem &b) {
    return a.multiplicand == b.multiplicand && a.multiplier == b.multiplier;
}

} // namespace

void Hints::SetUp(const ExerciseView *exercise, const Sheet *sheet, const HelpLine *help,
                  const Teaching::MoveRecord *record, const FindSlip *findSlip) {
    m_exercise = exercise;
    m_sheet = sheet;
    m_help = help;
    m_record = record;
    m_findSlip = findSlip;
}

bool Hints::IsCurrent() const {
    return SameProblem(m_hint.problem, m_exercise->Problem()) &&
           m_hint.step == m_exercise->Progress();
}

Hints::StepHint &Hints::Current() {
    if (!IsCurrent()) {
        m_hint = StepHint();
        m_hint.problem = m_exercise->Problem();
        m_hint.step = m_exercise->Progress();
    }
    return m_hint;
}

bool Hints::NamedBox() const {
    return m_record->IsOf(m_exercise->Problem()) && m_record->Step(m_exercise->Progress()).namedBox;
}

bool Hints::GaveDigit() const {
    return m_record->IsOf(m_exercise->Problem()) &&
           m_record->Step(m_exercise->Progress()).gaveDigit;
}

Hints::Reply Hints::Show(const QString &text, Case how, HintStage stage, HintAnswer answer) {
    if (stage != HintStage::None)
        m_hint.shown = stage;
    answer.stage = stage;
    return {Line::Show, text, how, answer, false};
}

Hints::Reply Hints::Give(const QString &newProblemItem) {
    if (m_findSlip->Stage() == FindSlip::Phase::Finding) {
        // Where the slip is, in two presses: the row, then the box, which then earns nothing.
        const Step s = m_exercise->CurrentStep();
        // Its box wears the hint's mark while this stands, as the given digits are painted.
        const bool namingBox = m_slipHintsGiven > 0;
        m_slipHintsGiven = namingBox ? 2 : 1;
        m_slipHintLine = namingBox ? SlipText::Box(s) : SlipText::Row(s.row);
        Reply reply = SlipLine(m_slipHintLine, Case::Asked);
        reply.answer.namedBox = namingBox;
        return reply;
    }
    if (!m_exercise->OnStep())
        return Show(HintText::Done(newProblemItem), Case::Asked, HintStage::None);
    StepHint &h = Current();
    if (m_help->Holding() != HelpLine::Holds::Hint && h.shown != HintStage::None) {
        // The hint was put away (the panel, a changed entry, another word on its line): its
        // stages begin again, but what it gave away stays given.
        h.shown = HintStage::None;
        h.workSaid = false;
        h.entry.clear();
    }
    const Step s = m_exercise->CurrentStep();
    TEdit *box = m_sheet->StepBox(s.number);

    if (m_exercise->State() == RtBoxNotChosen && h.shown == HintStage::None) {
        h.workSaid = true;
        m_markedBox = box;
        box->setColor(clHintMark);
        return Show(HintText::Next(s), Case::Asked, HintStage::Box, {HintStage::Box, true, false});
    }
    const QString entry = box->text();
    const bool wrongEntry =
        m_exercise->State() == RtBoxChosen && !entry.isEmpty() && entry != QString::number(s.digit);
    if (wrongEntry && h.entry != entry)
        return ShowSlip(s, entry, false);
    if (!h.workSaid) {
        h.workSaid = true;
        return Show(HintText::Work(s, m_sheet->Layout().LowerRowShift()), Case::Asked,
                    HintStage::Work);
    }
    // Clicking the box again selects the wrong entry, so the digit typed next replaces it.
    if (wrongEntry)
        box->SelectAllOnNextClick();
    Reply reply = Show(HintText::Working(s, wrongEntry), Case::Asked, HintStage::Working,
                       {HintStage::Working, false, true});
    reply.pointAtStep = true;
    return reply;
}

// What a wrong entry looks like. Unasked, only a slip the method can name is said; from the
// second wrong entry of a step on, one that none explains points to F1 instead.
Hints::Reply Hints::ShowSlip(const Step &s, const QString &entry, bool unasked) {
    StepHint &h = Current();
    const Diagnosis d =
        Diagnose(m_exercise->Problem(), s.number, entry.toStdString(), m_sheet->Layout());
    h.entry = entry;
    if (unasked && d.mistake == Mistake::None) {
        // This entry and those the hint took up before it in the step.
        const int wrongEntries =
            1 +
            (m_record->IsOf(m_exercise->Problem()) ? m_record->WrongEntriesNewToHint(s.number) : 0);
        if (wrongEntries < 2)
            return {};
        return Show(HintText::Pointer(), Case::Unasked, HintStage::Pointer);
    }
    h.workSaid = h.workSaid || HintText::SlipSaysWork(d);
    return Show(HintText::Slip(s, d, entry, m_sheet->Layout().LowerRowShift()),
                unasked ? Case::Unasked : Case::Asked, HintStage::Slip,
                {HintStage::Slip, false, HintText::SlipGivesDigit(d)});
}

bool Hints::TakesEntry() {
    if (m_exercise->State() != RtBoxChosen || !IsStep(m_exercise->Progress()))
        return false;
    const Step s = m_exercise->CurrentStep();
    const QString entry = m_sheet->StepBox(s.number)->text();
    return !entry.isEmpty() && entry != QString::number(s.digit) && entry != Current().entry;
}

Hints::Reply Hints::AfterEntry(bool newEntry) {
    if (!newEntry)
        return {};
    const Step s = m_exercise->CurrentStep();
    return ShowSlip(s, m_sheet->StepBox(s.number)->text(), true);
}

Hints::Reply Hints::AfterMove() {
    if (m_exercise->State() != RtBoxNotChosen)
        Unmark(); // the choice recoloured the boxes
    if (m_help->Holding() == HelpLine::Holds::Nothing)
        return {};
    // Any word but a hint about this step goes with the move.
    if (m_help->Holding() != HelpLine::Holds::Hint || !IsCurrent()) {
        Unmark();
        return {Line::Clear, {}, Case::Asked, {}, false};
    }
    const bool aboutEntry = m_hint.shown == HintStage::Slip || m_hint.shown == HintStage::Pointer;
    if (aboutEntry && m_sheet->StepBox(m_exercise->Progress())->text() != m_hint.entry) {
        // The entry it spoke of is gone: typed again, it is spoken of again.
        m_hint.entry.clear();
        Unmark();
        return {Line::Clear, {}, Case::Asked, {}, false};
    }
    return {};
}

Hints::Reply Hints::AfterWrongBox(const QObject *box) {
    if (m_findSlip->Stage() != FindSlip::Phase::Finding)
        return {};
    if (m_findSlip->Follows(m_sheet->StepOfBox(box)))
        return SlipLine(SlipText::Follows(), Case::Unasked);
    return AfterSlipReply();
}

Hints::Reply Hints::AfterSlipReply() {
    // Only this reply writes its words, so the line shows it until anything else is written.
    if (m_help->Text() != SlipText::Follows())
        return {};
    if (m_slipHintLine.isEmpty()) {
        Unmark();
        return {Line::Clear, {}, Case::Asked, {}, false};
    }
    return SlipLine(m_slipHintLine, Case::Back);
}

// A line of the find-the-slip problem on the help line, kept there while the step is the same.
Hints::Reply Hints::SlipLine(const QString &text, Case how) {
    Current();
    return Show(text, how, HintStage::Box, {HintStage::Box, false, false});
}

bool Hints::NamesSlipBox() const {
    return m_findSlip->Stage() == FindSlip::Phase::Finding && m_slipHintsGiven >= 2 &&
           m_help->Holding() == HelpLine::Holds::Hint;
}

void Hints::Unmark() {
    // Until its step's box is chosen, that box is silver like the others.
    if (m_markedBox && m_markedBox->color() == clHintMark)
        m_markedBox->setColor(clSilver);
    m_markedBox = nullptr;
}

void Hints::NewProblem() {
    m_hint = StepHint();
    m_slipHintsGiven = 0;
    m_slipHintLine.clear();
}
