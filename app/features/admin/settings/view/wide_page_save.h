#pragma once
// The save button below a settings form shown as a page of its own on a desktop-width window ("Save QR &
// UPI", "Save Operating Hours"); inside the settings panel the panel header saves instead, and a narrow page
// saves from its app bar. None where the page is narrow or embedded.

#include <QString>
#include <qcorotask.h>

class AdminProfileController;
class QWidget;

namespace WidePageSave
{

// The button that runs `action` of the settings controller, or null when `embedded` or the window is narrow.
QWidget *button(bool embedded, const QString &textKey, const QString &objectName,
                QCoro::Task<void> (AdminProfileController::*action)());

} // namespace WidePageSave
