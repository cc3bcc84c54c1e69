// The list of a drop-down, as a screen reader finds it under the drop-down's node: hidden while the
// drop-down is closed (the list and every entry read as neither visible nor on screen, so the desktop bridge
// does not call them showing), read entry by entry while it is open, and hidden again once it closes.

#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/widgets/discount_type_selector.h"
#include "features/admin/orders/widgets/order_status_dropdown.h"
#include "gui/kit/app_desktop_pagination.h"
#include "support/wait_until.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// The names of the list's entries that a reader would take as shown; the list's own node first, as "list".
QStringList shownParts(QComboBox *box)
{
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(box)->child(0);
    if (!list)
        return {QStringLiteral("<no list>")};
    QStringList shown;
    const auto isShown = [](QAccessibleInterface *node) {
        return !node->state().invisible && !node->state().offscreen;
    };
    if (isShown(list))
        shown << QStringLiteral("list");
    for (int i = 0; i < list->childCount(); ++i) {
        if (isShown(list->child(i)))
            shown << list->child(i)->text(QAccessible::Name);
    }
    return shown;
}

TEST(DropDownListReading, AClosedDropDownsListIsNotShownToAScreenReader)
{
    CounterBill bill;
    const struct {
        const char *control;
        std::function<QComboBox *(QWidget *)> make;
    } cases[] = {
        {"rows per page",
         [](QWidget *window) {
             auto *pager = new AppDesktopPagination(
                 {.totalPageCount = 3, .totalItemCount = 50, .onPageSizeChanged = [](int) {}}, window);
             return pager->findChild<QComboBox *>(QStringLiteral("pageSizeSelector"));
         }},
        {"the counter's discount type",
         [&](QWidget *window) { return new DiscountTypeSelector(bill, window); }},
        {"an order card's status",
         [](QWidget *window) { return OrderStatusDropdown::editableStatusBox(window); }},
    };
    for (const auto &c : cases) {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QComboBox *box = c.make(&window);
        ASSERT_NE(box, nullptr) << c.control;
        layout->addWidget(box->parentWidget() == &window ? box : box->parentWidget());
        window.resize(700, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QStringList entries{QStringLiteral("list")};
        for (int i = 0; i < box->count(); ++i) {
            const QString spoken = box->itemData(i, Qt::AccessibleTextRole).toString();
            entries << (spoken.isEmpty() ? box->itemText(i) : spoken);
        }

        EXPECT_EQ(shownParts(box), QStringList()) << c.control << " before it was opened";
        box->showPopup();
        ASSERT_TRUE(waitUntil([box] { return box->view()->isVisible(); })) << c.control;
        EXPECT_EQ(shownParts(box), entries) << c.control << " while open";
        box->hidePopup();
        ASSERT_TRUE(waitUntil([box] { return !box->view()->window()->isVisible(); })) << c.control;
        EXPECT_EQ(shownParts(box), QStringList()) << c.control << " once closed";
    }
}

} // namespace
