#pragma once

#include <QPlainTextEdit>

// A read-only block of text that wraps at its width and shows no scroll bars.
class TMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMemo(QWidget *parent = nullptr);

    void LinesAdd(const QString &line);
    QStringList Lines() const;
};
