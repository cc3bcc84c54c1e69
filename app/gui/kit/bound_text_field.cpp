#include "gui/kit/bound_text_field.h"

#include "gui/kit/text_field_controller.h"

#include <QLineEdit>
#include <QPointer>

AppTextField *boundTextField(TextFieldController &field, AppTextField::Options options,
                             const QString &objectName, QWidget *parent)
{
    // The field takes the edit's text once the edit's input rules have run (their onChanged), not from the
    // line edit's own change signal, which repeats the text as typed after the rules replaced it.
    QPointer<TextFieldController> held(&field);
    options.initialText = field.text();
    options.onChanged = [held](const QString &text) {
        if (held)
            held->setText(text);
    };
    const QString label = options.label;
    auto *edit = new AppTextField(std::move(options), parent);
    edit->setObjectName(objectName);
    edit->lineEdit()->setObjectName(objectName + QStringLiteral("Edit"));
    edit->lineEdit()->setAccessibleName(label);
    QObject::connect(&field, &TextFieldController::textChanged, edit, [edit](const QString &text) {
        if (edit->text() != text)
            edit->setText(text);
    });
    return edit;
}
