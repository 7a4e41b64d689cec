#pragma once

// Does every text the window shows have room? Measured with each control's own font metrics
// against the control's own rectangle, in whichever display is on (worksheet or panel), so it
// holds for any font size and any language.

#include "karvelf1.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

// The desktops' own sans-serif faces the window is checked in: the one it is designed in first,
// then Liberation's two, KDE Plasma's, GNOME's and the one ghostscript brings.
inline const QStringList kDesktopFaces{
    QStringLiteral("DejaVu Sans"),     QStringLiteral("Liberation Sans"),
    QStringLiteral("Liberation Mono"), QStringLiteral("Noto Sans"),
    QStringLiteral("Cantarell"),       QStringLiteral("Nimbus Sans")};

namespace fit {

inline QString Name(const QWidget *w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

inline QString Rect(const QRect &r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

inline void CheckSize(QStringList &problems, const QWidget *w, const QString &text,
                      const QSize &needed, const QRect &room) {
    if (needed.width() > room.width() || needed.height() > room.height())
        problems << QStringLiteral("%1: \"%2\" needs %3x%4 but has %5x%6")
                        .arg(Name(w), text)
                        .arg(needed.width())
                        .arg(needed.height())
                        .arg(room.width())
                        .arg(room.height());
}

// The rectangle a line edit draws its text in: inside the style's frame, less the two pixels
// across and one down that QLineEdit keeps free.
inline QRect EditTextRoom(const QLineEdit *e) {
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    opt.lineWidth =
        e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    const QMargins m = e->textMargins();
    return r.marginsRemoved(m).adjusted(2, 1, -2, -1);
}

inline QRect ButtonTextRoom(const QPushButton *b) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.rect = b->rect();
    opt.text = b->text();
    return b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
}

// The memo's lines that hold text, as rectangles in the client area.
inline QList<QRect> MemoTextLines(const TMemo *memo) {
    QList<QRect> lines;
    const QWidget *client = memo->parentWidget();
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
        if (b.text().trimmed().isEmpty())
            continue;
        QTextCursor c(b);
        const QRect first = memo->cursorRect(c);
        c.movePosition(QTextCursor::EndOfBlock);
        const QRect last = memo->cursorRect(c);
        const QPoint topLeft = memo->viewport()->mapTo(client, QPoint(0, first.top()));
        const QPoint bottom = memo->viewport()->mapTo(client, QPoint(0, last.bottom()));
        lines << QRect(topLeft, QPoint(topLeft.x() + memo->viewport()->width() - 1, bottom.y()));
    }
    return lines;
}

// Where a wrapped label breaks its text: the lines its words fall into at the label's width,
// laid out as the label lays them out. A break may only fall at a space between words: never
// beside a sign of an equation ("4 × 7 / = 28").
inline QStringList EquationBreaks(const QLabel *label, const QRect &room) {
    static const QString signs = QStringLiteral("×·+=−");
    QStringList problems;
    const QString text = label->text();
    QTextLayout layout(text, label->font());
    QTextOption option(label->alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<int> starts;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        starts << line.textStart();
    }
    layout.endLayout();
    for (int i = 1; i < starts.size(); ++i) {
        const QString before = text.left(starts[i]).trimmed(), after = text.mid(starts[i]);
        if ((!before.isEmpty() && signs.contains(before.back())) ||
            (!after.isEmpty() && signs.contains(after.front())))
            problems << QStringLiteral("%1: \"%2\" breaks inside an equation at \"%3 / %4\"")
                            .arg(Name(label), text, before.right(12), after.left(12));
    }
    return problems;
}

} // namespace fit

