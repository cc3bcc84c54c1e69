/*
 * Keeps a text and a line edit equal in both directions, starting from the controller's text.
 */
#include "features/admin/auth/controller/text_field_controller.h"

#include <QLineEdit>

void TextFieldController::setText(const QString &text)
{
    // Equal text stops here; without this test, edit and controller would keep answering each
    // other's change signals.
    if (_text == text)
        return;
    _text = text;
    Q_EMIT textChanged(_text);
}

void TextFieldController::bind(QLineEdit *edit)
{
    edit->setText(_text);
    connect(edit, &QLineEdit::textChanged, this, &TextFieldController::setText);
    connect(this, &TextFieldController::textChanged, edit, [edit](const QString &text) {
        if (edit->text() != text)
            edit->setText(text);
    });
}
