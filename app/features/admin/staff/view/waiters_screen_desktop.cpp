/*
 * Shows either the staff list or, when embedded, the form in the same place. openForm() and
 * closeForm() change the state first and then call showContent(), which builds the matching widget
 * anew and swaps it in. As a page, the screen keeps its list and opens the form by route.
 */
#include "features/admin/staff/view/waiters_screen_desktop.h"

#include "features/admin/staff/controller/waiter_management_controller.h"
#include "features/admin/staff/view/add_edit_waiter_screen.h"
#include "features/admin/staff/view/staff_pages.h"
#include "features/admin/staff/widgets/staff_list_body.h"
#include "gui/frame/sub_page_frame.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/spacing.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QVBoxLayout>

WaitersScreenDesktop::WaitersScreenDesktop(bool embedded, QWidget *parent)
    : QWidget(parent), _embedded(embedded),
      _controller(Get::findOrPut<WaiterManagementController>([] { return new WaiterManagementController; }))
{
    setObjectName(QStringLiteral("waitersScreenDesktop"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    showContent();
}

// Reads _showForm, _editingWaiter and _embedded, so these must be set before the call.
void WaitersScreenDesktop::showContent()
{
    QWidget *next = nullptr;
    if (_showForm) {
        // The form keeps this callback, so it holds a guarded pointer and does nothing once the
        // screen is gone.
        QPointer<WaitersScreenDesktop> self(this);
        next = new AddEditWaiterScreen(
            _editingWaiter,
            [self] {
                if (self)
                    self->closeForm();
            },
            true);
    } else {
        auto *list =
            new StaffListBody(_controller, {.withAddButton = true,
                                            .onAdd = [this] { openForm(std::nullopt); },
                                            .onEdit = [this](const WaiterModel &w) { openForm(w); }});
        if (_embedded) {
            // The 20 px inset of the other settings panels.
            list->layout()->setContentsMargins(Spacing::s5, Spacing::s5, Spacing::s5, Spacing::s5);
            next = list;
        } else {
            list->layout()->setContentsMargins(Spacing::s8, Spacing::s6, Spacing::s8, Spacing::s6);
            next = subPageFrame(trKey(QStringLiteral("waitersAndStaffManagement")), list);
        }
    }
    // _content is still null on the first run, from the constructor, when there is nothing to
    // replace.
    replaceWidgetLater(layout(), _content, next);
}

// An empty waiter asks for a new account, in both the routed and the embedded case.
void WaitersScreenDesktop::openForm(std::optional<WaiterModel> waiter)
{
    if (!_embedded) {
        StaffPages::openForm(waiter);
        return;
    }
    _editingWaiter = std::move(waiter);
    _showForm = true;
    showContent();
}

// Runs after a cancel as well as a save, and the list is fetched again in both cases.
void WaitersScreenDesktop::closeForm()
{
    _showForm = false;
    // Drops the edited account so that its data does not linger after the form.
    _editingWaiter.reset();
    showContent();
    if (_controller)
        GuardedZone::spawn(_controller->fetchWaiters());
}
