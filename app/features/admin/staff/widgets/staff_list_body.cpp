/*
 * Shows the controller's staff accounts as cards under a fixed header and refills the list area
 * when the controller's properties change. The constructor builds the header once, subscribes to
 * the list and the loading flag, and then fills the list itself. The refills go through
 * rebuildList(), which reads the controller's current state instead of taking data from the
 * notification. Edits leave through the callback in `_options`, while deletes go through a dialog
 * to the controller; the card is not removed here but goes when the controller's list changes.
 */
#include "features/admin/staff/widgets/staff_list_body.h"

#include "features/admin/staff/controller/waiter_management_controller.h"
#include "features/admin/staff/widgets/add_staff_button.h"
#include "features/admin/staff/widgets/staff_label.h"
#include "features/admin/staff/widgets/waiter_card.h"
#include "gui/kit/circular_progress.h"
#include "gui/kit/confirmation_dialog.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

constexpr int kHeaderIconSize = 28;
constexpr int kEmptyIconSize = 40;

// The staff accounts' badge, in the brand colour.
IconView *badgeIcon(const QString &objectName, int size, QWidget *parent)
{
    auto *icon = new IconView(AppIcon::badge, AppTheme::primary, size, parent);
    icon->setObjectName(objectName);
    return icon;
}

// `add` may be null, and the header then has no button. A given button is reparented to the card
// when it joins the row.
QWidget *headerCard(QPushButton *add, QWidget *parent)
{
    auto *card = new QFrame(parent);
    card->setObjectName(QStringLiteral("staffHeaderCard"));
    StyleRole::set(card, Style::Role::card);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(Spacing::s4, Spacing::s4, Spacing::s4, Spacing::s4);
    row->addWidget(badgeIcon(QStringLiteral("staffHeaderIcon"), kHeaderIconSize, card));
    auto *texts = new QVBoxLayout;
    texts->addWidget(staffLabel(QStringLiteral("Restaurant Staff Accounts"),
                                QStringLiteral("staffHeaderTitle"), Style::Role::title, card,
                                AppTheme::textTitle, QFont::Bold));
    texts->addWidget(staffLabel(
        QStringLiteral("Add waiters & managers, assign module permissions, and enable mobile login."),
        QStringLiteral("staffHeaderSubtitle"), Style::Role::caption, card));
    // The texts take the spare width, which keeps the button at the right edge.
    row->addLayout(texts, 1);
    if (add)
        row->addWidget(add);
    return card;
}

QWidget *emptyState(QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("staffEmptyState"));
    auto *column = new QVBoxLayout(box);
    column->setAlignment(Qt::AlignCenter);
    column->addWidget(badgeIcon(QStringLiteral("staffEmptyIcon"), kEmptyIconSize, box), 0, Qt::AlignCenter);
    QLabel *const lines[] = {
        staffLabel(QStringLiteral("No Staff Members Added Yet"), QStringLiteral("staffEmptyTitle"),
                   Style::Role::title, box),
        staffLabel(QStringLiteral("Click \"Add Staff\" to create accounts for your waiters."),
                   QStringLiteral("staffEmptySubtitle"), Style::Role::caption, box)};
    // The label's own alignment centres its wrapped lines; the layout's alignment only places the
    // items.
    for (QLabel *line : lines) {
        line->setAlignment(Qt::AlignCenter);
        column->addWidget(line);
    }
    return box;
}

} // namespace

