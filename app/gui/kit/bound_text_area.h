#pragma once
// A form field of several lines that edits a TextFieldController: the caption (with an optional required
// star) above an outlined box holding an optional icon and the text, `lines` lines high; the text follows
// the controller both ways. The profile form's address uses it.
//
//   auto *address = boundTextArea(controller.addressCtrl,
//                                 {.label = "Address", .hint = "Enter Restaurant Address", .lines = 2},
//                                 QStringLiteral("addressField"));

#include "gui/theme/app_icons.h"

#include <QString>
#include <optional>

class TextFieldController;
class QWidget;

struct TextAreaOptions {
    QString label;
    bool isRequired = false;
    QString hint;
    std::optional<AppIcon> prefixIcon;
    int lines = 2;
};

// The field is named `objectName` and its editor `objectName` + "Edit"; the label is the editor's
// accessible name.
QWidget *boundTextArea(TextFieldController &field, const TextAreaOptions &options, const QString &objectName,
                       QWidget *parent = nullptr);
