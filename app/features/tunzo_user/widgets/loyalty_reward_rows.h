#pragma once
// The small pieces of the guest's loyalty views: a reward row (an 18-pixel icon and a 12-point semibold text,
// both in the row's colour) and a note (the same pair on a box tinted with the colour).

#include <QColor>
#include <QString>

class QWidget;

namespace LoyaltyRewardRows
{
// `icon` is an 18-pixel icon widget in `colour`; it becomes the row's child.
QWidget *rewardRow(QWidget *icon, const QColor &colour, const QString &text, QWidget *parent);
QWidget *note(QWidget *icon, const QColor &colour, const QString &text, QWidget *parent);
// A label in a text size and weight, in `colour`.
QWidget *text(const QString &text, int size, int weight, const QColor &colour, QWidget *parent);
} // namespace LoyaltyRewardRows