// One line per text that does not fit its control, per text control cut by the window's edge
// or covered by another, and per menu item the bar cannot show; empty when all is well. The
// open panel's memo may hide the worksheet's controls whole, and its button may lie over the
// memo's blank lines, as the layout puts them.
inline QStringList TextFitProblems(TKarvelf1 &w) {
    using namespace fit;
    QStringList problems;
    QWidget *client = w.centralWidget();

    QList<QWidget *> texts;
    for (QWidget *c : client->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!c->isVisible())
            continue;
        if (auto *label = qobject_cast<QLabel *>(c)) {
            if (label->text().isEmpty())
                continue;
            const QFontMetrics fm(label->font());
            const QRect room = label->contentsRect().marginsRemoved(
                QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
            // A wrapped label breaks its text at its own width and must hold every line.
            const QSize needed =
                label->wordWrap()
                    ? fm.boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                      int(label->alignment()) | Qt::TextWordWrap, label->text())
                          .size()
                    : fm.size(Qt::TextSingleLine, label->text());
            CheckSize(problems, label, label->text(), needed, room);
            if (label->wordWrap())
                problems << EquationBreaks(label, room);
        } else if (auto *edit = qobject_cast<QLineEdit *>(c)) {
            // A box shows one digit: the widest of them must fit, typed or not.
            const QFontMetrics fm(edit->font());
            QString widest = QStringLiteral("0");
            for (char d = '1'; d <= '9'; ++d)
                if (fm.horizontalAdvance(QChar(d)) > fm.horizontalAdvance(widest))
                    widest = QChar(d);
            CheckSize(problems, edit, widest, fm.size(Qt::TextSingleLine, widest),
                      EditTextRoom(edit));
        } else if (auto *button = qobject_cast<QPushButton *>(c)) {
            CheckSize(problems, button, button->text(),
                      QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text()),
                      ButtonTextRoom(button));
        } else if (auto *memo = qobject_cast<TMemo *>(c)) {
            // The memo has no scroll bars: text below its bottom could never be read.
            QTextCursor end(memo->document());
            end.movePosition(QTextCursor::End);
            const int bottom = memo->cursorRect(end).bottom();
            if (bottom >= memo->viewport()->height())
                problems << QStringLiteral("Memo1: its text runs to %1 but it shows %2")
                                .arg(bottom + 1)
                                .arg(memo->viewport()->height());
        } else {
            continue; // panels: no text
        }
        texts << c;
        if (!client->rect().contains(c->geometry()))
            problems << QStringLiteral("%1 at %2 is cut by the window's edge (client area %3)")
                            .arg(Name(c), Rect(c->geometry()), Rect(client->rect()));
    }

    // The memo once it is built: the panel builds it when it first opens.
    TMemo *memo = w.Memo1.Built() ? w.Memo1.get() : nullptr;
    for (int i = 0; i < texts.size(); ++i) {
        for (int j = i + 1; j < texts.size(); ++j) {
            QWidget *a = texts[i], *b = texts[j];
            if (!a->geometry().intersects(b->geometry()))
                continue;
            if (a == memo || b == memo) {
                QWidget *other = a == memo ? b : a;
                if (other == w.buCloseAbout) {
                    for (const QRect &line : MemoTextLines(memo))
                        if (line.intersects(other->geometry()))
                            problems << QStringLiteral("buCloseAbout covers the memo's text at %1")
                                            .arg(Rect(line));
                    continue;
                }
                if (memo->geometry().contains(other->geometry()))
                    continue; // hidden whole by the open panel
            }
            problems << QStringLiteral("%1 at %2 overlaps %3 at %4")
                            .arg(Name(a), Rect(a->geometry()), Name(b), Rect(b->geometry()));
        }
    }

    // The menu: every item inside the bar, none behind the overflow button.
    QMenuBar *bar = w.MainMenu1;
    for (QAction *item : bar->actions()) {
        const QRect g = bar->actionGeometry(item);
        if (g.isEmpty() || !bar->rect().contains(g))
            problems << QStringLiteral("menu item \"%1\" at %2 is not inside the bar %3")
                            .arg(item->text(), Rect(g), Rect(bar->rect()));
        else if (QFontMetrics(bar->font()).height() > g.height())
            problems << QStringLiteral("menu item \"%1\" is %2 high, lower than its text")
                            .arg(item->text())
                            .arg(g.height());
    }
    for (auto *extension : bar->findChildren<QToolButton *>())
        if (extension->isVisible())
            problems << QStringLiteral("the menu's overflow button is showing");
    return problems;
}

// The application's font at another point size, and in another face if one is given, for the
// life of a test, as a desktop sets it.
class ApplicationFontSize {
public:
    explicit ApplicationFontSize(qreal points, const QString &face = QString())
        : m_saved(QApplication::font()) {
        QFont f = m_saved;
        f.setPointSizeF(points);
        if (!face.isEmpty())
            f.setFamilies({face});
        QApplication::setFont(f);
    }
    ~ApplicationFontSize() { QApplication::setFont(m_saved); }
    ApplicationFontSize(const ApplicationFontSize &) = delete;
    ApplicationFontSize &operator=(const ApplicationFontSize &) = delete;

private:
    QFont m_saved;
};
