/*
 * Edits one milestone in place through the controller. An edit from a field or chip goes through
 * change, which finds the milestone's current index and passes the edit to updateMilestone;
 * milestonesChanged then brings refresh, which redraws the header, the chips, the visible fields
 * and the reward line. The number fields' texts are set in the constructor and left alone by
 * refresh, so the user's typing is not overwritten.
 */
#include "features/admin/loyalty/view/milestone_editor_row.h"

#include "features/admin/loyalty/view/free_item_picker.h"
#include "features/admin/loyalty/view/loyalty_number_field.h"
#include "features/admin/loyalty/view/loyalty_view_parts.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/loyalty_progress_bar.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_backdrop.h"
#include "gui/theme/style_role.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// No value, zero and a negative number all give an empty field, so an amount not yet filled in
// shows blank and not as 0.
QString milestoneFieldText(std::optional<double> value)
{
    return value.value_or(0) > 0 ? loyaltyNum(value) : QString();
}

// An emptied field means no value, while a typed "0" is stored as 0. isRewardComplete treats the
// two alike.
std::optional<double> milestoneNumber(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<double>(text.toDouble());
}

// A free item needs a dish with a non-empty id, the other types a value above 0. The order count,
// the minimum bill and the maximum discount play no part.
bool isRewardComplete(const LoyaltyMilestone &m)
{
    return m.isFreeItem() ? m.menuItemId && !m.menuItemId->isEmpty() : m.value.value_or(0) > 0;
}

} // namespace

// The first string of a pair is what is stored in rewardType, the second the key of the chip's
// text. refresh matches chips to types by index, so the chips must be built from this same list in
// this same order.
const QList<std::pair<QString, QString>> &MilestoneEditorRow::rewardTypes()
{
    static const QList<std::pair<QString, QString>> types{
        {QStringLiteral("amount"), QStringLiteral("lyRewardAmount")},
        {QStringLiteral("percentage"), QStringLiteral("lyRewardPercentage")},
        {QStringLiteral("free_item"), QStringLiteral("lyRewardFreeItem")},
    };
    return types;
}

MilestoneEditorRow::MilestoneEditorRow(LoyaltyController &controller, MilestoneRef milestone, QWidget *parent)
    : QWidget(parent), _controller(controller), _milestone(std::move(milestone)), _header(new QLabel)
{
    setObjectName(QStringLiteral("milestoneRow"));
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::panel);
    // The shaded box is a shade deeper than the fields, which show filled as on every other form.
    StyleRole::setBackdrop(this, AppTheme::cardBackground);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s3);
    column->setSpacing(Spacing::s2);

    auto *headerRow = new QHBoxLayout;
    _header->setObjectName(QStringLiteral("milestoneRange"));
    _header->setFont(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
    headerRow->addWidget(_header, 1);
    auto *remove = new QToolButton;
    remove->setObjectName(QStringLiteral("removeMilestone"));
    remove->setToolTip(trKey(QStringLiteral("lyRemove")));
    remove->setAccessibleName(remove->toolTip());
    remove->setIcon(AppIcons::icon(AppIcon::close, AppTheme::materialRed));
    remove->setAutoRaise(true);
    headerRow->addWidget(remove);
    column->addLayout(headerRow);
    // The index is looked up at the click, because removing other milestones may have moved this
    // one since the row was built.
    connect(remove, &QToolButton::clicked, this,
            [this] { _controller.removeMilestone(_controller.milestoneRefs().indexOf(_milestone)); });

    // Used for the starting texts only; later edits go through change.
    const LoyaltyMilestone &m = *_milestone;
    auto *counts = new QHBoxLayout;
    // A count below 1 opens as an empty field. The other way round, an emptied field is read as 0
    // by toInt.
    counts->addWidget(new LoyaltyNumberField(
        trKey(QStringLiteral("lyAfterOrders")),
        m.afterOrders >= 1 ? QString::number(m.afterOrders) : QString(), true,
        [this](const QString &text) { change([&](LoyaltyMilestone &e) { e.afterOrders = text.toInt(); }); },
        QStringLiteral("afterOrders")));
    // Emptying this field stores 0 and not "no value", and the header then reads it as any bill.
    counts->addWidget(new LoyaltyNumberField(
        trKey(QStringLiteral("lyMinBill")), milestoneFieldText(m.minOrderValue), false,
        [this](const QString &text) {
            change([&](LoyaltyMilestone &e) { e.minOrderValue = text.toDouble(); });
        },
        QStringLiteral("minBill")));
    column->addLayout(counts);

    column->addWidget(LoyaltyViewParts::label(trKey(QStringLiteral("lyReward")), AppTheme::textSmall, false,
                                              AppTheme::greyText));
    auto *chipRow = new QHBoxLayout;
    for (const auto &[type, key] : rewardTypes()) {
        auto *chip = new QPushButton(trKey(key));
        chip->setObjectName(QStringLiteral("rewardType_") + type);
        chip->setAccessibleName(chip->text());
        chip->setCheckable(true);
        chip->setCursor(Qt::PointingHandCursor);
        StyleRole::set(chip, Style::Role::chip);
        // clicked comes from the user's press and not from setChecked, so refresh can mark the
        // chips without writing the type back.
        connect(chip, &QPushButton::clicked, this,
                [this, type = type] { change([&](LoyaltyMilestone &e) { e.rewardType = type; }); });
        chipRow->addWidget(chip);
        _chips << chip;
    }
    chipRow->addStretch(1);
    column->addLayout(chipRow);

    // One value text serves the amount and the percentage, so a number typed under one stays for the other.
    auto *values = new QHBoxLayout;
    // A milestone whose reward is a free item opens with this field blank, whatever number it
    // carries.
    _value = new LoyaltyNumberField(
        trKey(QStringLiteral("lyAmount")), m.isFreeItem() ? QString() : milestoneFieldText(m.value), false,
        [this](const QString &text) {
            change([&](LoyaltyMilestone &e) { e.value = milestoneNumber(text); });
        },
        QStringLiteral("rewardValue"));
    _max = new LoyaltyNumberField(
        trKey(QStringLiteral("lyMaxDiscount")), milestoneFieldText(m.maxDiscount), false,
        [this](const QString &text) {
            change([&](LoyaltyMilestone &e) { e.maxDiscount = milestoneNumber(text); });
        },
        QStringLiteral("maxDiscount"));
    values->addWidget(_value);
    values->addWidget(_max);
    column->addLayout(values);
    _freeItem = new FreeItemPicker(_controller, _milestone);
    column->addWidget(_freeItem);

    _rewardLine = new QWidget;
    auto *rewardRow = new QHBoxLayout(_rewardLine);
    rewardRow->setContentsMargins(0, 0, 0, 0);
    rewardRow->addWidget(new IconView(AppIcon::loyalty, AppTheme::green, 16, _rewardLine));
    _rewardText = LoyaltyViewParts::label(QString(), AppTheme::textBody, false, AppTheme::green,
                                          QStringLiteral("milestoneRewardText"));
    rewardRow->addWidget(_rewardText, 1);
    column->addWidget(_rewardLine);

    // The signal covers the whole list, not just this milestone: the start of the range in the
    // header comes from the controller and may move when another one changes.
    connect(&_controller, &LoyaltyController::milestonesChanged, this, &MilestoneEditorRow::refresh);
    refresh();
}

