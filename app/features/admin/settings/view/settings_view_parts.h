#pragma once
// Small builders shared by the settings pages: the registered settings controller, a form field bound to one
// of its text fields, and a page frame with the narrow sub-page app bar.

#include "gui/kit/app_text_field.h"

#include <QString>
#include <functional>
#include <qcorotask.h>

class AdminProfileController;
class TextFieldController;
class QLayout;
class QWidget;

namespace SettingsViewParts
{

// The registered settings controller; creates and registers one (not permanent) when none is.
AdminProfileController &ensureProfileController();

// The action of a Save button: runs `action` on the registered settings controller while it lives.
std::function<void()> saving(QCoro::Task<void> (AdminProfileController::*action)());

// A form field named `objectName` whose text follows `field` both ways; its label is its accessible name.
AppTextField *boundField(TextFieldController &field, AppTextField::Options options, const QString &objectName,
                         QWidget *parent = nullptr);

// `body` in a scroll view inside the page frame, under the sub-page app bar titled `title`; `onSave` adds the
// bar's Save action.
QWidget *subPage(const QString &title, QWidget *body, std::function<void()> onSave = {});

// Puts `next` where `current` stands in `layout` (appends it when there is none yet) and deletes the old one
// later, so a widget whose signal started the change is not deleted under it.
void replaceIn(QLayout *layout, QWidget *&current, QWidget *next);

} // namespace SettingsViewParts
