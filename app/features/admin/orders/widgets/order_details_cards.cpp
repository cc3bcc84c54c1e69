/*
 * Turns the prepared OrderDetailsData into the cards of the order details page. Small helpers make
 * the labels, discs and framed info cards, and the public functions stack them in the column of a
 * DetailsCard created under the given parent. The cards are built once from the data and do not
 * watch it, so new data needs new cards. What can outlive a card is the record of expanded item
 * rows, which the caller passes in and the rows write back to.
 */
#include "features/admin/orders/widgets/order_details_cards.h"

#include "features/admin/orders/widgets/details_card.h"
#include "features/admin/orders/widgets/order_item_row.h"
#include "gui/kit/line_limited_label.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

// A label in the body colour, or in `tone` when one is given.
QLabel *text(const QString &value, int size, QFont::Weight weight, Style::Tone tone, const char *name,
             QWidget *parent)
{
    auto *label = new QLabel(value, parent);
    label->setObjectName(QLatin1String(name));
    // Customer names and instructions appear as typed; by default a QLabel would render text that
    // looks like HTML.
    label->setTextFormat(Qt::PlainText);
    label->setFont(AppTheme::font(size, weight));
    StyleRole::set(label, Style::Role::body);
    StyleRole::setTone(label, tone);
    return label;
}

// A round disc filled with `tone` holding a white icon.
QLabel *disc(AppIcon icon, Style::Tone tone, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // A 20-pixel icon centred in 36 pixels leaves a margin of 8 on each side.
    label->setFixedSize(36, 36);
    label->setAlignment(Qt::AlignCenter);
    StyleRole::set(label, Style::Role::disc);
    StyleRole::setTone(label, tone);
    // The pixel ratio is read from the parent when the disc is built, so the parent must not be
    // null.
    label->setPixmap(AppIcons::pixmap(icon, AppTheme::white, 20, parent->devicePixelRatioF()));
    return label;
}

// A small card of the header: a frame in `role` (and `tone`) with an optional disc at the left and a column
// of texts.
QFrame *infoFrame(const char *name, Style::Role role, QWidget *parent, Style::Tone tone = Style::Tone::none)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    StyleRole::set(frame, role);
    StyleRole::setTone(frame, tone);
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // texts() casts this layout back to QHBoxLayout, so a different layout type here would break
    // it.
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
    row->setSpacing(Spacing::s2);
    return frame;
}

constexpr Style::Role kNeutral = Style::Role::panel;

// Adds the text column to a frame made by infoFrame() and returns it for filling. Layout order is
// left to right, so a disc has to be added before this call to stand at the left. The stretch of 1
// gives the column the width the disc leaves.
QVBoxLayout *texts(QFrame *frame)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(Spacing::hair);
    static_cast<QHBoxLayout *>(frame->layout())->addLayout(column, 1);
    return column;
}

// A completed order gets the tinted green frame, a green disc and green text; any other status
// gets the neutral panel with a muted disc and uncoloured text. The check icon is the same in both
// cases, so only colour and statusText tell them apart.
QWidget *statusCard(const OrderDetailsData &shown, QWidget *parent)
{
    const Style::Tone green = Style::Tone::success;
    QFrame *frame = shown.isCompleted ? infoFrame("statusCard", Style::Role::tint, parent, green)
                                      : infoFrame("statusCard", kNeutral, parent);
    frame->layout()->addWidget(disc(AppIcon::check, shown.isCompleted ? green : Style::Tone::muted, frame));
    QVBoxLayout *column = texts(frame);
    column->addWidget(text(trKey(QStringLiteral("orderStatus")), AppTheme::textSmall, QFont::Normal,
                           Style::Tone::muted, "cardLabel", frame));
    column->addWidget(text(shown.statusText, AppTheme::textBody, QFont::Bold,
                           shown.isCompleted ? green : Style::Tone::none, "cardValue", frame));
    return frame;
}

// The customer and table cards: the title cut with an ellipsis, the whole of it as the tooltip.
QWidget *infoCard(const char *name, AppIcon icon, const QString &title, const QString &subtitle,
                  QFont::Weight titleStyle, QWidget *parent)
{
    QFrame *frame = infoFrame(name, kNeutral, parent);
    frame->layout()->addWidget(disc(icon, Style::Tone::primary, frame));
    QVBoxLayout *column = texts(frame);
    auto *titleLabel = new LineLimitedLabel(title, 1, frame);
    titleLabel->setObjectName(QStringLiteral("cardValue"));
    titleLabel->setFont(AppTheme::font(AppTheme::textBody, titleStyle));
    titleLabel->setToolTip(title);
    column->addWidget(titleLabel);
    column->addWidget(
        text(subtitle, AppTheme::textSmall, QFont::Normal, Style::Tone::muted, "cardSubtitle", frame));
    return frame;
}

