// How the cart column shares its height and width: the footer's discount and mobile fields show their
// whole label while empty, at the desktop and the narrow width, and at 1280 x 800 the cart keeps room for
// six lines above the summary with two charges on the bill; a longer bill never makes the window scroll.

#include "counter_screens_fixture.h"

#include "features/admin/manual_bill/view/cart_line_row.h"
#include "gui/kit/compact_text_field.h"
#include "platform/page_routes.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>

namespace
{

class CounterCartFit : public CounterScreensFixture
{
protected:
    // The width a line edit draws its text in: its contents less the text margins and the 2 pixels it keeps
    // on either side of the text.
    static int textRoom(const QLineEdit *edit)
    {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect contents = edit->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                                   .marginsRemoved(edit->textMargins());
        return contents.width() - 2 * 2;
    }
};

class CounterCartFieldsFit : public CounterCartFit, public ::testing::WithParamInterface<int>
{
};

TEST_P(CounterCartFieldsFit, EmptyDiscountAndMobileFieldsShowTheirWholeLabel)
{
    const int width = GetParam();
    openMenu(width);
    bill->addCustomItem(QStringLiteral("Dal"), 1, QStringLiteral("Custom"), 120);
    if (width < 1024)
        Navigator::instance().to(PageRoutes::counterCart);
    settle();
    for (const char *name : {"discountField", "customerMobileField"}) {
        auto *field = shownNamed<CompactTextField>(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr) << name;
        const QLineEdit *edit = field->lineEdit();
        ASSERT_FALSE(edit->placeholderText().isEmpty()) << name;
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->placeholderText()), textRoom(edit))
            << name << " reads " << edit->placeholderText().toStdString();
    }
    if (width >= 1024) {
        const int discount = shownNamed<CompactTextField>(QStringLiteral("discountField"))->width();
        const int mobile = shownNamed<CompactTextField>(QStringLiteral("customerMobileField"))->width();
        EXPECT_NEAR(discount * 3, mobile * 2, 5)
            << "two fifths and three fifths: " << discount << " / " << mobile;
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, CounterCartFieldsFit, ::testing::Values(1280, 600));

TEST_F(CounterCartFit, SixCartLinesFitAboveTheSummaryAt1280By800)
{
    openMenu(1280);
    ASSERT_EQ(Navigator::instance().root()->height(), 800);
    bill->addCustomCharge(charge("Service Charge", "percentage", 5, true));
    bill->addCustomCharge(charge("GST", "percentage", 5, true));
    for (int i = 0; i < 8; ++i)
        bill->addCustomItem(QStringLiteral("Dal %1").arg(i), 1, QStringLiteral("Half"), 100 + i);
    settle();
    auto *list = shownNamed<QWidget>(QStringLiteral("desktopCartList"));
    ASSERT_NE(list, nullptr);
    const QWidget *viewport = list->findChild<QScrollArea *>()->viewport();
    int whole = 0;
    for (const CartLineRow *row : shown<CartLineRow>())
        if (viewport->rect().contains(QRect(row->mapTo(viewport, QPoint()), row->size())))
            ++whole;
    EXPECT_GE(whole, 6) << "lines wholly in view above the summary";
}

// A long bill at 1280 x 800 (the loyalty panel with a reward applied, two charges and the extra-charge row)
// fits the window: the frame never scrolls, the footer's buttons stay in view and the cart's lines scroll
// inside their column, a few of them in view.
TEST_F(CounterCartFit, ALongBillFitsTheWindowAndItsLinesScrollInsideTheColumn)
{
    openMenu(1280);
    bill->addCustomCharge(charge("Service Charge", "percentage", 5, true));
    bill->addCustomCharge(charge("GST", "percentage", 5, true));
    for (int i = 0; i < 8; ++i)
        bill->addCustomItem(QStringLiteral("Dal %1").arg(i), 1, QStringLiteral("Half"), 100 + i);
    const LoyaltyProgress progress = LoyaltyProgress::fromJson(Json::parse(R"({"mobile":"9800000001",
      "customerName":"Asha","isEnabled":true,"ordersToNext":2,"ordersInCycle":3,
      "nextMilestone":{"afterOrders":5,"rewardType":"amount","value":100},
      "milestones":[{"afterOrders":5,"rewardType":"amount","value":100}],
      "availableRewards":[{"rewardId":"r1","title":"50 off","rewardType":"amount","value":50},
        {"rewardId":"r2","title":"Free Lassi","rewardType":"free_item","itemName":"Lassi"}]})"));
    bill->bill().setPosLoyaltyProgress(progress);
    bill->togglePosReward(progress.availableRewards.first());
    bill->setExtraChargeEnabled(true);
    settle();

    QWidget *root = Navigator::instance().root();
    auto *frame = root->findChild<QScrollArea *>(QStringLiteral("pageScroll"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->verticalScrollBar()->maximum(), 0) << "the window never scrolls as a whole";
    EXPECT_EQ(frame->widget()->height(), frame->viewport()->height());
    for (const char *name : {"printBillButton", "billTotal", "extraChargeEditor", "posLoyaltyPanel"}) {
        const QWidget *shownPart = shownNamed<QWidget>(QString::fromLatin1(name));
        ASSERT_NE(shownPart, nullptr) << name;
        EXPECT_TRUE(root->rect().contains(QRect(shownPart->mapTo(root, QPoint()), shownPart->size())))
            << name << " lies out of the window";
    }
    const auto *lines = shownNamed<QWidget>(QStringLiteral("desktopCartList"))->findChild<QScrollArea *>();
    int whole = 0;
    for (const CartLineRow *row : shown<CartLineRow>())
        if (lines->viewport()->rect().contains(QRect(row->mapTo(lines->viewport(), QPoint()), row->size())))
            ++whole;
    EXPECT_GE(whole, 3) << "lines wholly in view";
    EXPECT_GT(lines->verticalScrollBar()->maximum(), 0) << "the lines scroll inside their column";
}

} // namespace

// The empty cart's picture is the program's own asset (a path outside the resources draws the grey
// stand-in).
TEST_F(CounterCartFit, TheEmptyCartShowsItsPicture)
{
    openMenu(1280);
    settle();
    const auto *picture = shownNamed<QLabel>(QStringLiteral("emptyStateImage"));
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->pixmap().isNull());
}

// The narrow cart page shows a scroll bar only when its lines and bill outgrow the window.
TEST_F(CounterCartFit, TheNarrowCartScrollsOnlyWhenItOutgrowsTheWindow)
{
    openMenu(600);
    bill->addCustomItem(QStringLiteral("Dal"), 1, QStringLiteral("Custom"), 120);
    Navigator::instance().to(PageRoutes::counterCart);
    settle();
    QScrollArea *page = nullptr;
    for (QScrollArea *scroll : shown<QScrollArea>())
        if (scroll->widget() &&
            scroll->widget()->isAncestorOf(shownNamed<QWidget>(QStringLiteral("mobileBillSummary"))))
            page = scroll;
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->verticalScrollBar()->isVisible());
}
