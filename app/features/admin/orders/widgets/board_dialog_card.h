#pragma once
// The white rounded card the board's dialogs draw on: it fills `dialog`, which itself stays transparent.

#include <QString>

class QFrame;
class QWidget;

namespace BoardDialogCard
{

// A card named `objectName` laid into `dialog`; a positive `width` fixes its width.
QFrame *make(QWidget *dialog, const QString &objectName, int width = 0);

} // namespace BoardDialogCard
