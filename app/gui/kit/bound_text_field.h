#pragma once
// A form field that edits a TextFieldController: its text follows the controller's both ways.

#include "gui/kit/app_text_field.h"

#include <QString>

class TextFieldController;
class QWidget;

// A form field named `objectName` whose text follows `field` both ways; its label is its accessible name.
AppTextField *boundTextField(TextFieldController &field, AppTextField::Options options,
                             const QString &objectName, QWidget *parent = nullptr);
