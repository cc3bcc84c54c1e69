/*
 * Switches between two pages that share one controller, with a spinner in their place while a load
 * runs and there are no milestones yet. The buttons and the controller's signals lead to showTab,
 * which works out the page wanted and replaces the current one only when it differs. A page that
 * is left is deleted, so returning to it builds it anew. The screen also ties a controller
 * registered on its behalf to the life of the page around it.
 */
#include "features/admin/loyalty/view/loyalty_screen.h"

#include "features/admin/loyalty/controller/loyalty_controller.h"
#include "features/admin/loyalty/view/loyalty_customers_tab.h"
#include "features/admin/loyalty/view/loyalty_program_tab.h"
#include "features/admin/loyalty/view/loyalty_view_parts.h"
#include "gui/frame/sub_page_frame.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/get.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

// _registersController has to be set before ensureController runs, as that call can register the
// controller and the question would then come too late. Members are initialised in the order of
// their declaration, not of this list.
LoyaltyScreen::LoyaltyScreen(bool embedded, QWidget *parent)
    : QWidget(parent), _registersController(!Get::isRegistered<LoyaltyController>()),
      _controller(LoyaltyViewParts::ensureController()), _body(new QVBoxLayout)
{
    setObjectName(QStringLiteral("loyaltyScreen"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(embedded ? Spacing::s5 : Spacing::s4, Spacing::s4,
                               embedded ? Spacing::s5 : Spacing::s4, Spacing::s4);
    column->setSpacing(Spacing::s4);

    auto *switcher = new QWidget;
    switcher->setObjectName(QStringLiteral("loyaltyTabs"));
    switcher->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(switcher, Style::Role::segments);
    auto *tabRow = new QHBoxLayout(switcher);
    tabRow->setContentsMargins(Spacing::s1, Spacing::s1, Spacing::s1, Spacing::s1);
    int index = 0;
    for (const char *key : {"lyMilestones", "lyCustomers"}) {
        auto *tab = new QPushButton(trKey(QString::fromLatin1(key)));
        tab->setObjectName(index == 0 ? QStringLiteral("programTabButton")
                                      : QStringLiteral("customersTabButton"));
        tab->setAccessibleName(tab->text());
        tab->setCheckable(true);
        tab->setCursor(Qt::PointingHandCursor);
        StyleRole::set(tab, Style::Role::segment);
        connect(tab, &QPushButton::clicked, this, [this, index] { setTabIndex(index); });
        tabRow->addWidget(tab, 1);
        _tabs << tab;
        ++index;
    }
    column->addWidget(switcher);
    column->addLayout(_body, 1);

    connect(&_controller, &LoyaltyController::isLoadingChanged, this, &LoyaltyScreen::showTab);
    connect(&_controller, &LoyaltyController::milestonesChanged, this, [this] {
        // Only the spinner gives way to the tab here; a shown tab follows the milestones itself.
        if (_current && _current->objectName() == u"loyaltySpinner")
            showTab();
    });
    showTab();
}

void LoyaltyScreen::setTabIndex(int index)
{
    if (index == _tabIndex && _current)
        return;
    _tabIndex = index;
    showTab();
}

void LoyaltyScreen::showTab()
{
    // The buttons are updated before the early return below, so a tab chosen while the spinner is
    // up is marked at once and opens when the wait ends.
    for (int i = 0; i < _tabs.size(); ++i) {
        _tabs[i]->setChecked(i == _tabIndex);
        StyleRole::setState(_tabs[i], Style::State::selected, i == _tabIndex);
    }
    const bool waiting = _controller.isLoading() && _controller.milestoneRefs().isEmpty();
    const QString wanted = waiting          ? QStringLiteral("loyaltySpinner")
                           : _tabIndex == 0 ? QStringLiteral("loyaltyProgramTab")
                                            : QStringLiteral("loyaltyCustomersTab");
    // The object name tells which page is up, so the names above must equal those the pages carry;
    // otherwise each call would rebuild the page and lose its state.
    if (_current && _current->objectName() == wanted)
        return;
    QWidget *next = waiting          ? LoyaltyViewParts::centredSpinner()
                    : _tabIndex == 0 ? static_cast<QWidget *>(new LoyaltyProgramTab(_controller))
                                     : new LoyaltyCustomersTab(_controller);
    if (_current) {
        _body->removeWidget(_current);
        _current->hide();
        _current->deleteLater();
    }
    _body->addWidget(next);
    _current = next;
}

void LoyaltyScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Done at the first show and not in the constructor, because the screen may not yet sit inside
    // its page then. The flag is cleared below so that later shows do not connect again.
    if (!_registersController)
        return;
    _registersController = false;
    for (QWidget *page = parentWidget(); page; page = page->parentWidget()) {
        if (!page->property("routeName").isValid())
            continue;
        QPointer<LoyaltyController> registered(&_controller);
        // The connection has no receiver object, so it still works if this screen is destroyed
        // before the page. Only the controller seen here is removed; another one registered in the
        // meantime is left alone.
        connect(page, &QObject::destroyed, [registered] {
            if (registered && Get::maybeFind<LoyaltyController>() == registered)
                Get::remove<LoyaltyController>();
        });
        return;
    }
}

QWidget *LoyaltyScreen::page()
{
    return subPageFrame(trKey(QStringLiteral("lyTitle")), new LoyaltyScreen(false));
}
