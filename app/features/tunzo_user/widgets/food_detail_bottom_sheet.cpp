#include "features/tunzo_user/widgets/food_detail_bottom_sheet.h"

#include "features/tunzo_user/controller/guest_cart.h"
#include "features/tunzo_user/widgets/add_item_button_widget.h"
#include "features/tunzo_user/widgets/guest_menu_texts.h"
#include "features/tunzo_user/widgets/guest_view_parts.h"
#include "features/tunzo_user/widgets/page_dots.h"
#include "features/tunzo_user/widgets/sliding_pages.h"
#include "gui/kit/menu_item_picture.h"
#include "gui/kit/plain_scroll_area.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

constexpr int detailThumb = 50;

// A white cross in a dark translucent circle.
class SheetCloseButton : public QToolButton
{
public:
    explicit SheetCloseButton(QWidget *parent) : QToolButton(parent)
    {
        setObjectName(QStringLiteral("foodDetailClose"));
        setAccessibleName(trKey(QStringLiteral("close")));
        setCursor(Qt::PointingHandCursor);
        setFixedSize(32, 32);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(AppTheme::withOpacity(AppTheme::black, 0.45));
        p.drawEllipse(rect());
        AppIcons::paint(p, AppIcon::close, QRectF(rect()).adjusted(7, 7, -7, -7), AppTheme::white);
    }
};

// A part of the sheet under its bold heading; `column` receives the part's layout.
QWidget *detailSection(const QString &heading, QVBoxLayout *&column)
{
    auto *box = new QWidget;
    column = new QVBoxLayout(box);
    column->setContentsMargins(0, Spacing::s1, 0, 0);
    column->setSpacing(Spacing::s1);
    column->addWidget(GuestViewParts::label(heading, AppTheme::font(AppTheme::textTitle, QFont::Bold),
                                            AppTheme::nearBlack, box));
    return box;
}

int sliderAreaHeight()
{
    const QWidget *window = Navigator::instance().root();
    return window ? std::max(120, int(window->height() * FoodDetailBottomSheet::pictureHeightShare)) : 180;
}

} // namespace

FoodImageSlider::FoodImageSlider(const QList<QString> &imageUrls, std::function<void()> onClose,
                                 QWidget *parent)
    : QWidget(parent), _pages(new SlidingPages(this))
{
    setObjectName(QStringLiteral("foodImageSlider"));
    setFixedHeight(sliderAreaHeight());
    const QList<QString> entries = imageUrls.isEmpty() ? QList<QString>{QString()} : imageUrls;
    for (const QString &entry : entries) {
        auto *picture = MenuItemPicture::forGuest(entry, height(), _pages);
        picture->setCornerRadius(0);
        _pages->addPage(picture);
    }
    if (!imageUrls.isEmpty()) {
        auto *dots = new PageDots(int(entries.size()),
                                  {.current = QSize(15, 13),
                                   .other = QSize(8, 8),
                                   .currentColour = AppTheme::blue,
                                   .otherColour = AppTheme::white,
                                   .spacing = 4},
                                  this);
        connect(_pages, &SlidingPages::currentIndexChanged, dots, &PageDots::setCurrent);
        _dots = dots;
        _pages->autoAdvance(std::chrono::seconds(3), 500, QEasingCurve::InOutQuad);
    }
    _close = new SheetCloseButton(this);
    connect(static_cast<QToolButton *>(_close), &QToolButton::clicked, this, std::move(onClose));
}

void FoodImageSlider::resizeEvent(QResizeEvent *)
{
    // Rounded top corners, as the sheet's.
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, width(), height() + AppTheme::cardRadius), AppTheme::cardRadius,
                           AppTheme::cardRadius);
    setMask(QRegion(outline.toFillPolygon().toPolygon()));
    _pages->setGeometry(rect());
    if (_dots)
        _dots->move(width() - 15 - _dots->width(), height() - 8 - _dots->height());
    _close->move(width() - 14 - _close->width(), 14);
    _close->raise();
}

