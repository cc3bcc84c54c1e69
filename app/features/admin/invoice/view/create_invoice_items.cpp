/*
 * Draws the invoice lines as a table and passes every edit to the form. The title row and the add
 * button are built once; the list between them is rebuilt from the form's order each time
 * chargesVersionChanged arrives. A tap on a row calls the form with that row's index and changes
 * nothing in the widgets, so the new figures appear through the next rebuild. Quantity and price
 * come from the form's field lists where these reach, otherwise from the order line itself.
 */
#include "features/admin/invoice/view/create_invoice_items.h"

#include "core/utils/number_text.h"
#include "core/utils/string_extensions.h"
#include "features/admin/invoice/controller/invoice_form_state.h"
#include "features/admin/invoice/view/invoice_view_parts.h"
#include "features/admin/invoice/view/menu_search_dialog.h"
#include "gui/kit/glyph_button.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// The shares of the five columns; the last one is a fixed 32 pixels.
constexpr int kShares[] = {3, 2, 3, 2};
// The remove column has a fixed width and takes no part in the shares. The other four split the
// rest 3:2:3:2, so that 500 free pixels become about 150, 100, 150 and 100.
constexpr int kRemoveWidth = 32;

// Used by the title row and by every item row, so that both have the same margins and gaps.
// Changing them for one alone would move titles and values apart.
QHBoxLayout *columnsRow(QWidget *row)
{
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
    layout->setSpacing(Spacing::s2);
    return layout;
}

// Returns a new line at each call, because a widget can stand in only one place.
QFrame *thinDivider()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    StyleRole::set(line, Style::Role::divider);
    return line;
}

// A quantity step, read by what it does to which item: the sign says nothing to a screen reader.
QToolButton *stepButton(AppIcon sign, bool filled, const QString &objectName, const QString &words)
{
    auto *button = new GlyphButton(sign, 16);
    button->setObjectName(objectName);
    button->setAccessibleName(words);
    button->setToolTip(words);
    button->setFixedSize(24, 24);
    button->setCursor(Qt::PointingHandCursor);
    StyleRole::set(button, filled ? Style::Role::solid : Style::Role::outline);
    StyleRole::setTone(button, Style::Tone::primary);
    StyleRole::setState(button, Style::State::compact);
    return button;
}

} // namespace

CreateInvoiceItems::CreateInvoiceItems(InvoiceFormState &form, QWidget *parent) : QWidget(parent), _form(form)
{
    setObjectName(QStringLiteral("createInvoiceItems"));
    auto *card = new QWidget(this);
    card->setObjectName(QStringLiteral("invoiceItemsCard"));
    // Lets a plain QWidget paint the background that the style sheet gives it.
    card->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(card, Style::Role::outline);
    StyleRole::setTone(card, Style::Tone::primary);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, Spacing::s2);
    column->setSpacing(0);
    column->addWidget(_itemsHeader());
    // The host covers the lines alone, so the title row and the add button stay in place while the
    // lines are redrawn.
    _list = new RebuildingHost([this] { return _itemsList(); });
    column->addWidget(_list);
    column->addWidget(thinDivider());
    column->addWidget(_addItemButton(), 0, Qt::AlignLeft);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
    connect(&_form, &InvoiceFormState::chargesVersionChanged, _list, &RebuildingHost::rebuild);
}

QWidget *CreateInvoiceItems::_itemsHeader()
{
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("invoiceItemsHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(header, Style::Role::cardHeader);
    auto *row = columnsRow(header);
    // One entry for each share in kShares, in the same order. The loop below runs over both arrays
    // by index, so a new column needs an entry in each, a higher loop limit and a cell in
    // _itemRow().
    const std::pair<const char *, Qt::Alignment> titles[] = {{"Menu Items", Qt::AlignLeft},
                                                             {"Variants", Qt::AlignLeft},
                                                             {"Qty", Qt::AlignHCenter},
                                                             {"Price", Qt::AlignRight}};
    for (int i = 0; i < 4; ++i) {
        auto *title = new QLabel(QString::fromUtf8(titles[i].first), header);
        title->setAlignment(titles[i].second | Qt::AlignVCenter);
        row->addWidget(title, kShares[i]);
    }
    // Holds the place of the remove button, which has no title.
    row->addSpacing(kRemoveWidth);
    return header;
}

// A missing order and an order without items show the same hint. Otherwise dividers go between
// rows only: three lines get two dividers.
QWidget *CreateInvoiceItems::_itemsList()
{
    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("invoiceItemsList"));
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const auto &order = _form.order;
    if (!order || order->items.isEmpty()) {
        auto *empty = new QLabel(QStringLiteral("No items in invoice. Tap \"+ Add Item\" below."), list);
        empty->setObjectName(QStringLiteral("noInvoiceItems"));
        empty->setAlignment(Qt::AlignCenter);
        StyleRole::set(empty, Style::Role::hint);
        empty->setContentsMargins(Spacing::s6, Spacing::s6, Spacing::s6, Spacing::s6);
        column->addWidget(empty);
        return list;
    }
    for (qsizetype i = 0; i < order->items.size(); ++i) {
        if (i > 0)
            column->addWidget(thinDivider());
        column->addWidget(_itemRow(i));
    }
    return list;
}