// Has no disc, so the texts take the whole width of the frame. The chip knows two states, paid and
// pending, and both its word and its tone come from isPaid.
QWidget *paymentCard(const OrderDetailsData &shown, QWidget *parent)
{
    QFrame *frame = infoFrame("paymentCard", kNeutral, parent);
    QVBoxLayout *column = texts(frame);
    column->addWidget(text(trKey(QStringLiteral("paymentDetails")), AppTheme::textSmall, QFont::Normal,
                           Style::Tone::muted, "cardLabel", frame));
    auto *row = new QHBoxLayout;
    row->addWidget(
        text(shown.paymentAmount, AppTheme::textBody, QFont::Bold, Style::Tone::none, "cardValue", frame));
    QLabel *chip =
        text(trKey(shown.isPaid ? QStringLiteral("paid") : QStringLiteral("pending")), AppTheme::textSmall,
             QFont::Bold, shown.isPaid ? Style::Tone::success : Style::Tone::danger, "paymentChip", frame);
    // text() has already given the label the body role, so the chip's role has to be set after
    // that call.
    StyleRole::set(chip, Style::Role::solid);
    row->addWidget(chip);
    // Takes up the spare width, so the chip stays beside the amount instead of drifting to the far
    // edge.
    row->addStretch(1);
    column->addLayout(row);
    return frame;
}

QWidget *gstCard(const QString &gstNumber, QWidget *parent)
{
    QFrame *frame = infoFrame("gstCard", kNeutral, parent);
    QVBoxLayout *column = texts(frame);
    column->addWidget(text(trKey(QStringLiteral("gstNumberLabel")), AppTheme::textSmall, QFont::Normal,
                           Style::Tone::muted, "cardLabel", frame));
    column->addWidget(
        text(gstNumber, AppTheme::textBody, QFont::Bold, Style::Tone::none, "cardValue", frame));
    return frame;
}

// Puts the cards side by side with equal stretch. They arrive as children of the outer card and
// are moved under the row, which then owns them. The list must not contain null, since each entry
// is dereferenced.
QWidget *cardRow(const QList<QWidget *> &cards, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("infoCardRow"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::s2);
    for (QWidget *card : cards) {
        card->setParent(row);
        layout->addWidget(card, 1);
    }
    return row;
}

QLabel *cardTitle(const QString &title, QWidget *parent)
{
    return text(title, AppTheme::textTitle, QFont::Bold, Style::Tone::none, "cardTitle", parent);
}

} // namespace

