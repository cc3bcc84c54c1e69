#pragma once
// Colours of the guest's payment pages: the QR codes, the shared payment picture, the bill preview, the
// restaurant payment QR dialog and the payment status dialog. Beside app_theme.h so that adding one does not
// rebuild every file.

#include "gui/theme/app_theme.h"

#include <QColor>

namespace PaymentPalette
{

inline const QColor qrInk = QColor::fromRgba(0xFF0F172A); // QR modules, dark header, dark snackbar
inline const QColor tealDeep = QColor::fromRgba(0xFF004B5F);
inline const QColor amberRing = QColor::fromRgba(0xFFFFD54F);
inline const QColor dash = QColor::fromRgba(0xFFCBD5E1);
inline const QColor totalGreen = QColor::fromRgba(0xFF15803D);
inline const QColor chipGreenBackground = QColor::fromRgba(0xFFDCFCE7);
inline const QColor softGrey = QColor::fromRgba(0xFFF1F5F9);

// The shared picture's card and total pill.
inline const QColor shareTop = QColor::fromRgba(0xFF1B237D);
inline const QColor shareMiddle = QColor::fromRgba(0xFF4A4E91);
inline const QColor shareBottom = QColor::fromRgba(0xFF9EA1D4);
inline const QColor pillStart = QColor::fromRgba(0xFF3498DB);
inline const QColor pillEnd = QColor::fromRgba(0xFFE74C3C);

// The UPI box of the restaurant QR dialog.
inline const QColor upiBlue = QColor::fromRgba(0xFF2563EB);

// The UPI apps.
inline const QColor gpay = QColor::fromRgba(0xFF4285F4);
inline const QColor phonePe = QColor::fromRgba(0xFF5F259F);
inline const QColor paytm = QColor::fromRgba(0xFF00BAF2);
inline const QColor bhim = QColor::fromRgba(0xFFFF6C37);
inline const QColor upi = QColor::fromRgba(0xFF16A34A);

} // namespace PaymentPalette
