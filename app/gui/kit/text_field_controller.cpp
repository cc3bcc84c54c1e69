#include "gui/kit/text_field_controller.h"

#include <QLineEdit>

void TextFieldController::setText(const QString &text)
{
    if (_text == text)
        return;
    _text = text;
    Q_EMIT textChanged(_text);
}

void TextFieldController::bind(QLineEdit *edit)
{
    edit->setText(_text);
    // QLineEdit announces textEdited before textChanged, and textChanged carries the text as it was before
    // the field's input rules rewrote it in their textEdited handler: read the edit's current text instead.
    connect(edit, &QLineEdit::textChanged, this, [this, edit] { setText(edit->text()); });
    connect(this, &TextFieldController::textChanged, edit, [edit](const QString &text) {
        if (edit->text() != text)
            edit->setText(text);
    });
}