namespace OrderDetailsCards
{

QWidget *headerCard(const OrderDetailsData &shown, bool mobile, QWidget *parent)
{
    auto *card = new DetailsCard(parent);
    card->setObjectName(QStringLiteral("headerCard"));
    card->column()->addWidget(
        text(shown.orderedAt, AppTheme::textBody, QFont::DemiBold, Style::Tone::neutral, "orderedAt", card));
    QWidget *status = statusCard(shown, card);
    QWidget *customer = infoCard("customerCard", AppIcon::person, shown.customerName, shown.customerMobile,
                                 QFont::Normal, card);
    QWidget *table = infoCard("tableCard", AppIcon::restaurantMenu, shown.tableTitle, shown.tableLocation,
                              QFont::Bold, card);
    QWidget *payment = paymentCard(shown, card);
    // Null stands for an order without a GST number; the code below tests it before placing the
    // card, because cardRow() accepts no null entry.
    QWidget *gst = shown.gstNumber ? gstCard(*shown.gstNumber, card) : nullptr;
    // The wide form keeps everything in one row: four cards, or five with the GST card last.
    if (!mobile) {
        QList<QWidget *> cards{status, customer, table, payment};
        if (gst)
            cards.append(gst);
        card->column()->addWidget(cardRow(cards, card));
        return card;
    }
    card->column()->addWidget(cardRow({status, table}, card));
    // The narrow form works in pairs. With a GST number the rows are status and table, payment and
    // GST, then customer alone at full width; without one they are status and table, then payment
    // and customer. The customer card is placed exactly once either way.
    card->column()->addWidget(cardRow({payment, gst ? gst : customer}, card));
    if (gst)
        card->column()->addWidget(cardRow({customer}, card));
    return card;
}

QWidget *orderItemsCard(const OrderDetailsData &shown, bool mobile, const ExpandedRows &expanded,
                        QWidget *parent)
{
    auto *card = new DetailsCard(parent);
    card->setObjectName(QStringLiteral("orderItemsCard"));
    card->column()->addWidget(cardTitle(trKey(QStringLiteral("orderItems")), card));
    auto *header = new QWidget(card);
    header->setObjectName(QStringLiteral("itemsHeader"));
    auto *grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(Spacing::s2);
    grid->addWidget(new OrderItemsTable::Header(QStringLiteral("Item"), false, false, header), 0, 0);
    grid->addWidget(new OrderItemsTable::Header(QStringLiteral("Variant"), false, false, header), 0, 1);
    grid->addWidget(new OrderItemsTable::Header(QStringLiteral("Qty"), true, false, header), 0, 2);
    grid->addWidget(new OrderItemsTable::Header(QStringLiteral("Amount"), false, true, header), 0, 3);
    // The header takes its column stretches from the row widget's own function, so the proportions
    // are defined in one place.
    OrderItemRowWidget::applyColumnStretches(grid);
    card->column()->addWidget(header);
    for (int i = 0; i < shown.lines.size(); ++i) {
        const bool open = expanded && expanded->value(i, false);
        // Captures the handle and the index by value because the row calls this after the function
        // has returned, when references to the parameter and the loop variable would be dangling.
        // With a null handle the toggle is simply not remembered.
        auto remember = [expanded, i](bool state) {
            if (expanded)
                expanded->insert(i, state);
        };
        if (mobile)
            card->column()->addWidget(new OrderItemRowWidget(shown.lines.at(i), open, remember, card));
        else
            card->column()->addWidget(new DesktopOrderItemRowWidget(shown.lines.at(i), open, remember, card));
    }
    return card;
}

QWidget *specialInstructionsCard(const QString &instructions, QWidget *parent)
{
    auto *card = new DetailsCard(parent);
    card->setObjectName(QStringLiteral("specialInstructionsCard"));
    auto *row = new QHBoxLayout;
    auto *icon = new QLabel(card);
    icon->setPixmap(AppIcons::pixmap(AppIcon::noteAdd, AppTheme::primary, 20, card->devicePixelRatioF()));
    row->addWidget(icon);
    row->addWidget(cardTitle(trKey(QStringLiteral("specialInstructions")), card), 1);
    card->column()->addLayout(row);
    QLabel *body =
        text(instructions, AppTheme::textBody, QFont::Normal, Style::Tone::none, "instructions", card);
    // Wrapping lets long instructions grow downwards instead of forcing the card wider.
    body->setWordWrap(true);
    card->column()->addWidget(body);
    return card;
}

// Rows follow the order of shown.charges, and label, amount and weight are taken as prepared;
// nothing is added up here. An empty list leaves a card with only its title.
QWidget *chargesCard(const OrderDetailsData &shown, QWidget *parent)
{
    auto *card = new DetailsCard(parent);
    card->setObjectName(QStringLiteral("chargesCard"));
    card->column()->addWidget(cardTitle(trKey(QStringLiteral("charges")), card));
    for (int i = 0; i < shown.charges.size(); ++i) {
        const OrderDetailsChargeRow &charge = shown.charges.at(i);
        // The divider goes in just before the last row: with four charges it is added at i = 3,
        // between the third and the fourth. A single charge has it directly under the title.
        if (i + 1 == shown.charges.size()) {
            auto *divider = new QFrame(card);
            divider->setFixedHeight(1);
            StyleRole::set(divider, Style::Role::rule);
            card->column()->addWidget(divider);
        }
        auto *row = new QWidget(card);
        row->setObjectName(QStringLiteral("chargeRow"));
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        const QFont::Weight weight = charge.bold ? QFont::Bold : QFont::Normal;
        layout->addWidget(
            text(charge.label, AppTheme::textBody, weight, Style::Tone::none, "chargeLabel", row), 1);
        // The sign is read from the formatted text, so an amount turns red only if its first
        // character is the ASCII minus: "-₹50.0" does, "₹-50.0" would not. A change to the amount
        // format has to keep the minus in front.
        const bool negative = charge.amount.startsWith(u'-');
        layout->addWidget(text(charge.amount, AppTheme::textBody, weight,
                               negative ? Style::Tone::danger : Style::Tone::none, "chargeAmount", row));
        card->column()->addWidget(row);
    }
    return card;
}

} // namespace OrderDetailsCards
