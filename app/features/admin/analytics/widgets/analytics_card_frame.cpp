#include "features/admin/analytics/widgets/analytics_card_frame.h"

#include "features/admin/analytics/widgets/chart_parts.h"
#include "gui/kit/nine_piece_tile.h"
#include "gui/kit/shadow_surface.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace
{

constexpr int kPanelRadius = 20;
constexpr int kPanelCorner = kPanelRadius + 1; // the corner pieces: the arc and the border's half pixel

// The white panel with its border, drawn once for the smallest box with the same corners and laid out to a
// card's size as nine pieces: the antialiased rounded outline is not rasterised again on every paint of
// every card.
const NinePieceTile &panelTile(qreal pixelRatio)
{
    static NinePieceTile tile;
    if (tile.isNull() || tile.devicePixelRatio() != pixelRatio)
        tile = NinePieceTile::drawn(kPanelCorner, pixelRatio, [](QPainter &painter, int side) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(AppTheme::borderGrey, 1));
            painter.setBrush(AppTheme::white);
            painter.drawRoundedRect(QRectF(0, 0, side, side).adjusted(0.5, 0.5, -0.5, -0.5), kPanelRadius,
                                    kPanelRadius);
        });
    return tile;
}

} // namespace

AnalyticsCardFrame::AnalyticsCardFrame(const QString &name, AppIcon icon, const QColor &accent,
                                       const QString &title, const QString &caption, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(name);
    setAccessibleName(title);
    // Painted by the page's body, which has room for it around the card.
    ShadowSurface::cast(this, {kPanelRadius, AppTheme::withOpacity(AppTheme::slate900, 0.06), 12, 4});
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, Spacing::s5, 0, 0);
    column->setSpacing(0);
    _header = new QHBoxLayout;
    _header->setContentsMargins(Spacing::s5, 0, Spacing::s5, 0);
    _header->setSpacing(10);
    _header->addWidget(new IconTile(icon, accent, AppTheme::withOpacity(accent, 0.12), 32, 16, 8));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    QLabel *heading = ChartParts::text(title, 14, QFont::Bold, AppTheme::slate900);
    heading->setObjectName(QStringLiteral("cardTitle"));
    texts->addWidget(heading);
    QLabel *sub = ChartParts::text(caption, 11, QFont::Normal, AppTheme::slate400);
    sub->setObjectName(QStringLiteral("cardCaption"));
    sub->setVisible(!caption.isEmpty());
    texts->addWidget(sub);
    _header->addLayout(texts, 1);
    column->addLayout(_header);
    column->addSpacing(Spacing::s1);
    auto *divider = new QFrame;
    divider->setFixedHeight(24);
    divider->setObjectName(QStringLiteral("cardDivider"));
    column->addWidget(divider);
    _body = new QVBoxLayout;
    _body->setContentsMargins(Spacing::s5, 0, Spacing::s5, Spacing::s5);
    _body->setSpacing(0);
    column->addLayout(_body);
}

void AnalyticsCardFrame::setHeaderRight(QWidget *element)
{
    _header->addWidget(element, 0, Qt::AlignRight | Qt::AlignVCenter);
}

void AnalyticsCardFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    panelTile(devicePixelRatioF()).draw(painter, rect(), AppTheme::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // The divider: a 1-pixel line in the middle of its band.
    if (const QWidget *divider = findChild<QWidget *>(QStringLiteral("cardDivider"))) {
        const double y = divider->geometry().center().y() + 0.5;
        painter.setPen(QPen(AppTheme::slate100, 1));
        painter.drawLine(QPointF(20, y), QPointF(width() - 20, y));
    }
}
