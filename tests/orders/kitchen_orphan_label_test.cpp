// Kitchen mode leaves completed orders out, so the add-ons of a completed order lose their parent on the
// board: they still read as add-ons, never as a parent.

#include "support/board_fixture.h"

#include "features/admin/orders/view/desktop/order_table_desktop.h"
#include "features/admin/orders/view/desktop/order_table_model.h"
#include "features/admin/orders/view/desktop/orders_screen_desktop.h"
#include "features/admin/orders/widgets/order_search_bar.h"

#include <QAbstractButton>

namespace
{

const std::string kCompletedRoot = "665f000000000000000000e1";
const std::string kFirstAddOn = "665f000000000000000000e2";
const std::string kSecondAddOn = "665f000000000000000000e3";
const std::string kOtherAddOn = "665f000000000000000000e4";

QString shownId(const std::string &id)
{
    return QStringLiteral("#") + QString::fromStdString(id);
}

class KitchenOrphans : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        openBoardPages();
        board->clearAllFilters(false);
    }

    static QStringList orderColumn(OrdersScreenDesktop &page)
    {
        OrderTableModel *model = page.findChild<OrderTableDesktop *>()->model();
        QStringList shown;
        for (int row = 0; row < model->rowCount(); ++row)
            shown << model->index(row, OrderTableModel::orderId).data().toString();
        return shown;
    }
};

TEST_F(KitchenOrphans, AddOnsOfACompletedOrderReadAsAddOnsInKitchenMode)
{
    // The whole board: a root with an add-on, which has an add-on of its own.
    serveOrders(page(
        Json::array({order(kSecondAddOn, "pending", kFirstAddOn),
                     order(kFirstAddOn, "preparing", kCompletedRoot), order(kCompletedRoot, "preparing")})));
    load();
    OrdersScreenDesktop screen(board);
    screen.show();
    ASSERT_EQ(orderColumn(screen), (QStringList{shownId(kCompletedRoot) + "  Parent (+2)",
                                                "└── " + shownId(kSecondAddOn) + "  Add-on",
                                                "└── " + shownId(kFirstAddOn) + "  Add-on"}));

    // The root is completed; the kitchen's list holds only open orders, and an add-on of another completed
    // order stands alone.
    serveOrders(page(Json::array({order(kSecondAddOn, "pending", kFirstAddOn),
                                  order(kFirstAddOn, "preparing", kCompletedRoot),
                                  order(kOtherAddOn, "ready", "665f000000000000000000f9")})));
    QTest::mouseClick(screen.searchBar()->kitchenToggle(), Qt::LeftButton);
    ASSERT_TRUE(board->isKitchenMode());
    ASSERT_TRUE(waitUntil([this] { return board->orders().size() == 3 && !board->isPageBusy.value(); }));
    QApplication::processEvents();
    EXPECT_EQ(orderColumn(screen),
              (QStringList{shownId(kSecondAddOn) + "  Add-on (+1)",
                           "└── " + shownId(kFirstAddOn) + "  Add-on", shownId(kOtherAddOn) + "  Add-on"}));
}

} // namespace
