#pragma once
// The colours the analytics cards and charts share, beyond the app theme's.

#include <QColor>

namespace AnalyticsPalette
{

inline const QColor kAmber = QColor::fromRgba(0xFFF59E0B);
inline const QColor kDark = QColor::fromRgba(0xFF1E293B);
inline const QColor kGreen = QColor::fromRgba(0xFF059669);
inline const QColor kGrey = QColor::fromRgba(0xFF94A3B8);
inline const QColor kGreyLabel = QColor::fromRgba(0xFF9CA3AF);
inline const QColor kIndigo = QColor::fromRgba(0xFF6366F1);
inline const QColor kIndigoLight = QColor::fromRgba(0xFF818CF8);
inline const QColor kSlate = QColor::fromRgba(0xFF64748B);
inline const QColor kSlateDark = QColor::fromRgba(0xFF475569);
inline const QColor kViolet = QColor::fromRgba(0xFF8B5CF6);

} // namespace AnalyticsPalette
