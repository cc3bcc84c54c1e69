// The card flow (the counter menu, the guest's full menu) builds a card only when it first comes near the
// part its scroll area shows: a menu of hundreds of dishes builds the cards a screen holds, scrolling builds
// the ones it brings near, and a card taller than the one that stood in for it moves the cards after it.

#include "gui/kit/card_flow.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace
{

class FlowOfMakers : public ::testing::Test
{
protected:
    static constexpr int kCards = 500;

    void SetUp() override
    {
        flow = new CardFlow(
            {.gap = 10, .margins = QMargins(10, 10, 10, 10), .cardWidth = [](int) { return 100; }});
        scroll.setWidgetResizable(true);
        scroll.setWidget(flow);
        scroll.resize(340, 400);
        scroll.show();
        QList<CardFlow::Card> cards;
        for (int i = 0; i < kCards; ++i)
            cards.append(CardFlow::Card{nullptr, [this, i] { return make(i); }});
        flow->showCards(cards);
        QApplication::processEvents();
    }

    QWidget *make(int i)
    {
        auto *card = new QWidget;
        card->setObjectName(QString::number(i));
        card->setFixedHeight(i == tallCard ? 200 : 80);
        ++built;
        return card;
    }

    QScrollArea scroll;
    CardFlow *flow = nullptr;
    int built = 0;
    int tallCard = -1;
};

TEST_F(FlowOfMakers, BuildsOnlyTheCardsNearThePartShownAndTheRestAsTheyScrollNear)
{
    // Three cards a row, 90 px a row: the 400 px shown and 400 px either side hold about 30 cards.
    EXPECT_GT(built, 0);
    EXPECT_LT(built, 60);
    // Every card has its place: the flow is as tall as all of them.
    EXPECT_GE(flow->height(), (kCards / 3) * 90);

    scroll.verticalScrollBar()->setValue(scroll.verticalScrollBar()->maximum());
    QApplication::processEvents();
    const QWidget *last = flow->findChild<QWidget *>(QString::number(kCards - 1));
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->isVisible());
    EXPECT_LT(built, 120);
}

TEST_F(FlowOfMakers, ACardTallerThanItsStandInMovesTheRowsAfterIt)
{
    tallCard = 40; // row 13, built on the way down
    scroll.verticalScrollBar()->setValue(13 * 90);
    QApplication::processEvents();
    const QWidget *tall = flow->findChild<QWidget *>(QStringLiteral("40"));
    const QWidget *below = flow->findChild<QWidget *>(QStringLiteral("43"));
    ASSERT_NE(tall, nullptr);
    ASSERT_NE(below, nullptr);
    EXPECT_GE(below->y(), tall->geometry().bottom());
}

} // namespace
