#pragma once

#include "worksheetlayout.h"

#include <QString>
#include <QStringList>

// A school's way of writing the problem down: the method's layout (the order of work and the
// columns the rows stand in) and the marks the school writes besides the digits. Where each box
// is drawn follows from the layout (TKarvelf1::PlaceWorksheet); a new school is one row of the
// table in worksheet.cpp, and a new layout that row plus its geometry.
struct SchoolWorksheet {
    const char *name; // as the command line takes it, and the translation of that language
    const PaperMethod::WorksheetLayout *layout;
    const char *sign; // the multiplication sign, UTF-8

    QString Sign() const { return QString::fromUtf8(sign); }
    // What the layout writes in the shifted row's empty place; empty for nothing.
    QString ShiftMark() const;
};

// The English worksheet, as the window has always drawn it.
const SchoolWorksheet &EnglishWorksheet();

// The worksheet of a school by its name ("de", "pt_BR"); nullptr for none.
const SchoolWorksheet *FindWorksheet(const QString &name);

// Every name FindWorksheet knows, in the order a list of them shows.
QStringList WorksheetNames();

// The worksheet of the schools whose language Karvel shows ("de", "pt_BR" as
// InstallTranslations gives it; empty for English). A language without a worksheet of its own
// gets the English one.
const SchoolWorksheet &WorksheetForLanguage(const QString &language);

// Chosen on the command line, the worksheet holds whatever the language; nullptr goes back to
// following the language.
void ChooseWorksheet(const SchoolWorksheet *worksheet);

// The worksheet a window opened now draws: the one chosen, else the language's.
const SchoolWorksheet &WorksheetInForce();
