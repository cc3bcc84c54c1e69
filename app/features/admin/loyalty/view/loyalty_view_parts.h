#pragma once
// Small builders shared by the loyalty screens: the registered controller, a date as day/month/year, labels
// in the screens' styles and a centred spinner.

#include "core/models/date_time.h"

#include <QColor>
#include <QString>

class LoyaltyController;
class QLabel;
class QWidget;

namespace LoyaltyViewParts
{

// The registered loyalty controller; creates and registers one (not permanent) when none is.
LoyaltyController &ensureController();

// "05/03/2025": the date of the stored date-time, without a change of time zone.
QString dayMonthYear(const DateTime &time);

QLabel *label(const QString &text, int pixelSize, bool bold = false, const QColor &colour = {},
              const QString &objectName = {});

// A spinner centred in a widget of its own.
QWidget *centredSpinner(int size = 28);

} // namespace LoyaltyViewParts
