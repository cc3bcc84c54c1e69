#pragma once
// Pieces shared by the dialogs: the round icon badge and the styled push buttons.

#include "gui/theme/app_icons.h"

#include <QColor>
#include <QString>

class QWidget;
class QPushButton;

namespace DialogParts
{
// A circle tinted with `colour` holding the icon (or, when given, the emoji text) in `colour`.
QWidget *iconBadge(QWidget *parent, AppIcon icon, const QColor &colour, int size = 64);
QWidget *emojiBadge(QWidget *parent, const QString &emoji, const QColor &tint, int size = 64);
// A filled button: white bold text on `fill`, a theme colour (the style sheet's tone of it).
QPushButton *filledButton(QWidget *parent, const QString &text, const QColor &fill,
                          const QString &objectName);
// An outlined button: text and outline in the tone of `outline`; an outline in a colour no tone has (a
// light grey) is the neutral one, the theme's line colour around body text (`textColour` is that text).
QPushButton *outlinedButton(QWidget *parent, const QString &text, const QColor &outline,
                            const QColor &textColour, const QString &objectName);
} // namespace DialogParts
