#pragma once
// The WhatsApp logo (assets/svg/whatsapp.svg) in one colour for the bill buttons: the bubble in `colour`
// with the handset cut out of it, so the button's own fill shows through the handset as in the brand's
// one-colour logo, on a light tint and on a solid fill alike. Without the SVG module the pixmap is empty
// (transparent).
//
//   button->setIcon(QIcon(WhatsAppLogo::pixmap(18, AppTheme::whatsAppTeal, devicePixelRatioF())));

#include <QColor>
#include <QPixmap>

namespace WhatsAppLogo
{

QPixmap pixmap(int size, const QColor &colour, qreal devicePixelRatio = 1.0);

} // namespace WhatsAppLogo
