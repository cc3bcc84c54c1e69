#pragma once
// The raw colour scale of the interface: every colour the theme uses, once. A name is the colour's family
// and its darkness in thousandths (1000 minus its lightness, rounded to tens), so a higher number is darker.
// Widgets take no colour from here: they take a semantic token (style_tokens.h) or an AppTheme name built on
// this scale.

#include <QRgb>

namespace Palette
{

inline constexpr QRgb amber40 = 0xFFFFFBEB;
inline constexpr QRgb amber100 = 0xFFFFF3CD;
inline constexpr QRgb amber110 = 0xFFFEF3C7;
inline constexpr QRgb amber120 = 0xFFFFF9C4;
inline constexpr QRgb amber140 = 0xFFFFEEBA;
inline constexpr QRgb amber230 = 0xFFFDE68A;
inline constexpr QRgb amber440 = 0xFFFBBF24;
inline constexpr QRgb amber490 = 0xFFFFC107;
inline constexpr QRgb amber500 = 0xFFFBBC04;
inline constexpr QRgb amber730 = 0xFF856404;

inline constexpr QRgb blue390 = 0xFF4285F4;
inline constexpr QRgb blue400 = 0xFF3B82F6;
inline constexpr QRgb blue460 = 0xFF2196F3;
inline constexpr QRgb blue470 = 0xFF2563EB;
inline constexpr QRgb blue480 = 0xFF3498DB;
inline constexpr QRgb blue490 = 0xFF1E88E5;
inline constexpr QRgb blue530 = 0xFF00AEEF;
inline constexpr QRgb blue580 = 0xFF1565C0;

inline constexpr QRgb green40 = 0xFFECFDF5;
inline constexpr QRgb green140 = 0xFFDCEDC8;
inline constexpr QRgb green480 = 0xFF34D399;
inline constexpr QRgb green510 = 0xFF4CAF50;
inline constexpr QRgb green520 = 0xFF25D366;
inline constexpr QRgb green550 = 0xFF22C55E;
inline constexpr QRgb green560 = 0xFF43A047;
inline constexpr QRgb green590 = 0xFF28A745;
inline constexpr QRgb green640 = 0xFF16A34A;
inline constexpr QRgb green660 = 0xFF2E7D32;
inline constexpr QRgb green710 = 0xFF15803D;

inline constexpr QRgb grey10 = 0xFFFFFFFF;
inline constexpr QRgb grey20 = 0xFFF8FAFF;
inline constexpr QRgb grey30 = 0xFFF8FAFC;
inline constexpr QRgb grey40 = 0xFFF7F9FC;
inline constexpr QRgb grey50 = 0xFFF5F7FB;
inline constexpr QRgb grey60 = 0xFFF4F7FB;
inline constexpr QRgb grey70 = 0xFFF5F5F5;
inline constexpr QRgb grey80 = 0xFFF1F5F9;
inline constexpr QRgb grey90 = 0xFFF1F1F1;
inline constexpr QRgb grey100 = 0xFFF0F0F0;
inline constexpr QRgb grey110 = 0xFFEEEEEE;
inline constexpr QRgb grey120 = 0xFFE5E7EB;
inline constexpr QRgb grey130 = 0xFFE6E7E6;
inline constexpr QRgb grey140 = 0xFFE0E0E0;
inline constexpr QRgb grey260 = 0xFFBDBDBD;
inline constexpr QRgb grey380 = 0xFF9E9E9E;
inline constexpr QRgb grey400 = 0xFF999999;
inline constexpr QRgb grey500 = 0xFF7F7F7F;
inline constexpr QRgb grey620 = 0xFF616161;
inline constexpr QRgb grey800 = 0xFF323232;
inline constexpr QRgb grey870 = 0xFF212121;
inline constexpr QRgb grey1000 = 0xFF000000;

inline constexpr QRgb indigo260 = 0xFF818CF8;
inline constexpr QRgb indigo330 = 0xFF6366F1;
inline constexpr QRgb indigo410 = 0xFF4F46E5;
inline constexpr QRgb indigo590 = 0xFF3730A3;
inline constexpr QRgb indigo700 = 0xFF1B237D;

inline constexpr QRgb orange50 = 0xFFFDF3E7;
inline constexpr QRgb orange150 = 0xFFFFE0B2;
inline constexpr QRgb orange390 = 0xFFFF6C37;
inline constexpr QRgb orange400 = 0xFFFF6B35;
inline constexpr QRgb orange500 = 0xFFF59E0B;
inline constexpr QRgb orange510 = 0xFFFF9800;
inline constexpr QRgb orange520 = 0xFFFF7A00;
inline constexpr QRgb orange530 = 0xFFCD7F32;
inline constexpr QRgb orange540 = 0xFFFF8A00;
inline constexpr QRgb orange550 = 0xFFFF6F00;
inline constexpr QRgb orange560 = 0xFFE65100;
inline constexpr QRgb orange570 = 0xFFD97706;
inline constexpr QRgb orange690 = 0xFF92400E;

inline constexpr QRgb pink150 = 0xFFF8BBD0;
inline constexpr QRgb pink300 = 0xFFF472B6;
inline constexpr QRgb pink400 = 0xFFEC4899;
inline constexpr QRgb pink480 = 0xFFE91E63;

inline constexpr QRgb red30 = 0xFFFEF2F2;
inline constexpr QRgb red60 = 0xFFFEE2E2;
inline constexpr QRgb red180 = 0xFFFCA5A5;
inline constexpr QRgb red400 = 0xFFEF4444;
inline constexpr QRgb red410 = 0xFFFF3B30;
inline constexpr QRgb red420 = 0xFFF44336;
inline constexpr QRgb red430 = 0xFFE74C3C;
inline constexpr QRgb red490 = 0xFFDC2626;
inline constexpr QRgb red500 = 0xFFFF0000;
inline constexpr QRgb red540 = 0xFFCE3A1E;
inline constexpr QRgb red650 = 0xFF991B1B;
inline constexpr QRgb red660 = 0xFFB00020;

inline constexpr QRgb slate30 = 0xFFEEF2FF;
inline constexpr QRgb slate40 = 0xFFEFF7F9;
inline constexpr QRgb slate50 = 0xFFEDEDF7;
inline constexpr QRgb slate60 = 0xFFEAEDF6;
inline constexpr QRgb slate70 = 0xFFE0E7FF;
inline constexpr QRgb slate80 = 0xFFE8F4F7;
inline constexpr QRgb slate110 = 0xFFDADDEC;
inline constexpr QRgb slate130 = 0xFFD3D7E8;
inline constexpr QRgb slate160 = 0xFFCBD5E1;
inline constexpr QRgb slate270 = 0xFFB0BEC5;
inline constexpr QRgb slate280 = 0xFF9EA1D4;
inline constexpr QRgb slate350 = 0xFF94A3B8;
inline constexpr QRgb slate360 = 0xFF9CA3AF;
inline constexpr QRgb slate530 = 0xFF64748B;
inline constexpr QRgb slate540 = 0xFF6B7280;
inline constexpr QRgb slate550 = 0xFF607D8B;
inline constexpr QRgb slate570 = 0xFF4A4E91;
inline constexpr QRgb slate650 = 0xFF475569;
inline constexpr QRgb slate800 = 0xFF1E1B4B;
inline constexpr QRgb slate830 = 0xFF1E293B;
inline constexpr QRgb slate890 = 0xFF0F172A;

inline constexpr QRgb teal50 = 0xFFE6FFFA;
inline constexpr QRgb teal220 = 0xFF99F6E4;
inline constexpr QRgb teal530 = 0xFF00BAF2;
inline constexpr QRgb teal580 = 0xFF00BCD4;
inline constexpr QRgb teal610 = 0xFF10B981;
inline constexpr QRgb teal690 = 0xFF128C7E;
inline constexpr QRgb teal700 = 0xFF059669;
inline constexpr QRgb teal710 = 0xFF009688;
inline constexpr QRgb teal740 = 0xFF0F766E;
inline constexpr QRgb teal760 = 0xFF047857;
inline constexpr QRgb teal770 = 0xFF016179;
inline constexpr QRgb teal810 = 0xFF004B5F;
inline constexpr QRgb teal840 = 0xFF064E3B;
inline constexpr QRgb teal850 = 0xFF003D4C;

inline constexpr QRgb violet340 = 0xFF8B5CF6;
inline constexpr QRgb violet420 = 0xFF7C3AED;
inline constexpr QRgb violet580 = 0xFF9C27B0;
inline constexpr QRgb violet620 = 0xFF5F259F;

} // namespace Palette
