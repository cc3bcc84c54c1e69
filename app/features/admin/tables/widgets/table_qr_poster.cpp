#include "features/admin/tables/widgets/table_qr_poster.h"

#include "app_services/qr_code_image.h"
#include "core/utils/string_extensions.h"
#include "gen/assets.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace
{

QLabel *whiteText(const QString &text, int pixelSize, QFont::Weight weight, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(AppTheme::font(pixelSize, weight));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    StyleRole::set(label, Style::Role::onPrimary);
    return label;
}

// The logo in a white circle with a white ring: the restaurant's, covering the circle, or the built-in one.
QPixmap roundLogo(int diameter, const QImage &logo)
{
    QPixmap out(diameter, diameter);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(out.rect());
    QPainterPath clip;
    clip.addEllipse(QRectF(3, 3, diameter - 6, diameter - 6));
    painter.setClipPath(clip);
    const QRectF inner(3, 3, diameter - 6, diameter - 6);
    if (logo.isNull()) {
        painter.drawPixmap(inner.toRect(), Assets::icons::qrLogo.pixmap(inner.size().toSize()));
        return out;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF covered = QSizeF(logo.size()).scaled(inner.size(), Qt::KeepAspectRatioByExpanding);
    painter.drawImage(QRectF(inner.center() - QPointF(covered.width(), covered.height()) / 2, covered), logo);
    return out;
}

} // namespace

TableQrPoster::TableQrPoster(Variant variant, QWidget *parent)
    : QWidget(parent), _variant(variant), _logo(new QLabel(this)),
      _name(whiteText({}, variant == Variant::desktop ? 20 : 18, QFont::DemiBold, this)),
      _table(whiteText({}, variant == Variant::desktop ? 18 : 16, QFont::Bold, this)), _qr(new QLabel(this)),
      _credit(new QLabel(this))
{
    setObjectName(QStringLiteral("tableQrPoster"));
    setFixedWidth(kWidth);
    const bool desktop = variant == Variant::desktop;
    const int small = desktop ? 14 : 12;
    _logo->setObjectName(QStringLiteral("qrPosterLogo"));
    setLogo(QImage());
    _logo->setAlignment(Qt::AlignCenter);
    _name->setObjectName(QStringLiteral("qrPosterRestaurant"));
    _table->setObjectName(QStringLiteral("qrPosterTable"));
    StyleRole::set(_table, Style::Role::glass);
    _table->setMaximumWidth(desktop ? 280 : 260);
    _qr->setObjectName(QStringLiteral("qrPosterCode"));
    _qr->setFixedSize(qrSide() + 16, qrSide() + 16);
    _logo->setFixedSize(logoDiameter(), logoDiameter());
    _qr->setAlignment(Qt::AlignCenter);
    StyleRole::set(_qr, Style::Role::qrFrame);
    _credit->setObjectName(QStringLiteral("qrPosterCredit"));
    _credit->setFont(AppTheme::font(small, QFont::Bold));
    _credit->setAlignment(Qt::AlignCenter);
    StyleRole::setTone(_credit, Style::Tone::black);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s6, Spacing::s6, Spacing::s6, Spacing::s6);
    column->setSpacing(0);
    column->addWidget(_logo, 0, Qt::AlignHCenter);
    column->addSpacing(Spacing::s2);
    column->addWidget(_name);
    column->addSpacing(Spacing::s2);
    column->addWidget(_table, 0, Qt::AlignHCenter);
    column->addSpacing(Spacing::s3);
    column->addWidget(_qr, 0, Qt::AlignHCenter);
    column->addSpacing(Spacing::s3);
    column->addWidget(
        whiteText(trKey(QStringLiteral("scanToOrder")), AppTheme::textLarge, QFont::Bold, this));
    column->addWidget(whiteText(trKey(QStringLiteral("scanQrSelectItems")), small, QFont::Normal, this));
    column->addSpacing(Spacing::s5);
    column->addWidget(_credit);
}

void TableQrPoster::setContent(const Content &content)
{
    _name->setText(content.restaurantName.isEmpty() ? trKey(QStringLiteral("restaurant"))
                                                    : StringExtensions::toTitleCase(content.restaurantName));
    _table->setText(content.tableNumber.isEmpty() ? trKey(QStringLiteral("table")) : content.tableNumber);
    _qr->setPixmap(QPixmap::fromImage(QrCodeImage::render(content.qrData, qrSide(), 10)));
    _credit->setText(trKey(content.creditLine));
    setGradient(content.gradient);
    // The poster is as tall as its content: a capture never squeezes the code.
    setFixedHeight(layout()->heightForWidth(kWidth) > 0 ? layout()->heightForWidth(kWidth)
                                                        : layout()->sizeHint().height());
}

void TableQrPoster::setLogo(const QImage &logo)
{
    _logo->setPixmap(roundLogo(logoDiameter(), logo));
}

void TableQrPoster::setGradient(const QList<QColor> &gradient)
{
    _gradient = gradient;
    update();
}

void TableQrPoster::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, height());
    const int stops = static_cast<int>(_gradient.size());
    for (int i = 0; i < stops; ++i)
        fill.setColorAt(stops == 1 ? 0 : double(i) / (stops - 1), _gradient.at(i));
    painter.setPen(Qt::NoPen);
    painter.setBrush(stops ? QBrush(fill) : QBrush(AppTheme::primary));
    painter.drawRoundedRect(rect(), 24, 24);
}
