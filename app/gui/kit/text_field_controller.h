#pragma once
// The text of one form field, held by a controller so that it outlives the page that edits it. A view binds
// its line edit to it in both directions.

#include <QObject>
#include <QString>

class QLineEdit;

class TextFieldController : public QObject
{
    Q_OBJECT
public:
    explicit TextFieldController(QObject *parent = nullptr) : QObject(parent) {}

    QString text() const { return _text; }
    QString trimmed() const { return _text.trimmed(); }
    void setText(const QString &text);
    void clear() { setText(QString()); }

    // Keeps `edit` and this text equal for as long as both live; the edit takes the current text first.
    void bind(QLineEdit *edit);

Q_SIGNALS:
    void textChanged(const QString &text);

private:
    QString _text;
};
