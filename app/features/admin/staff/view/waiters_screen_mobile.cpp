#include "features/admin/staff/view/waiters_screen_mobile.h"

#include "features/admin/staff/controller/waiter_management_controller.h"
#include "features/admin/staff/view/staff_pages.h"
#include "features/admin/staff/widgets/staff_list_body.h"
#include "gui/frame/sub_page_frame.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "platform/get.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

WaitersScreenMobile::WaitersScreenMobile(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("waitersScreenMobile"));
    auto *controller =
        Get::findOrPut<WaiterManagementController>([] { return new WaiterManagementController; });
    auto *list = new StaffListBody(controller,
                                   {.withAddButton = false, .onAdd = {}, .onEdit = [](const WaiterModel &w) {
                                        StaffPages::openForm(w);
                                    }});
    list->layout()->setContentsMargins(16, 16, 16, 80);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(subPageFrame(QStringLiteral("Waiters & Staff Management"), list));

    _addButton = new QPushButton(QStringLiteral("👤+  Add Staff"), this);
    _addButton->setObjectName(QStringLiteral("addStaffButton"));
    _addButton->setAccessibleName(QStringLiteral("Add Staff"));
    _addButton->setCursor(Qt::PointingHandCursor);
    StyleRole::set(_addButton, QStringLiteral("primary"));
    connect(_addButton, &QPushButton::clicked, this, [] { StaffPages::openForm(std::nullopt); });
}

void WaitersScreenMobile::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _addButton->adjustSize();
    // Above the page frame's bottom bar, when it shows one, so its last tab stays reachable.
    int bottom = height();
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    for (const QWidget *bar : window()->findChildren<QWidget *>(QStringLiteral("adminBottomNavBar")))
        if (bar->isVisible())
            bottom = std::min(bottom, bar->mapTo(window(), QPoint(0, 0)).y() - origin.y());
    _addButton->move(width() - _addButton->width() - 16, bottom - _addButton->height() - 16);
    _addButton->raise();
}