FoodDetailBottomSheet::FoodDetailBottomSheet(MenuItem item, GuestCart *cart, QWidget *parent)
    : GuestSheetFrame(maxHeightShare, parent), _item(std::move(item)), _cart(cart)
{
    setObjectName(QStringLiteral("foodDetailSheet"));
    setAccessibleName(GuestMenuTexts::dishName(_item));
    body()->addWidget(foodImageArea());
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(Spacing::s4, Spacing::s3, Spacing::s4, Spacing::s4);
    column->setSpacing(Spacing::s2);
    column->addWidget(headerRow());
    auto *divider = new QFrame(content);
    divider->setFrameShape(QFrame::HLine);
    StyleRole::set(divider, Style::Role::divider);
    column->addWidget(divider);
    column->addWidget(preparationTime());
    if (!_item.variants.isEmpty())
        column->addWidget(menuVariants());
    if (!_item.description.value_or(QString()).isEmpty())
        column->addWidget(menuDescription());
    column->addStretch(1);
    QScrollArea *scroll = plainScrollArea(content);
    StyleRole::set(scroll, Style::Role::bare);
    body()->addWidget(scroll, 1);
}

void FoodDetailBottomSheet::open(const MenuItem &item, GuestCart *cart)
{
    DialogOptions options;
    options.name = QStringLiteral("foodDetailSheet");
    Navigator::instance().openBottomSheet(
        [item, held = QPointer<GuestCart>(cart)] { return new FoodDetailBottomSheet(item, held); }, options);
}

QWidget *FoodDetailBottomSheet::foodImageArea()
{
    return new FoodImageSlider(
        _item.imageUrls, [this] { close(); }, this);
}

QWidget *FoodDetailBottomSheet::headerRow()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::s3);
    auto *thumb = MenuItemPicture::forGuest(_item.imageUrls.value(0), detailThumb, row);
    thumb->setFixedSize(detailThumb, detailThumb);
    thumb->setCornerRadius(8);
    layout->addWidget(thumb);
    auto *name =
        GuestViewParts::label(_item.name.value_or(QString()),
                              AppTheme::font(AppTheme::textTitle, QFont::Bold), AppTheme::nearBlack, row);
    name->setObjectName(QStringLiteral("foodDetailName"));
    name->setWordWrap(true);
    layout->addWidget(name, 1);
    layout->addWidget(new AddItemButtonWidget(_item, _cart, {}, row));
    return row;
}

QWidget *FoodDetailBottomSheet::preparationTime()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::s1);
    auto *icon = new QLabel(row);
    icon->setPixmap(AppIcons::pixmap(AppIcon::schedule, AppTheme::orange, 18, devicePixelRatioF()));
    layout->addWidget(icon);
    const QString text = trKey(QStringLiteral("preparedIn")) + QLatin1Char(' ') +
                         QString::number(GuestMenuTexts::preparationMinutes(_item)) + QLatin1Char(' ') +
                         trKey(QStringLiteral("min"));
    auto *label = GuestViewParts::label(text, AppTheme::font(AppTheme::textBody, QFont::DemiBold),
                                        AppTheme::orange, row);
    label->setObjectName(QStringLiteral("foodDetailPreparation"));
    layout->addWidget(label);
    layout->addStretch(1);
    return row;
}

QWidget *FoodDetailBottomSheet::menuVariants()
{
    QVBoxLayout *column = nullptr;
    QWidget *box = detailSection(trKey(QStringLiteral("variants")), column);
    for (const MenuVariants &variant : _item.variants) {
        auto *row = new QHBoxLayout;
        const QString label = GuestMenuTexts::capitalised(variant.label.value_or(QString()));
        const QString quantity = GuestMenuTexts::capitalised(variant.quantityDesc.value_or(QString()));
        if (!label.isEmpty())
            row->addWidget(GuestViewParts::label(label, AppTheme::font(AppTheme::textBody, QFont::DemiBold),
                                                 AppTheme::nearBlack, box));
        if (!label.isEmpty() && !quantity.isEmpty())
            row->addWidget(GuestViewParts::label(QStringLiteral("/ ") + quantity,
                                                 AppTheme::font(AppTheme::textBody), AppTheme::greyText,
                                                 box));
        row->addStretch(1);
        auto *price =
            GuestViewParts::label(GuestMenuTexts::wholePrice(variant),
                                  AppTheme::font(AppTheme::textBody, QFont::Bold), AppTheme::nearBlack, box);
        price->setObjectName(QStringLiteral("foodDetailVariantPrice"));
        row->addWidget(price);
        column->addLayout(row);
    }
    return box;
}

QWidget *FoodDetailBottomSheet::menuDescription()
{
    QVBoxLayout *column = nullptr;
    QWidget *box = detailSection(trKey(QStringLiteral("description")), column);
    auto *text = GuestViewParts::label(_item.description.value_or(QString()),
                                       AppTheme::font(AppTheme::textBody), AppTheme::greyText, box);
    text->setObjectName(QStringLiteral("foodDetailDescription"));
    text->setWordWrap(true);
    column->addWidget(text);
    return box;
}