// The position is found anew for each edit and not remembered. If the row stood at index 2 and the
// first milestone is removed, its edits must go to index 1.
void MilestoneEditorRow::change(const std::function<void(LoyaltyMilestone &)> &edit)
{
    _controller.updateMilestone(_controller.milestoneRefs().indexOf(_milestone), edit);
}

// Leaves the typed texts alone on purpose: "12." and "12" are the same number, so writing the
// stored value back could take away the point just typed.
void MilestoneEditorRow::refresh()
{
    const LoyaltyMilestone &m = *_milestone;
    QString header = trParams(QStringLiteral("lyOrdersRange"),
                              {{QStringLiteral("from"), QString::number(_controller.rangeStartFor(m))},
                               {QStringLiteral("to"), QString::number(m.afterOrders)}}) +
                     QStringLiteral(" · ");
    header += m.minOrderValue > 0 ? trParams(QStringLiteral("lyMinEach"),
                                             {{QStringLiteral("amount"), loyaltyNum(m.minOrderValue)}})
                                  : trKey(QStringLiteral("lyAnyBill"));
    _header->setText(header);
    for (int i = 0; i < _chips.size(); ++i) {
        const bool chosen = rewardTypes().at(i).first == m.rewardType;
        _chips[i]->setChecked(chosen);
        // The checked flag and the style state are separate and have to change together.
        StyleRole::setState(_chips[i], Style::State::selected, chosen);
    }
    const bool percentage = m.rewardType == u"percentage";
    // Hiding a field does not clear its number in the milestone, so switching the type back and
    // forth loses nothing.
    _value->setVisible(!m.isFreeItem());
    _value->setLabel(trKey(percentage ? QStringLiteral("lyPercent") : QStringLiteral("lyAmount")));
    _max->setVisible(percentage);
    _freeItem->setVisible(m.isFreeItem());
    _rewardLine->setVisible(isRewardComplete(m));
    // Written even while the line is hidden, so the text is up to date when the reward becomes
    // complete.
    _rewardText->setText(loyaltyRewardText(m) + u' ' + trKey(QStringLiteral("lyOnNextOrder")));
}
