#include "features/tunzo_user/widgets/prep_card.h"

#include "features/tunzo_user/widgets/guest_labels.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace
{
constexpr int prepValuePixels = 14;
constexpr int prepHighlightPixels = 16;
} // namespace

PrepCard::PrepCard(Options options, QWidget *parent)
    : QFrame(parent), _options(std::move(options)), _column(new QVBoxLayout(this))
{
    if (!_options.border.isValid())
        _options.border = AppTheme::borderGrey;
    _column->setContentsMargins(_options.padding, _options.padding, _options.padding, _options.padding);
    _column->setSpacing(Spacing::s2);
}

void PrepCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(_options.border, 1));
    painter.setBrush(_options.background);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), AppTheme::cardRadius,
                            AppTheme::cardRadius);
}

PrepPriceRow::PrepPriceRow(const QString &label, const QString &value, bool highlight, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("prepPriceRow"));
    setAccessibleName(label);
    setAccessibleDescription(value);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    const QFont::Weight weight = highlight ? QFont::DemiBold : QFont::Normal;
    row->addWidget(guestLabel(label, AppTheme::nearBlack, AppTheme::font(prepValuePixels, weight), this,
                              QStringLiteral("prepPriceLabel")),
                   1);
    row->addWidget(guestLabel(value, highlight ? AppTheme::green : AppTheme::nearBlack,
                              AppTheme::font(highlight ? prepHighlightPixels : prepValuePixels, weight), this,
                              QStringLiteral("prepPriceValue")));
}
