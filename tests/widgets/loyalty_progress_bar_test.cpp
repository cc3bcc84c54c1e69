/*
 * Checks the English wording of the loyalty programme, from single numbers through reward phrases
 * to the labels on the finished card. The fixture loads the text table and the locale into the
 * shared Translator before each test and empties the table afterwards, so the texts must be read
 * while a test is running. The number format is checked first because the reward phrases and the
 * minimum bill show the same form.
 */
#include "gui/kit/loyalty_progress_bar.h"
#include "localization/app_translations.h"
#include "platform/translator.h"

#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

namespace
{

using loyalty_response::LoyaltyMilestone;

class LoyaltyTexts : public testing::Test
{
protected:
    void SetUp() override
    {
        Translator::instance().setTable(AppTranslations::keys());
        Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
    }
    void TearDown() override { Translator::instance().setTable({}); }
};

TEST_F(LoyaltyTexts, NumbersHaveDecimalsOnlyWhenNotWhole)
{
    // A missing number reads as zero; a fraction gets two decimals, so 12.5 becomes 12.50.
    EXPECT_EQ(loyaltyNum(std::nullopt), "0");
    EXPECT_EQ(loyaltyNum(50.0), "50");
    EXPECT_EQ(loyaltyNum(12.5), "12.50");
}

TEST_F(LoyaltyTexts, RewardTextByType)
{
    const auto milestone = [](QString type, std::optional<double> value, std::optional<double> cap = {}) {
        LoyaltyMilestone m;
        m.rewardType = std::move(type);
        m.value = value;
        m.maxDiscount = cap;
        return m;
    };
    LoyaltyMilestone single = milestone("free_item", {});
    single.itemName = QStringLiteral("Naan");
    LoyaltyMilestone three = single;
    three.quantity = 3;
    three.variantLabel = QStringLiteral("Butter");

    EXPECT_EQ(loyaltyRewardText(milestone("amount", 50)), "₹50 off");
    EXPECT_EQ(loyaltyRewardText(milestone("percentage", 10)), "10% off");
    // A cap of 0 counts as no cap, so the "(max …)" part is left out.
    EXPECT_EQ(loyaltyRewardText(milestone("percentage", 10, 0)), "10% off");
    EXPECT_EQ(loyaltyRewardText(milestone("percentage", 12.5, 100)), "12.50% off (max ₹100)");
    EXPECT_EQ(loyaltyRewardText(single), "Free Naan");
    EXPECT_EQ(loyaltyRewardText(three), "Free 3 × Naan (Butter)");
}

TEST_F(LoyaltyTexts, CardShowsOrdersLeftProgressAndMinimumBill)
{
    LoyaltyProgress progress;
    progress.totalOrders = 4;
    // With no minimum bill value and no third argument the note label is not created at all,
    // rather than left empty.
    LoyaltyProgressBar bare(progress, QStringLiteral("₹50 off"));
    EXPECT_EQ(bare.findChild<QLabel *>("loyaltyProgressLine")->text(), "4 orders · 0 more for ₹50 off");
    EXPECT_EQ(bare.findChild<QLabel *>("loyaltyMinBillNote"), nullptr);

    progress.ordersToNext = 2;
    progress.nextOrderMinValue = 199.5;
    LoyaltyProgressBar full(progress, QStringLiteral("₹50 off"), true);
    EXPECT_EQ(full.findChild<QLabel *>("loyaltyProgressLine")->text(), "4 orders · 2 more for ₹50 off");
    EXPECT_EQ(full.findChild<QLabel *>("loyaltyMinBillNote")->text(), "min bill ₹199.50");
    // The bar counts in whole thousandths, so a progress of 0.25 would be shown as 250.
    EXPECT_EQ(full.findChild<QProgressBar *>("loyaltyProgressValue")->value(),
              static_cast<int>(std::lround(progress.progressToNext() * 1000)));
}

} // namespace
