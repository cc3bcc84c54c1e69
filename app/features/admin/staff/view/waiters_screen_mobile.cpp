/*
 * Shows the narrow staff list as a page with an add button floating above it. The button is in no
 * layout, so placeAddButton() positions it after each resize of the screen and whenever a watched
 * bottom bar moves, resizes, shows or hides. Adding and editing both open the form by route.
 */
#include "features/admin/staff/view/waiters_screen_mobile.h"

#include "features/admin/staff/controller/waiter_management_controller.h"
#include "features/admin/staff/view/staff_pages.h"
#include "features/admin/staff/widgets/add_staff_button.h"
#include "features/admin/staff/widgets/staff_list_body.h"
#include "gui/frame/sub_page_frame.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/get.h"
#include "platform/translator.h"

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
    list->layout()->setContentsMargins(Spacing::s4, Spacing::s4, Spacing::s4, 80);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(subPageFrame(trKey(QStringLiteral("waitersAndStaffManagement")), list));

    // Created after the page and left out of the column, so it overlaps the list instead of taking
    // space from it.
    _addButton = addStaffButton(this);
    connect(_addButton, &QPushButton::clicked, this, [] { StaffPages::openForm(std::nullopt); });
}

void WaitersScreenMobile::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeAddButton();
}

// Only reacts to the bars' changes and passes the event on, so the bars still handle it
// themselves.
bool WaitersScreenMobile::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide)
        placeAddButton();
    return QWidget::eventFilter(watched, event);
}

// Puts the button 16 px from the right edge and 16 px above the highest visible bar, or above the
// screen's bottom without one. On a 400 by 800 screen with a 120 by 48 button and a bar starting
// at 740, it lands at (264, 676); without the bar, at (264, 736).
void WaitersScreenMobile::placeAddButton()
{
    _addButton->adjustSize();
    int bottom = height();
    for (QWidget *bar : findChildren<QWidget *>(QStringLiteral("adminBottomNavBar"))) {
        // Removing before installing keeps one filter per bar, however often this runs. A bar
        // added later is picked up at the next placement.
        bar->removeEventFilter(this);
        bar->installEventFilter(this);
        // Visibility is asked relative to this screen, so a bar counts even while the screen
        // itself is not yet shown.
        if (bar->isVisibleTo(this) && bar->height() > 0)
            bottom = std::min(bottom, bar->mapTo(this, QPoint(0, 0)).y());
    }
    _addButton->move(width() - _addButton->width() - 16, bottom - _addButton->height() - 16);
    _addButton->raise();
}
