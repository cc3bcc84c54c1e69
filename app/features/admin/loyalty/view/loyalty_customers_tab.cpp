/*
 * Shows the controller's customers as a column of tiles under a search field that is built once.
 * Typing goes to the controller, and its signals for the list, the loading flag and the page
 * numbers come back to rebuild, which redraws what is below the field from the controller's
 * current values. Because the field is not part of that redraw, it keeps its text and focus while
 * the list is replaced.
 */
#include "features/admin/loyalty/view/loyalty_customers_tab.h"

#include "features/admin/loyalty/controller/loyalty_controller.h"
#include "features/admin/loyalty/view/loyalty_customer_detail.h"
#include "features/admin/loyalty/view/loyalty_customer_tile.h"
#include "features/admin/loyalty/view/loyalty_view_parts.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

LoyaltyCustomersTab::LoyaltyCustomersTab(LoyaltyController &controller, QWidget *parent)
    : QWidget(parent), _controller(controller), _list(new QVBoxLayout)
{
    setObjectName(QStringLiteral("loyaltyCustomersTab"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s3);

    auto *search = new QLineEdit;
    search->setObjectName(QStringLiteral("loyaltyCustomerSearch"));
    search->setPlaceholderText(trKey(QStringLiteral("lySearchCustomers")));
    search->setAccessibleName(search->placeholderText());
    search->addAction(AppIcons::icon(AppIcon::search, AppTheme::grey), QLineEdit::LeadingPosition);
    StyleRole::set(search, Style::Role::field);
    _controller.searchCtrl.bind(search);
    QPointer<LoyaltyController> held(&_controller);
    // textEdited fires for the user's typing but not for setText, so text put in by code starts no
    // search from here. The QPointer turns the call into nothing once the controller is destroyed.
    connect(search, &QLineEdit::textEdited, this, [held](const QString &text) {
        if (held)
            held->onSearchChanged(text);
    });
    column->addWidget(search);

    _list->setSpacing(Spacing::s2);
    column->addLayout(_list);
    column->addStretch(1);

    for (auto signal :
         {&LoyaltyController::customersChanged, &LoyaltyController::isLoadingCustomersChanged,
          &LoyaltyController::customersPageChanged, &LoyaltyController::customersTotalPagesChanged})
        connect(&_controller, signal, this, &LoyaltyCustomersTab::rebuild);
    rebuild();
}

void LoyaltyCustomersTab::rebuild()
{
    clearLayoutLater(_list);
    const QList<LoyaltyCustomerRow> customers = _controller.customers();
    const bool loading = _controller.isLoadingCustomers();
    // With no customers there is a spinner while loading and the placeholder only otherwise, so a
    // search still under way does not read as one that found nobody.
    if (customers.isEmpty()) {
        if (loading) {
            _list->addWidget(LoyaltyViewParts::centredSpinner());
            return;
        }
        auto *empty = new QWidget;
        empty->setObjectName(QStringLiteral("noLoyaltyCustomers"));
        auto *emptyColumn = new QVBoxLayout(empty);
        auto *icon = new IconView(AppIcon::people, AppTheme::grey, 48, empty);
        icon->setObjectName(QStringLiteral("noLoyaltyCustomersIcon"));
        emptyColumn->addWidget(icon, 0, Qt::AlignHCenter);
        QLabel *text = LoyaltyViewParts::label(trKey(QStringLiteral("lyNoCustomers")), AppTheme::textBody,
                                               false, AppTheme::greyText);
        text->setAlignment(Qt::AlignCenter);
        emptyColumn->addWidget(text);
        _list->addWidget(empty);
        return;
    }
    for (const LoyaltyCustomerRow &row : customers) {
        auto *tile = new LoyaltyCustomerTile(row);
        // The row is captured by value because `customers` is a local list that is gone by the
        // time of a tap.
        connect(tile, &QAbstractButton::clicked, this,
                [this, row] { LoyaltyCustomerDetail::open(_controller, row, this); });
        _list->addWidget(tile);
    }
    // Reached only with tiles on show. Page 3 of 3 ends the list here. On page 2 of 3 a small
    // spinner follows the tiles while loading, otherwise the button for the next page, so a
    // rebuild during a load offers no button.
    if (_controller.customersPage() >= _controller.customersTotalPages())
        return;
    if (loading) {
        QWidget *spinner = LoyaltyViewParts::centredSpinner(18);
        spinner->setObjectName(QStringLiteral("moreCustomersSpinner"));
        _list->addWidget(spinner);
        return;
    }
    auto *more = new QPushButton(trKey(QStringLiteral("view")));
    more->setObjectName(QStringLiteral("moreCustomers"));
    more->setAccessibleName(more->text());
    more->setFlat(true);
    QPointer<LoyaltyController> held(&_controller);
    connect(more, &QPushButton::clicked, this, [held] {
        if (held)
            GuardedZone::spawn(held->loadMoreCustomers());
    });
    _list->addWidget(more, 0, Qt::AlignHCenter);
}
