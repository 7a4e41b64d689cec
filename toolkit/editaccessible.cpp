#include "editaccessible.h"

#include "tedit.h"

#include <QAccessibleWidget>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeySequence>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

class EditAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit EditAccessible(TEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    TEdit *edit() const { return static_cast<TEdit *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return edit()->text();
        return QAccessibleWidget::text(t);
    }
    // A read-only box refuses a screen reader's edits as it refuses keys.
    void setText(QAccessible::Text t, const QString &text) override {
        if (t == QAccessible::Value) {
            if (!edit()->isReadOnly())
                edit()->setText(text);
        } else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (edit()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        s.selectableText = true;
        return s;
    }

    // The action interface: Press first, so that it is the default. Like the mouse, it reaches
    // only a box that is enabled and shows.
    bool pressable() const { return edit()->isEnabled() && edit()->isVisible(); }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &name) override {
        if (name == pressAction() && pressable())
            edit()->Press();
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override {
        if (name == pressAction())
            return {QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

    // The text interface.
    void selection(int index, int *start, int *end) const override {
        *start = *end = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = *start + int(edit()->selectedText().size());
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0)
            edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        return edit()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(edit()->text().size()); }

    // The whole text is one run with the box's font. A run of length 0 would tell a screen
    // reader there is no text at the caret, and it would not read the box's digit on focus.
    QString attributes(int offset, int *start, int *end) const override {
        const int count = characterCount();
        if (offset < 0 || offset > count) {
            *start = *end = -1;
            return {};
        }
        *start = 0;
        *end = count;
        const QFontInfo f(edit()->font());
        return QStringLiteral("font-family:\"%1\";font-size:%2pt;font-weight:%3;")
            .arg(f.family())
            .arg(f.pointSizeF())
            .arg(f.bold() ? 700 : 400);
    }

    // Where the text stands: the contents rectangle less the margins, the line aligned in it
    // as the box aligns it. Exact for text that fits the box, as a digit does.
    QRect characterRect(int offset) const override {
        const QString all = edit()->text();
        if (offset < 0 || offset >= all.size())
            return {};
        const QFontMetrics fm(edit()->font());
        const QRect line = textLine(fm);
        const int x = line.left() + fm.horizontalAdvance(all.left(offset));
        const QRect r(x, line.top(), fm.horizontalAdvance(all.at(offset)), line.height());
        return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint &point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { edit()->setCursorPosition(start); }

    // The editable text interface.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override {
        if (edit()->isReadOnly())
            return;
        QString all = edit()->text();
        all.replace(start, end - start, text);
        edit()->setText(all);
    }

private:
    QRect textLine(const QFontMetrics &fm) const {
        QStyleOptionFrame option;
        option.initFrom(edit());
        option.rect = edit()->rect();
        option.lineWidth =
            edit()->hasFrame()
                ? edit()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit())
                : 0;
        const QRect contents = edit()
                                   ->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, edit())
                                   .marginsRemoved(edit()->textMargins());
        const QSize size(fm.horizontalAdvance(edit()->text()), fm.height());
        return QStyle::alignedRect(edit()->layoutDirection(), edit()->alignment(), size, contents);
    }
};

QAccessibleInterface *EditFactory(const QString &className, QObject *object) {
    if (className == QLatin1String("TEdit") && object && object->isWidgetType())
        return new EditAccessible(static_cast<TEdit *>(object));
    return nullptr;
}

} // namespace

void InstallEditAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(EditFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
