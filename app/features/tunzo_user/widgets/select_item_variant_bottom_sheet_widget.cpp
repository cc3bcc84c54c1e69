#include "features/tunzo_user/widgets/select_item_variant_bottom_sheet_widget.h"

#include "core/utils/number_text.h"
#include "features/tunzo_user/widgets/guest_menu_texts.h"
#include "features/tunzo_user/widgets/guest_view_parts.h"
#include "gui/kit/menu_item_picture.h"
#include "gui/kit/plain_scroll_area.h"
#include "gui/kit/pressable_accessible.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

constexpr int variantSheetThumb = 44;

// One portion: its caption and price, and the radio button; a click anywhere on the row chooses it.
class VariantRow : public QWidget
{
public:
    VariantRow(const MenuVariants &variant, bool marked, std::function<void()> choose, QWidget *parent)
        : QWidget(parent), _choose(std::move(choose))
    {
        setCursor(Qt::PointingHandCursor);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s2, Spacing::s2);
        const QString label = GuestMenuTexts::capitalised(variant.label.value_or(QString()).trimmed());
        const QString quantity =
            GuestMenuTexts::capitalised(variant.quantityDesc.value_or(QString()).trimmed());
        row->addWidget(GuestViewParts::label(label.isEmpty() ? quantity : label,
                                             AppTheme::font(AppTheme::textBody, QFont::Bold),
                                             AppTheme::nearBlack, this));
        if (!label.isEmpty() && !quantity.isEmpty())
            row->addWidget(GuestViewParts::label(QStringLiteral("/ ") + quantity,
                                                 AppTheme::font(AppTheme::textBody), AppTheme::greyText,
                                                 this));
        row->addStretch(1);
        const QString price =
            trKey(QStringLiteral("rupee")) + QLatin1Char(' ') + NumberText::whole(variant.price.value_or(0));
        row->addWidget(GuestViewParts::label(price, AppTheme::font(AppTheme::textBody, QFont::Bold),
                                             AppTheme::nearBlack, this));
        radio = new QRadioButton(this);
        radio->setObjectName(QStringLiteral("variantOption"));
        radio->setAccessibleName(GuestMenuTexts::variantCaption(variant) + QLatin1Char(' ') + price);
        radio->setChecked(marked);
        StyleRole::setTone(radio, Style::Tone::success);
        connect(radio, &QRadioButton::clicked, this, [this] { _choose(); });
        row->addWidget(radio);
    }

    QRadioButton *radio;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _choose();
    }

private:
    std::function<void()> _choose;
};

} // namespace

SelectItemVariantBottomSheetWidget::SelectItemVariantBottomSheetWidget(MenuItem item,
                                                                       std::optional<MenuVariants> current,
                                                                       QWidget *parent)
    : GuestSheetFrame(maxHeightShare, parent), _item(std::move(item)), _current(std::move(current))
{
    setObjectName(QStringLiteral("selectItemVariantSheet"));
    setAccessibleName(isChangeMode() ? QStringLiteral("Change Variant")
                                     : trKey(QStringLiteral("keyQuantity")));
    body()->setContentsMargins(Spacing::s4, Spacing::s3, Spacing::s4, Spacing::s4);
    body()->setSpacing(Spacing::s3);
    body()->addWidget(header());
    body()->addWidget(heading());
    body()->addWidget(optionList(), 1);
}

QWidget *SelectItemVariantBottomSheetWidget::header()
{
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Spacing::s2);
    auto *picture = MenuItemPicture::forGuest(_item.imageUrls.value(0), variantSheetThumb, header);
    picture->setFixedSize(variantSheetThumb, variantSheetThumb);
    picture->setCornerRadius(8);
    row->addWidget(picture);
    auto *name =
        GuestViewParts::label(GuestMenuTexts::dishName(_item),
                              AppTheme::font(AppTheme::textTitle, QFont::Bold), AppTheme::nearBlack, header);
    name->setObjectName(QStringLiteral("variantSheetDish"));
    row->addWidget(name, 1);
    auto *close = new QToolButton(header);
    close->setObjectName(QStringLiteral("variantSheetClose"));
    close->setAccessibleName(trKey(QStringLiteral("close")));
    close->setIcon(AppIcons::icon(AppIcon::close, AppTheme::greyText));
    close->setIconSize(QSize(22, 22));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, [this] { GuestSheetFrame::close(); });
    row->addWidget(close);
    return header;
}

QWidget *SelectItemVariantBottomSheetWidget::heading()
{
    auto *box = new QWidget(this);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::hair);
    // Only "Quantity" has an entry in the translation table; the other lines show as written.
    auto *title = GuestViewParts::label(
        isChangeMode() ? QStringLiteral("Change Variant") : trKey(QStringLiteral("keyQuantity")),
        AppTheme::font(AppTheme::textTitle, QFont::Bold), AppTheme::nearBlack, box);
    title->setObjectName(QStringLiteral("variantSheetTitle"));
    column->addWidget(title);
    auto *line = GuestViewParts::label(isChangeMode() ? QStringLiteral("Select A Different Variant")
                                                      : QStringLiteral("Select Any 1"),
                                       AppTheme::font(AppTheme::textSmall), AppTheme::greyText, box);
    line->setObjectName(QStringLiteral("variantSheetSubtitle"));
    column->addWidget(line);
    return box;
}

QWidget *SelectItemVariantBottomSheetWidget::optionList()
{
    auto *list = new QFrame(this);
    list->setObjectName(QStringLiteral("variantOptions"));
    StyleRole::set(list, Style::Role::card);
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, Spacing::s1, 0, Spacing::s1);
    rows->setSpacing(0);
    auto *group = new QButtonGroup(list);
    for (int i = 0; i < _item.variants.size(); ++i) {
        const MenuVariants &variant = _item.variants.at(i);
        auto *row = new VariantRow(
            variant, _current && *_current == variant, [this, i] { onVariantSelected(i); }, list);
        group->addButton(row->radio);
        rows->addWidget(row);
    }
    QScrollArea *scroll = plainScrollArea(list);
    scroll->setObjectName(QStringLiteral("variantOptionsScroll"));
    StyleRole::set(scroll, Style::Role::bare);
    return scroll;
}

void SelectItemVariantBottomSheetWidget::onVariantSelected(int index)
{
    GuestSheetFrame::close(index);
}

QCoro::Task<std::optional<MenuVariants>>
SelectItemVariantBottomSheetWidget::choose(MenuItem item, std::optional<MenuVariants> current)
{
    DialogOptions options;
    options.name = QStringLiteral("selectItemVariantSheet");
    QCoro::Task<QVariant> sheet = Navigator::instance().bottomSheet(
        [item, current] { return new SelectItemVariantBottomSheetWidget(item, current); }, options);
    const QVariant chosen = co_await std::move(sheet);
    bool isIndex = false;
    const int index = chosen.toInt(&isIndex);
    if (!chosen.isValid() || !isIndex || index < 0 || index >= item.variants.size())
        co_return std::nullopt;
    co_return item.variants.at(index);
}