// `controller` must not be null here, because its bindables are used at once. Later on the
// QPointer turns null if the controller is destroyed first.
StaffListBody::StaffListBody(WaiterManagementController *controller, Options options, QWidget *parent)
    : QWidget(parent), _controller(controller), _options(std::move(options)), _list(new QVBoxLayout)
{
    setObjectName(QStringLiteral("staffListBody"));
    QPushButton *add = nullptr;
    if (_options.withAddButton) {
        add = addStaffButton(this);
        connect(add, &QPushButton::clicked, this, [this] {
            if (_options.onAdd)
                _options.onAdd();
        });
    }
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s4);
    column->addWidget(headerCard(add, this));
    _list->setSpacing(Spacing::s3);
    column->addLayout(_list);
    column->addStretch(1);

    // A QPropertyNotifier unsubscribes when it is destroyed, so both are kept in a member: the
    // subscriptions last exactly as long as this widget, and the captured `this` stays valid.
    _notifiers.push_back(_controller->bindableWaiters().addNotifier([this] { rebuildList(); }));
    // Only the empty list shows the loading state; a refresh of a filled list keeps its cards.
    _notifiers.push_back(_controller->bindableIsLoading().addNotifier([this] {
        if (_controller && _controller->waiters().isEmpty())
            rebuildList();
    }));
    // addNotifier() does not run the callback for the value already present, so the first fill has
    // to be made by hand.
    rebuildList();
}

// Empties the list area and fills it anew from the controller's state; no card is reused. A
// controller that is gone leaves the area empty.
void StaffListBody::rebuildList()
{
    // takeAt(0) moves the remaining items up, so the loop ends when it returns null. The widgets
    // are hidden at once but deleted later, since a rebuild may start from a handler of one of
    // these cards.
    while (QLayoutItem *item = _list->takeAt(0)) {
        if (QWidget *shown = item->widget()) {
            shown->hide();
            shown->deleteLater();
        }
        // takeAt() hands the layout item to the caller, and deleting it does not delete the widget
        // it held.
        delete item;
    }
    if (!_controller)
        return;
    const QList<WaiterModel> accounts = _controller->waiters();
    if (accounts.isEmpty()) {
        if (_controller->isLoading()) {
            auto *progress = new CircularProgress(AppTheme::primary, 32, 3, this);
            progress->setObjectName(QStringLiteral("staffLoading"));
            _list->addWidget(progress, 0, Qt::AlignHCenter);
        } else {
            _list->addWidget(emptyState(this));
        }
        return;
    }
    for (const WaiterModel &account : accounts) {
        // The delete callback holds a QPointer copy and its own account, so it depends neither on
        // this loop's variables nor on the controller staying alive. The edit callback may use
        // `this`, as the card is a child of this widget.
        QPointer<WaiterManagementController> controller = _controller;
        auto onEdit = [this, account] {
            if (_options.onEdit)
                _options.onEdit(account);
        };
        auto onDelete = [controller, account] { confirmDelete(controller, account); };
        _list->addWidget(new WaiterCard(account, onEdit, onDelete, this));
    }
}

// Returns at once; the deletion starts only from the dialog's confirm callback. With a null
// controller the dialog still opens, but confirming does nothing.
void StaffListBody::confirmDelete(WaiterManagementController *controller, const WaiterModel &waiter)
{
    QPointer<WaiterManagementController> held(controller);
    const QString id = waiter.id;
    ConfirmationDialog::Options options;
    options.title = QStringLiteral("Delete Staff Account");
    // The two-argument arg() fills both places in one pass, so a name that itself contains "%2" is
    // left as it is.
    options.message = QStringLiteral("Are you sure you want to delete account for \"%1\" (%2)?")
                          .arg(waiter.displayName(), waiter.mobile);
    options.confirmText = trKey(QStringLiteral("delete"));
    options.cancelText = trKey(QStringLiteral("cancel"));
    options.onConfirm = [held, id] {
        // The coroutine lambda captures nothing and gets its values as parameters, which are
        // copied into the coroutine's frame. Captures would live in the temporary lambda object
        // and be gone once the coroutine resumes after its first suspension.
        if (held)
            GuardedZone::spawn(
                [](QPointer<WaiterManagementController> c, QString account) -> QCoro::Task<void> {
                    if (c)
                        co_await c->deleteWaiter(account);
                }(held, id));
    };
    auto *dialog = new ConfirmationDialog(options);
    Navigator::instance().openDialog(dialog);
}
