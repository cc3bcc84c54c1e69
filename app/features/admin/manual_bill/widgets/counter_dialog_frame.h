#pragma once
// The look shared by the counter bill's dialogs: a white card with corners of radius 12 at a fixed width,
// a bold title and plain text buttons.

#include "gui/theme/app_icons.h"

#include <QColor>
#include <QString>
#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace CounterDialogFrame
{
// Styles `dialog` as the card and returns its column.
QVBoxLayout *card(QWidget *dialog, int width);
QLabel *title(const QString &text, QWidget *parent);
// A flat button of `colour` text with an optional icon; `objectName` lets tests find it.
QPushButton *textButton(const QString &text, const QString &objectName, const QColor &colour,
                        std::optional<AppIcon> icon = std::nullopt, QWidget *parent = nullptr);
} // namespace CounterDialogFrame
