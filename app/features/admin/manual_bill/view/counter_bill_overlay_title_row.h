#pragma once
// The title row of the counter's dialogs and sheets: the bold title and, at its right, a close (x) button
// that closes the overlay holding `overlay`.

#include <QString>

class QHBoxLayout;
class QWidget;

QHBoxLayout *overlayTitleRow(const QString &title, QWidget *overlay, const QString &closeButtonName);
