#include "features/tunzo_user/widgets/tunzo_banner_slider_widget.h"

#include "features/tunzo_user/widgets/page_dots.h"
#include "features/tunzo_user/widgets/sliding_pages.h"
#include "gui/kit/soft_shadow.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "platform/translator.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace
{

struct HomeBanner {
    const char *title;
    const char *subtitle;
    const char *tag;
    QColor from;
    QColor to;
    QColor accent;
    AppIcon icon;
};

// The texts are keys of the translation table.
const HomeBanner homeBanners[] = {
    {"⚡ Today's Chef Specials", "Explore delicious curated meals & table offers!", "SPECIAL OFFER",
     AppTheme::slate900, AppTheme::slate800, AppTheme::coral, AppIcon::restaurantMenu},
    {"🌿 Eco-Friendly Digital Receipts", "Get your bill delivered instantly on WhatsApp!", "TUNZo GREEN",
     AppTheme::emerald900, AppTheme::emerald700, AppTheme::emeraldLight, AppIcon::chat},
    {"🍹 Refreshing Drinks & Desserts", "Order directly from your table QR menu!", "FEATURED",
     AppTheme::indigo950, AppTheme::indigo800, AppTheme::indigoLight, AppIcon::loyalty},
};

constexpr int bannerShadow = 6;

class BannerPage : public QWidget
{
public:
    BannerPage(const HomeBanner &banner, QWidget *parent)
        : QWidget(parent), _banner(banner), _title(trKey(QString::fromUtf8(banner.title))),
          _subtitle(trKey(QString::fromUtf8(banner.subtitle))), _tag(trKey(QString::fromUtf8(banner.tag)))
    {
        setObjectName(QStringLiteral("homeBanner"));
        setAccessibleName(_title);
        setAccessibleDescription(_subtitle);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor &from = _banner.from;
        const QColor &accent = _banner.accent;
        const QRectF box =
            QRectF(rect()).adjusted(bannerShadow, bannerShadow - 3, -bannerShadow, -bannerShadow - 3);
        SoftShadow::paint(p, box, 16, AppTheme::withOpacity(from, 0.3), bannerShadow, 3);
        QLinearGradient fill(box.topLeft(), box.bottomRight());
        fill.setColorAt(0, from);
        fill.setColorAt(1, _banner.to);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(box, 16, 16);

        // The icon in a faint white circle at the right.
        const qreal circle = 60;
        const QRectF round(box.right() - 18 - circle, box.center().y() - circle / 2, circle, circle);
        p.setBrush(AppTheme::withOpacity(AppTheme::white, 0.12));
        p.drawEllipse(round);
        AppIcons::paint(p, _banner.icon, round.adjusted(14, 14, -14, -14), accent);

        const qreal left = box.left() + 18;
        const int room = int(round.left() - 12 - left);
        const QFont tagFont = AppTheme::font(AppTheme::textMicro, QFont::Bold);
        const QFontMetrics tagMetrics(tagFont);
        const QRectF chip(left, box.top() + 18, tagMetrics.horizontalAdvance(_tag) + 16, 20);
        p.setPen(QPen(AppTheme::withOpacity(accent, 0.4), 1));
        p.setBrush(AppTheme::withOpacity(accent, 0.2));
        p.drawRoundedRect(chip, 10, 10);
        p.setPen(accent);
        p.setFont(tagFont);
        p.drawText(chip, Qt::AlignCenter, _tag);

        const QFont titleFont = AppTheme::font(AppTheme::textTitle, QFont::Bold);
        p.setFont(titleFont);
        p.setPen(AppTheme::white);
        const QRectF title(left, chip.bottom() + 8, room, QFontMetrics(titleFont).height());
        p.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(titleFont).elidedText(_title, Qt::ElideRight, room));
        const QFont lineFont = AppTheme::font(AppTheme::textSmall);
        p.setFont(lineFont);
        p.setPen(AppTheme::withOpacity(AppTheme::white, 0.85));
        p.drawText(QRectF(left, title.bottom() + 4, room, QFontMetrics(lineFont).height()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(lineFont).elidedText(_subtitle, Qt::ElideRight, room));
    }

private:
    HomeBanner _banner;
    QString _title;
    QString _subtitle;
    QString _tag;
};

} // namespace

TunzoBannerSliderWidget::TunzoBannerSliderWidget(QWidget *parent)
    : QWidget(parent), _pages(new SlidingPages(this))
{
    setObjectName(QStringLiteral("tunzoBannerSlider"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s1, Spacing::s1, Spacing::s1, Spacing::s1);
    column->setSpacing(Spacing::s1);
    _pages->setFixedHeight(bannerHeight);
    for (const HomeBanner &banner : homeBanners)
        _pages->addPage(new BannerPage(banner, _pages));
    column->addWidget(_pages);
    _dots = new PageDots(int(std::size(homeBanners)),
                         {.current = QSize(20, 6),
                          .other = QSize(6, 6),
                          .currentColour = AppTheme::primary,
                          .otherColour = AppTheme::lightGrey,
                          .spacing = 6},
                         this);
    column->addWidget(_dots, 0, Qt::AlignHCenter);
    connect(_pages, &SlidingPages::currentIndexChanged, _dots, &PageDots::setCurrent);
    _pages->autoAdvance(std::chrono::seconds(4), 600, QEasingCurve::InOutCubic);
}
