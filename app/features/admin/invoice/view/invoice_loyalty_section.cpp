/*
 * Shows what the loyalty programme offers on this order and lets staff apply or remove a reward.
 * build() chooses between a blank widget, a hint and the card from the form's current state, and
 * buildCard() fills the card. Buttons only call the commands; the display changes when the form
 * signals a change and the host builds the content again. Widgets made here are therefore
 * short-lived and must not hold state.
 */
#include "features/admin/invoice/view/invoice_loyalty_section.h"

#include "features/admin/invoice/controller/invoice_form_state.h"
#include "features/admin/invoice/view/invoice_view_parts.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/loyalty_progress_bar.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

constexpr int kHeadingIconSide = 18;

QLabel *greyText(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    StyleRole::set(label, Style::Role::caption);
    label->setFont(AppTheme::font(AppTheme::textSmall));
    return label;
}

// A free item is shown at zero price and not as a deduction: the title "Masala Tea" gives "Masala
// Tea · ₹0". Other reward types show the discount with a minus sign.
QString appliedLine(const OrderLoyaltyApplied &applied)
{
    const QString title = applied.title.value_or(QString());
    if (applied.rewardType == QStringLiteral("free_item"))
        return title + QStringLiteral(" · ₹0");
    return title + QStringLiteral(" · -₹") + loyaltyNum(applied.discount);
}

} // namespace

InvoiceLoyaltySection::InvoiceLoyaltySection(InvoiceFormState &form, InvoiceFormCommands commands,
                                             QWidget *parent)
    : QWidget(parent), _form(form), _commands(std::move(commands))
{
    setObjectName(QStringLiteral("invoiceLoyaltySection"));
    _host = new RebuildingHost([this] { return build(); }, this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_host);
    // The three signals can share one loop because their member pointers have the same type. A
    // change of the order's status has no signal here, so it shows at the next rebuild.
    for (auto signal : {&InvoiceFormState::orderLoyaltyChanged, &InvoiceFormState::isLoyaltyBusyChanged,
                        &InvoiceFormState::isInvoiceCreatedChanged})
        connect(&_form, signal, _host, &RebuildingHost::rebuild);
}

QWidget *InvoiceLoyaltySection::build()
{
    // An empty widget stands for "nothing to show", so build() always returns a widget to the
    // host.
    const auto nothing = [] {
        auto *blank = new QWidget;
        blank->setObjectName(QStringLiteral("loyaltyNothing"));
        return blank;
    };
    const auto loyalty = _form.orderLoyalty();
    if (!loyalty)
        return nothing();
    const auto &progress = loyalty->customer;
    // Rewards that are ready count even when the programme is not enabled for the customer: not
    // enabled with one reward shows the card, not enabled with none does not. A reward already
    // applied shows the card in either case, even without customer data.
    const bool offers = progress && (progress->isEnabled || !progress->availableRewards.isEmpty());
    if (loyalty->applied || offers)
        return buildCard();
    const bool completed = _form.order && _form.order->status == OrderStatus::completed;
    // The hint is left for one case: loyalty data is there, but no customer, and the order is not
    // completed. A known customer with nothing to offer gets the blank widget.
    if (progress || completed)
        return nothing();
    auto *hint = greyText(trKey(QStringLiteral("lyAddMobileHint")), nullptr);
    hint->setObjectName(QStringLiteral("loyaltyHint"));
    return hint;
}

QWidget *InvoiceLoyaltySection::buildCard()
{
    // Needs loyalty data to be present, which build() has checked before calling. The card is
    // drawn from this one copy.
    const OrderLoyalty loyalty = *_form.orderLoyalty();
    const bool busy = _form.isLoyaltyBusy();
    // Once the invoice exists or the order is completed, the reward can no longer be changed from
    // this card.
    const bool locked =
        _form.isInvoiceCreated() || (_form.order && _form.order->status == OrderStatus::completed);
    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("loyaltyCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(card, Style::Role::tint);
    StyleRole::setTone(card, Style::Tone::success);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);

    auto *heading = new QHBoxLayout;
    heading->setSpacing(Spacing::s1);
    auto *gift = new IconView(AppIcon::loyalty, AppTheme::green, kHeadingIconSide, card);
    gift->setObjectName(QStringLiteral("loyaltyGiftIcon"));
    heading->addWidget(gift);
    auto *title = new QLabel(trKey(QStringLiteral("lyBillSection")), card);
    title->setObjectName(QStringLiteral("loyaltyTitle"));
    title->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
    heading->addWidget(title, 1);
    column->addLayout(heading);
    // The customer line depends on the masked mobile alone; a missing name is filled in as empty
    // text.
    if (loyalty.maskedMobile)
        column->addWidget(greyText(trParams(QStringLiteral("lyCustomerLine"),
                                            {{QStringLiteral("name"), loyalty.name.value_or(QString())},
                                             {QStringLiteral("mobile"), *loyalty.maskedMobile}}),
                                   card));

    if (!loyalty.applied) {
        // A card can be shown without customer data, and the list is then empty.
        const QList<LoyaltyReward> rewards =
            loyalty.customer ? loyalty.customer->availableRewards : QList<LoyaltyReward>{};
        if (rewards.isEmpty())
            column->addWidget(greyText(trKey(QStringLiteral("lyNoRewardReady")), card));
        auto *chips = new QHBoxLayout;
        for (const LoyaltyReward &reward : rewards) {
            auto *chip = new QPushButton(reward.title.value_or(QString()) + QStringLiteral(" · ") +
                                             trKey(QStringLiteral("lyApply")),
                                         card);
            chip->setObjectName(QStringLiteral("applyReward_") + reward.rewardId);
            chip->setIcon(AppIcons::icon(AppIcon::ticket, AppTheme::primary));
            // Chips stay visible but disabled while a command runs or the card is locked.
            chip->setEnabled(!busy && !locked);
            // The id is copied into the lambda because `reward` refers to a list that is gone when
            // the chip is clicked.
            connect(chip, &QPushButton::clicked, this,
                    [this, id = reward.rewardId] { _commands.applyLoyaltyReward(id); });
            chips->addWidget(chip);
        }
        chips->addStretch(1);
        column->addLayout(chips);
    } else {
        auto *line = new QHBoxLayout;
        auto *applied = new QLabel(appliedLine(*loyalty.applied), card);
        applied->setObjectName(QStringLiteral("appliedReward"));
        line->addWidget(applied, 1);
        // A locked card has no remove button at all, while a busy one shows it disabled.
        if (!locked) {
            auto *remove = new QPushButton(trKey(QStringLiteral("lyRemove")), card);
            remove->setObjectName(QStringLiteral("removeReward"));
            remove->setFlat(true);
            remove->setEnabled(!busy);
            connect(remove, &QPushButton::clicked, this, [this] { _commands.removeLoyaltyReward(); });
            line->addWidget(remove);
        }
        column->addLayout(line);
    }

    // The bar needs an enabled programme and a next milestone. A customer whose programme is not
    // enabled, shown only for a ready reward, therefore gets the card without a bar.
    if (loyalty.customer && loyalty.customer->isEnabled && loyalty.customer->nextMilestone)
        column->addWidget(new LoyaltyProgressBar(
            *loyalty.customer, loyaltyRewardText(*loyalty.customer->nextMilestone), true, card));
    return card;
}
