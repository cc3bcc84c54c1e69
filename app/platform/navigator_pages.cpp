/*
 * Keeps the stack of pages, whose last entry is the one shown, and builds pages from the
 * registered routes. Navigation goes through push, which builds the page in its own Get scope, and
 * then showTop, which brings it to the front. Replaced pages are dropped only after that, so a
 * build that throws can put the earlier stack back.
 */
#include "platform/navigator.h"

#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/route_access.h"

#include <QScopeGuard>
#include <QStackedLayout>
#include <optional>

namespace
{

// True, after telling the user, when the signed-in account may not open the route.
bool refused(const QString &name)
{
    if (RouteAccess::mayOpen(name))
        return false;
    devLog(QStringLiteral("⚠️ Route refused for the signed-in account: ") + name);
    Navigator::instance().showSnackbar(RouteAccess::kRefusedText);
    return true;
}

} // namespace

void Navigator::addRoute(RouteDefinition route)
{
    _routes.insert(route.name, std::move(route));
}

bool Navigator::hasRoute(const QString &name) const
{
    return _routes.contains(name);
}

QWidget *Navigator::push(const QString &name, const QVariant &arguments)
{
    if (!_routes.contains(name)) {
        devLog(QStringLiteral("⚠️ Unknown route: ") + name);
        return nullptr;
    }
    // The page goes on the stack before its widget exists, because build reads the name, scope and
    // arguments from the entry at that index.
    root();
    // Arguments are visible to the binding and the page while they are built.
    _pages.push_back(Page{name, nullptr, _nextScope++, arguments});
    QWidget *widget = nullptr;
    try {
        widget = build(int(_pages.size()) - 1, true);
    } catch (...) {
        // A page that cannot be built leaves the stack and the registry as they were.
        Get::removeRouteScope(_pages.takeLast().scope);
        throw;
    }
    stack()->addWidget(widget);
    _pages.last().widget = widget;
    return widget;
}

QWidget *Navigator::build(int index, bool withBinding)
{
    const QString name = _pages.at(index).name;
    const RouteDefinition &route = *_routes.constFind(name);
    // The outer values are saved because a page may be built while another build is running; the
    // guard restores them on a throw as well.
    const int outerScope = Get::currentRouteScope();
    const int outerBuilding = std::exchange(_building, index);
    Get::setCurrentRouteScope(_pages.at(index).scope);
    const auto restore = qScopeGuard([&] {
        Get::setCurrentRouteScope(outerScope);
        _building = outerBuilding;
    });
    // A rebuild after a language switch skips the binding, so what it registered in the page's
    // scope isn't set up a second time.
    if (withBinding && route.binding)
        route.binding();
    QWidget *widget = route.page ? route.page() : new QWidget;
    widget->setProperty("routeName", name);
    return widget;
}

QStackedLayout *Navigator::stack() const
{
    return static_cast<QStackedLayout *>(_pageHost->layout());
}

void Navigator::dropPage(Page page)
{
    // The widget goes later, since the click being handled may come from it, while its scope is
    // removed at once.
    if (page.widget)
        page.widget->deleteLater();
    Get::removeRouteScope(page.scope);
}

void Navigator::showTop()
{
    if (_pages.isEmpty())
        return;
    // A language switch rebuilds just the top page and marks the others stale; those are rebuilt
    // here when they come to the top.
    if (_pages.last().stale)
        rebuild(int(_pages.size()) - 1);
    QWidget *shown = stack()->currentWidget();
    stack()->setCurrentWidget(_pages.last().widget);
    // When the visible page changes, the rest of the current click is kept from the new one.
    if (shown != stack()->currentWidget())
        swallowClickInProgress();
    Q_EMIT routeChanged(_pages.last().name);
}

QWidget *Navigator::to(const QString &name, const QVariant &arguments)
{
    if (refused(name))
        return nullptr;
    QWidget *w = push(name, arguments);
    if (w)
        showTop();
    return w;
}

QWidget *Navigator::off(const QString &name, const QVariant &arguments)
{
    if (refused(name))
        return nullptr;
    // For an unknown route push logs and returns null, so the current page is left in place.
    if (!hasRoute(name))
        return push(name, arguments);
    std::optional<Page> old;
    if (!_pages.isEmpty())
        old = _pages.takeLast();
    QWidget *w = nullptr;
    try {
        w = push(name, arguments);
    } catch (...) {
        // push has already removed its own entry, so putting the old one back restores the stack
        // exactly.
        if (old)
            _pages.push_back(*old);
        throw;
    }
    showTop();
    if (old)
        dropPage(*old);
    return w;
}

QWidget *Navigator::offAll(const QString &name, const QVariant &arguments)
{
    if (refused(name))
        return nullptr;
    if (!hasRoute(name))
        return push(name, arguments);
    QVector<Page> old;
    old.swap(_pages);
    QWidget *w = nullptr;
    try {
        w = push(name, arguments);
    } catch (...) {
        _pages.swap(old);
        throw;
    }
    showTop();
    // Dropped from the top down, the reverse of the order in which they were opened.
    for (auto it = old.rbegin(); it != old.rend(); ++it)
        dropPage(*it);
    return w;
}

bool Navigator::back()
{
    // The last page cannot be closed: with one page left this returns false and changes nothing.
    if (_pages.size() < 2)
        return false;
    Page top = _pages.takeLast();
    // showTop swallows the rest of the click that closed the page: a double click's second half never
    // reaches the page beneath.
    showTop();
    dropPage(top);
    return true;
}

QString Navigator::currentRoute() const
{
    return _pages.isEmpty() ? QString() : _pages.last().name;
}

QStringList Navigator::routeStack() const
{
    QStringList names;
    for (const auto &p : _pages)
        names << p.name;
    return names;
}

QVariant Navigator::arguments() const
{
    // While a page is being built its own arguments are given, even when it isn't the top one, as
    // in a nested build.
    if (_building >= 0 && _building < _pages.size())
        return _pages.at(_building).arguments;
    return _pages.isEmpty() ? QVariant() : _pages.last().arguments;
}

QWidget *Navigator::currentPage() const
{
    return _pages.isEmpty() ? nullptr : _pages.last().widget.data();
}
