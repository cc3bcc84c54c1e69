#pragma once
// Colours of the customer screens that the shared theme does not hold.

#include <QColor>

namespace GuestColours
{

inline const QColor preparationBadge = QColor::fromRgba(0xFFCE3A1E);
inline const QColor brandDeep = QColor::fromRgba(0xFF004B5F);
inline const QColor upiTeal = QColor::fromRgba(0xFF0F766E);
inline const QColor upiChip = QColor::fromRgba(0xFFE6FFFA);
inline const QColor upiChipBorder = QColor::fromRgba(0xFF99F6E4);
inline const QColor categoryIdle = QColor::fromRgba(0xFFF1F5F9);
inline const QColor assistFrom = QColor::fromRgba(0xFF1E88E5);
inline const QColor assistTo = QColor::fromRgba(0xFF1565C0);

} // namespace GuestColours