// The index must be valid for the order's items, as it is in the loop of _itemsList(); it is not
// checked here. The item reference serves only while the row is built, and the click handlers do
// not keep it.
QWidget *CreateInvoiceItems::_itemRow(qsizetype index)
{
    const InvoiceFormState::Item &item = _form.order->items[index];
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("invoiceItemRow%1").arg(index));
    auto *layout = columnsRow(row);

    // The linked menu item's name comes first, then the name stored on the line. With neither, the
    // name stays empty.
    QString name =
        item.menuItemId && item.menuItemId->name ? *item.menuItemId->name : item.name.value_or(QString());
    name = CustomStringCase::capitalizeFirstLetter(name);
    // The suffix becomes part of the name, so the texts of the two quantity buttons below carry it
    // as well.
    if (item.isLoyaltyReward)
        name += QStringLiteral(" (") + trKey(QStringLiteral("lyFreeReward")) + u')';
    auto *nameLabel = new QLabel(name, row);
    nameLabel->setObjectName(QStringLiteral("itemName"));
    nameLabel->setWordWrap(true);
    // Room for two lines of text and two spare pixels: a line spacing of 17 gives 36. A longer
    // name wraps further but is cut off at this height.
    nameLabel->setMaximumHeight(nameLabel->fontMetrics().lineSpacing() * 2 + 2);
    layout->addWidget(nameLabel, kShares[0]);

    const QString variant =
        item.variantLabel ? CustomStringCase::capitalizeFirstLetter(*item.variantLabel) : QStringLiteral("-");
    auto *variantLabel = new QLabel(variant, row);
    variantLabel->setObjectName(QStringLiteral("itemVariant"));
    layout->addWidget(variantLabel, kShares[1]);

    // The form keeps the quantity and price fields in lists apart from the order's items, and
    // these may be shorter. The index is therefore checked before use, and a line without a field
    // shows the order's quantity, or 1 if it has none.
    const bool hasFields = index < _form.itemQtyControllers.size();
    auto *stepper = new QWidget(row);
    auto *steps = new QHBoxLayout(stepper);
    steps->setContentsMargins(0, 0, 0, 0);
    steps->addStretch(1);
    auto *minus = stepButton(AppIcon::remove, false, QStringLiteral("decrementQty"),
                             trParams(QStringLiteral("oneLessOf"), {{QStringLiteral("item"), name}}));
    auto *quantity = new QLabel(hasFields ? _form.itemQtyControllers[index]->text()
                                          : QString::number(item.quantity.value_or(1)),
                                stepper);
    quantity->setObjectName(QStringLiteral("itemQty"));
    quantity->setAlignment(Qt::AlignCenter);
    quantity->setMinimumWidth(24);
    auto *plus = stepButton(AppIcon::add, true, QStringLiteral("incrementQty"),
                            trParams(QStringLiteral("oneMoreOf"), {{QStringLiteral("item"), name}}));
    steps->addWidget(minus);
    steps->addWidget(quantity);
    steps->addWidget(plus);
    steps->addStretch(1);
    layout->addWidget(stepper, kShares[2]);

    // Needs an entry in both field lists; if either is too short the price stored with the order
    // line is shown, or 0 without one. This is the price of one unit, not multiplied by the
    // quantity.
    const QString price = hasFields && index < _form.itemPriceControllers.size()
                              ? _form.itemPriceControllers[index]->text()
                              : NumberText::plain(item.priceAtOrderTime.value_or(0));
    auto *priceLabel = new QLabel(trKey(QStringLiteral("₹")) + price, row);
    priceLabel->setObjectName(QStringLiteral("itemPrice"));
    priceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    priceLabel->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
    layout->addWidget(priceLabel, kShares[3]);

    auto *remove = new QToolButton(row);
    remove->setObjectName(QStringLiteral("removeItem"));
    remove->setToolTip(QStringLiteral("Remove Item"));
    remove->setAccessibleName(QStringLiteral("Remove Item"));
    remove->setIcon(AppIcons::icon(AppIcon::close, AppTheme::errorRed));
    remove->setFixedWidth(kRemoveWidth);
    remove->setAutoRaise(true);
    layout->addWidget(remove);

    // The handlers capture the form and the index, nothing of the row, since an edit may lead to a
    // rebuild that replaces the row. The index is the position at build time: after a line is
    // removed, the rows below it match the order again only once the list has been rebuilt.
    InvoiceFormState *form = &_form;
    connect(minus, &QToolButton::clicked, form, [form, index] { form->decrementQty(index); });
    connect(plus, &QToolButton::clicked, form, [form, index] { form->incrementQty(index); });
    connect(remove, &QToolButton::clicked, form, [form, index] { form->removeItem(index); });
    return row;
}

// The dialog is given the form to work on and nothing it returns is read here. A line added there
// shows up when the form's signal rebuilds the list.
QWidget *CreateInvoiceItems::_addItemButton()
{
    auto *button = new QPushButton(QStringLiteral("Add Item to Invoice"));
    button->setObjectName(QStringLiteral("addItemToInvoice"));
    button->setAccessibleName(button->text());
    button->setIcon(AppIcons::icon(AppIcon::addCircle, AppTheme::primary));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    StyleRole::set(button, Style::Role::link);
    connect(button, &QPushButton::clicked, this, [form = &_form] { MenuSearchDialog::open(*form); });
    return button;
}
