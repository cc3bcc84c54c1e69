#include "features/admin/manual_bill/widgets/pos_loyalty_panel.h"

#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/widgets/counter_bill_rebuild_support.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/loyalty_progress_bar.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

QLabel *note(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setFont(AppTheme::font(AppTheme::textSmall));
    StyleRole::set(label, Style::Role::caption);
    return label;
}

QPushButton *rewardChip(const LoyaltyReward &reward, bool selected)
{
    auto *chip = new QPushButton(reward.title.value_or(QString()));
    chip->setObjectName(QStringLiteral("rewardChip"));
    chip->setAccessibleName(chip->text());
    chip->setCheckable(true);
    chip->setChecked(selected);
    chip->setCursor(Qt::PointingHandCursor);
    // Outlined in green; filled when chosen.
    StyleRole::set(chip, selected ? Style::Role::solid : Style::Role::outline);
    StyleRole::setTone(chip, Style::Tone::success);
    return chip;
}

} // namespace

PosLoyaltyPanel::PosLoyaltyPanel(CounterBill &bill, QWidget *parent)
    : QWidget(parent), _bill(&bill), _content(new QWidget(this))
{
    setObjectName(QStringLiteral("posLoyaltyPanel"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(_content);
    auto *column = new QVBoxLayout(_content);
    column->setContentsMargins(0, 0, 0, 0);
    if (_bill)
        for (auto signal : {&CounterBill::posLoyaltyProgressChanged, &CounterBill::selectedPosRewardChanged,
                            &CounterBill::isPosLoyaltyLoadingChanged})
            connect(_bill, signal, this, &PosLoyaltyPanel::rebuild);
    rebuild();
}

void PosLoyaltyPanel::rebuild()
{
    clearLines(_content);
    if (!_bill) {
        showWhen(this, false);
        return;
    }
    const auto progress = _bill->posLoyaltyProgress();
    if (!progress && _bill->isPosLoyaltyLoading()) {
        auto *loading = new QProgressBar;
        loading->setObjectName(QStringLiteral("loyaltyLoadingBar"));
        loading->setRange(0, 0);
        loading->setTextVisible(false);
        loading->setFixedHeight(2);
        _content->layout()->addWidget(loading);
        showWhen(this, true);
        return;
    }
    if (!progress || (!progress->isEnabled && progress->availableRewards.isEmpty())) {
        showWhen(this, false);
        return;
    }
    buildPanel();
    showWhen(this, true);
}

void PosLoyaltyPanel::buildPanel()
{
    const LoyaltyProgress progress = *_bill->posLoyaltyProgress();
    const auto applied = _bill->selectedPosReward();

    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("loyaltyRewardBox"));
    panel->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(panel, Style::Role::tint);
    StyleRole::setTone(panel, Style::Tone::success);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
    column->setSpacing(Spacing::s2);

    auto *heading = new QHBoxLayout;
    heading->addWidget(new IconView(AppIcon::loyalty, AppTheme::green, 18, panel));
    QString title = trKey(QStringLiteral("lyBillSection"));
    if (progress.customerName && !progress.customerName->isEmpty())
        title += QStringLiteral(" · ") + *progress.customerName;
    auto *titleLabel = new QLabel(title);
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setObjectName(QStringLiteral("loyaltyHeading"));
    titleLabel->setFont(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
    heading->addWidget(titleLabel, 1);
    column->addLayout(heading);

    if (progress.availableRewards.isEmpty()) {
        column->addWidget(note(trKey(QStringLiteral("lyNoRewardReady")), QStringLiteral("noRewardReady")));
    } else {
        auto *chips = new QHBoxLayout;
        chips->setSpacing(Spacing::s1);
        for (const LoyaltyReward &reward : progress.availableRewards) {
            QPushButton *chip = rewardChip(reward, applied && applied->rewardId == reward.rewardId);
            connect(chip, &QPushButton::clicked, this, [this, reward] {
                if (_bill)
                    _bill->togglePosReward(reward);
            });
            chips->addWidget(chip);
        }
        chips->addStretch(1);
        column->addLayout(chips);
    }

    if (applied && applied->isFreeItem()) {
        QString item = applied->itemName.value_or(QString());
        if (!applied->variantLabel.value_or(QString()).isEmpty())
            item += QStringLiteral(" (") + *applied->variantLabel + QStringLiteral(")");
        column->addWidget(note(trParams(QStringLiteral("lyFreeItemAdded"), {{QStringLiteral("item"), item}}),
                               QStringLiteral("freeItemNote")));
    }
    if (applied)
        column->addWidget(
            note(trKey(QStringLiteral("lyNeedsInternet")), QStringLiteral("needsInternetNote")));
    if (progress.isEnabled && progress.nextMilestone) {
        auto *bar = new LoyaltyProgressBar(progress, loyaltyRewardText(*progress.nextMilestone), true, panel);
        bar->setObjectName(QStringLiteral("loyaltyProgressCard"));
        column->addWidget(bar);
    }
    _content->layout()->addWidget(panel);
}
