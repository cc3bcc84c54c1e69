#include "platform/navigator.h"

#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/get.h"
#include "platform/page_view_state.h"
#include "platform/route_access.h"
#include "platform/translator.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStackedLayout>
#include <QStyleHints>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <qcorosignal.h>

namespace
{

constexpr const char *kSurfaceProperty = "dialogSurface";
constexpr const char *kCancelProperty = "dialogCancel";

// Whether `pos` (in the barrier's coordinates) falls on the part of `content` that is the dialog: its marked
// surfaces when it marks any, else its whole box.
bool onSurface(const QWidget *content, const QWidget *barrier, QPoint pos)
{
    QList<const QWidget *> surfaces;
    if (!content->property(kSurfaceProperty).toBool()) {
        for (const QWidget *child : content->findChildren<QWidget *>())
            if (child->property(kSurfaceProperty).toBool() && child->isVisibleTo(content))
                surfaces << child;
    }
    if (surfaces.isEmpty())
        return content->geometry().contains(pos);
    return std::any_of(surfaces.begin(), surfaces.end(), [&](const QWidget *surface) {
        return QRect(surface->mapTo(barrier, QPoint(0, 0)), surface->size()).contains(pos);
    });
}

// The visible, enabled button a content marked as its cancel; none when it marks none.
QWidget *cancelButtonOf(const QWidget *content)
{
    if (!content)
        return nullptr;
    for (QWidget *child : content->findChildren<QWidget *>())
        if (child->property(kCancelProperty).toBool() && child->isVisibleTo(content) && child->isEnabled())
            return child;
    return nullptr;
}

bool isPointerButtonEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
           type == QEvent::MouseButtonRelease || type == QEvent::MouseMove;
}

// Paints the barrier behind a dialog and reports taps that land outside the dialog's content.
class Barrier : public QWidget
{
public:
    Barrier(QWidget *parent, QColor colour) : QWidget(parent), _colour(colour)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setObjectName(QStringLiteral("dialogBarrier"));
    }
    std::function<void()> onOutsideTap;
    QPointer<QWidget> content;
    bool sheet = false;

    void place()
    {
        setGeometry(parentWidget()->rect());
        if (!content)
            return;
        const QSize room = fitToRoom();
        const QSize hint = content->sizeHint().expandedTo(content->minimumSize()).boundedTo(room);
        if (sheet) {
            content->setGeometry(0, height() - hint.height(), width(), hint.height());
        } else {
            content->setGeometry((width() - hint.width()) / 2, (height() - hint.height()) / 2, hint.width(),
                                 hint.height());
        }
    }

protected:
    bool event(QEvent *e) override
    {
        // The content grew or shrank (rows added after it opened): it gets the room its new hint asks for.
        if (e->type() == QEvent::LayoutRequest)
            place();
        return QWidget::event(e);
    }
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), _colour); }
    void mousePressEvent(QMouseEvent *e) override
    {
        // The barrier takes every press that reaches it: nothing beneath it receives one.
        e->accept();
        if (content && onSurface(content, this, e->position().toPoint()))
            return;
        if (onOutsideTap)
            onOutsideTap();
    }

private:
    // The room the content may take: the window less an edge on each side for a dialog, the whole window
    // for a sheet and for a dialog that asks for the whole window. The content's own minimum and maximum
    // sizes (a fixed size among them) are capped to the room, so that a dialog never reaches past the window;
    // its own layout then scrolls what does not fit. The sizes it asked for come back when the window grows.
    QSize fitToRoom()
    {
        if (_fitted != content || content->minimumSize() != _appliedMin)
            _wantedMin = content->minimumSize();
        if (_fitted != content || content->maximumSize() != _appliedMax)
            _wantedMax = content->maximumSize();
        _fitted = content;
        const bool fillsWindow = _wantedMin.width() >= width() && _wantedMin.height() >= height();
        const int edge = sheet || fillsWindow ? 0 : kDialogEdge;
        const QSize room = (size() - QSize(2 * edge, 2 * edge)).expandedTo(QSize(0, 0));
        _appliedMin = _wantedMin.boundedTo(room);
        _appliedMax = _wantedMax.boundedTo(room);
        content->setMinimumSize(_appliedMin);
        content->setMaximumSize(_appliedMax);
        return room;
    }

    static constexpr int kDialogEdge = 8;
    QColor _colour;
    QPointer<QWidget> _fitted; // the content whose wanted sizes are recorded
    QSize _wantedMin, _wantedMax, _appliedMin, _appliedMax;
};

// Hands the view of a widget built in the earlier language to its successor, when both keep one.
void handOverView(const QWidget *from, QWidget *to)
{
    const auto *kept = dynamic_cast<const PageViewState *>(from);
    if (auto *next = dynamic_cast<PageViewState *>(to); kept && next)
        next->restoreViewState(kept->viewState());
}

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

Navigator &Navigator::instance()
{
    static Navigator n;
    return n;
}

Navigator::Navigator()
{
    connect(&Translator::instance(), &Translator::localeChanged, this, &Navigator::retranslate);
}

QWidget *Navigator::root()
{
    if (!_root)
        setRoot(new QWidget);
    return _root;
}

void Navigator::setRoot(QWidget *root)
{
    _root = root;
    _root->setObjectName(_root->objectName().isEmpty() ? QStringLiteral("rootView") : _root->objectName());
    // The pages lie in a frameless scroll area that gives them the whole window: a page never asks the window
    // for more room than it has (the window keeps the size it was given and the screen's bounds), and a page
    // wider or higher than a small window scrolls instead.
    auto *scroll = new QScrollArea(_root);
    scroll->setObjectName(QStringLiteral("pageScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // A press beside a page's controls leaves the focus with the page, never with the area around it: the
    // page's own shortcuts (Back) keep working.
    scroll->setFocusPolicy(Qt::NoFocus);
    _pageHost = new QWidget;
    _pageHost->setObjectName(QStringLiteral("pageHost"));
    auto *stack = new QStackedLayout(_pageHost);
    stack->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(_pageHost);
    // Only the pages show: the area paints nothing of its own (the style sheet's bare scroll area).
    scroll->setProperty("role", QStringLiteral("bare"));
    scroll->viewport()->setAutoFillBackground(false);
    _pageHost->setAutoFillBackground(false);
    auto *rootLayout = _root->layout() ? _root->layout() : new QHBoxLayout(_root);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    rootLayout->addWidget(scroll);
    watchApplication();
}

void Navigator::watchApplication()
{
    // Esc and the pointer are watched for the whole window: the focus or the pointer may be on the page
    // beneath an open dialog. The window's resize reaches the same filter.
    if (_watchingApplication || !qApp)
        return;
    qApp->installEventFilter(this);
    _watchingApplication = true;
}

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
    const int outerScope = Get::currentRouteScope();
    const int outerBuilding = std::exchange(_building, index);
    Get::setCurrentRouteScope(_pages.at(index).scope);
    const auto restore = qScopeGuard([&] {
        Get::setCurrentRouteScope(outerScope);
        _building = outerBuilding;
    });
    if (withBinding && route.binding)
        route.binding();
    QWidget *widget = route.page ? route.page() : new QWidget;
    widget->setProperty("routeName", name);
    return widget;
}

void Navigator::retranslate()
{
    if (!_pageHost)
        return;
    for (Page &page : _pages)
        page.stale = true;
    if (!_pages.isEmpty())
        rebuild(int(_pages.size()) - 1);
    for (DialogHandle *handle : QVector<DialogHandle *>(_dialogs))
        rebuildDialog(handle);
}

void Navigator::rebuildDialog(DialogHandle *handle)
{
    auto *barrier = static_cast<Barrier *>(handle->_overlay.data());
    if (!handle->_builder || !barrier)
        return;
    QWidget *content = nullptr;
    try {
        content = handle->_builder();
    } catch (...) {
        // The dialog stays as it was built, in the earlier language.
        devLog(QStringLiteral("⚠️ Dialog not rebuilt after the language switch: ") + handle->_name +
               u' ' + exceptionText(std::current_exception()));
        return;
    }
    const QPointer<QWidget> old = std::exchange(handle->_content, content);
    handOverView(old, content);
    content->setParent(barrier);
    barrier->content = content;
    barrier->place();
    content->show();
    content->setFocus();
    if (!old)
        return;
    old->hide();
    // Later: the control that changed the language may sit in the old content.
    old->deleteLater();
}

void Navigator::rebuild(int index)
{
    Page &page = _pages[index];
    page.stale = false;
    if (!_routes.contains(page.name))
        return;
    QWidget *widget = nullptr;
    try {
        widget = build(index, false);
    } catch (...) {
        // The page stays as it was built, in the earlier language.
        devLog(QStringLiteral("⚠️ Page not rebuilt after the language switch: ") + _pages.at(index).name +
               u' ' + exceptionText(std::current_exception()));
        return;
    }
    const QPointer<QWidget> old = std::exchange(_pages[index].widget, widget);
    handOverView(old, widget);
    QStackedLayout *pages = stack();
    const int at = old ? pages->indexOf(old) : -1;
    pages->insertWidget(at < 0 ? pages->count() : at, widget);
    if (!old)
        return;
    if (pages->currentWidget() == old)
        pages->setCurrentWidget(widget);
    pages->removeWidget(old);
    old->hide();
    // Later: the switch that changed the language may sit on the old page.
    old->deleteLater();
}

QStackedLayout *Navigator::stack() const
{
    return static_cast<QStackedLayout *>(_pageHost->layout());
}

void Navigator::dropPage(Page page)
{
    if (page.widget)
        page.widget->deleteLater();
    Get::removeRouteScope(page.scope);
}

void Navigator::showTop()
{
    if (_pages.isEmpty())
        return;
    if (_pages.last().stale)
        rebuild(int(_pages.size()) - 1);
    QWidget *shown = stack()->currentWidget();
    stack()->setCurrentWidget(_pages.last().widget);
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
    if (!hasRoute(name))
        return push(name, arguments);
    std::optional<Page> old;
    if (!_pages.isEmpty())
        old = _pages.takeLast();
    QWidget *w = nullptr;
    try {
        w = push(name, arguments);
    } catch (...) {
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
    for (auto it = old.rbegin(); it != old.rend(); ++it)
        dropPage(*it);
    return w;
}

bool Navigator::back()
{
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
    if (_building >= 0 && _building < _pages.size())
        return _pages.at(_building).arguments;
    return _pages.isEmpty() ? QVariant() : _pages.last().arguments;
}

QWidget *Navigator::currentPage() const
{
    return _pages.isEmpty() ? nullptr : _pages.last().widget.data();
}

DialogHandle *Navigator::openOverlay(QWidget *content, const DialogOptions &options, bool sheet)
{
    auto *barrier = new Barrier(root(), options.barrierColor);
    barrier->sheet = sheet;
    barrier->content = content;
    content->setParent(barrier);
    auto *handle = new DialogHandle(this);
    handle->_content = content;
    handle->_overlay = barrier;
    handle->_name = options.name;
    handle->_closesOnEscape = options.closesOnEscape;
    if (options.dismissible)
        barrier->onOutsideTap = [this, handle] { closeDialog(handle); };
    _dialogs.push_back(handle);
    swallowClickInProgress();
    barrier->place();
    barrier->show();
    content->show();
    barrier->raise();
    if (_snackbar)
        _snackbar->raise();
    content->setFocus();
    Q_EMIT dialogsChanged();
    return handle;
}

DialogHandle *Navigator::openBuiltOverlay(DialogBuilder build, const DialogOptions &options, bool sheet)
{
    DialogHandle *handle = openOverlay(build(), options, sheet);
    handle->_builder = std::move(build);
    return handle;
}

DialogHandle *Navigator::openDialog(QWidget *content, const DialogOptions &options)
{
    return openOverlay(content, options, false);
}

DialogHandle *Navigator::openDialog(DialogBuilder build, const DialogOptions &options)
{
    return openBuiltOverlay(std::move(build), options, false);
}

DialogHandle *Navigator::openBottomSheet(QWidget *content, const DialogOptions &options)
{
    return openOverlay(content, options, true);
}

DialogHandle *Navigator::openBottomSheet(DialogBuilder build, const DialogOptions &options)
{
    return openBuiltOverlay(std::move(build), options, true);
}

QCoro::Task<QVariant> Navigator::dialog(QWidget *content, DialogOptions options)
{
    auto *handle = openDialog(content, options);
    co_return co_await qCoro(handle, &DialogHandle::closed);
}

QCoro::Task<QVariant> Navigator::dialog(DialogBuilder build, DialogOptions options)
{
    auto *handle = openDialog(std::move(build), options);
    co_return co_await qCoro(handle, &DialogHandle::closed);
}

QCoro::Task<QVariant> Navigator::bottomSheet(QWidget *content, DialogOptions options)
{
    auto *handle = openBottomSheet(content, options);
    co_return co_await qCoro(handle, &DialogHandle::closed);
}

QCoro::Task<QVariant> Navigator::bottomSheet(DialogBuilder build, DialogOptions options)
{
    auto *handle = openBottomSheet(std::move(build), options);
    co_return co_await qCoro(handle, &DialogHandle::closed);
}

void Navigator::closeDialog(const QVariant &result, QWidget *content)
{
    if (_dialogs.isEmpty())
        return;
    DialogHandle *target = _dialogs.last();
    if (content) {
        target = nullptr;
        for (auto *h : std::as_const(_dialogs))
            if (h->_content == content || (h->_content && h->_content->isAncestorOf(content)))
                target = h;
        if (!target)
            return;
    }
    closeDialog(target, result);
}

void Navigator::closeDialog(DialogHandle *handle, const QVariant &result)
{
    if (!handle || !_dialogs.removeOne(handle))
        return;
    handle->_open = false;
    swallowRestOfClick(handle->_overlay);
    if (handle->_overlay) {
        handle->_overlay->hide();
        handle->_overlay->deleteLater();
    }
    Q_EMIT dialogsChanged();
    Q_EMIT handle->closed(result);
    handle->deleteLater();
}

void Navigator::showSnackbar(const QString &message, int seconds, SnackPosition position)
{
    if (!_snackbar) {
        auto *bar = new QWidget(root());
        bar->setObjectName(QStringLiteral("snackbar"));
        bar->setAttribute(Qt::WA_StyledBackground);
        // Its look (dark, rounded, white text) comes from the application style sheet, by object name.
        auto *layout = new QHBoxLayout(bar);
        layout->setContentsMargins(16, 10, 10, 10);
        _snackbarLabel = new QLabel(bar);
        _snackbarLabel->setObjectName(QStringLiteral("snackbarMessage"));
        _snackbarLabel->setTextFormat(Qt::PlainText);
        _snackbarLabel->setWordWrap(true);
        _snackbarClose = new QToolButton(bar);
        _snackbarClose->setObjectName(QStringLiteral("snackbarClose"));
        _snackbarClose->setAccessibleName(trKey(QStringLiteral("close")));
        QObject::connect(_snackbarClose, &QToolButton::clicked, this, &Navigator::closeSnackbar);
        layout->addWidget(_snackbarLabel, 1);
        layout->addWidget(_snackbarClose, 0, Qt::AlignTop);
        _snackbarTimer = new QTimer(bar);
        _snackbarTimer->setSingleShot(true);
        QObject::connect(_snackbarTimer, &QTimer::timeout, this, &Navigator::closeSnackbar);
        _snackbar = bar;
        setSnackbarCloseIcon(_snackbarCloseIcon);
    }
    _snackbarPosition = position;
    _snackbarLabel->setText(message);
    _snackbarTimer->start(std::max(1, seconds) * 1000);
    layoutSnackbar();
    _snackbar->show();
    _snackbar->raise();
}

void Navigator::setSnackbarCloseIcon(const QIcon &icon)
{
    _snackbarCloseIcon = icon;
    if (!_snackbar)
        return;
    _snackbarClose->setIcon(icon);
    _snackbarClose->setText(icon.isNull() ? QStringLiteral("✕") : QString());
}

void Navigator::closeSnackbar()
{
    if (!_snackbar)
        return;
    _snackbar->deleteLater();
    _snackbar = nullptr;
    _snackbarLabel = nullptr;
    _snackbarTimer = nullptr;
}

bool Navigator::isSnackbarOpen() const
{
    return _snackbar != nullptr;
}

QString Navigator::snackbarText() const
{
    return _snackbarLabel ? _snackbarLabel->text() : QString();
}

void Navigator::layoutSnackbar()
{
    if (!_snackbar || !_root)
        return;
    const int w = _root->width();
    const int margin = 12;
    // Half the window on wide windows, the full width (less margins) below the desktop breakpoint.
    const int barWidth = w >= 1024 ? w / 2 : std::max(0, w - 2 * margin);
    _snackbar->setFixedWidth(barWidth);
    _snackbar->adjustSize();
    const int x = (w - barWidth) / 2;
    const int y =
        _snackbarPosition == SnackPosition::Top ? margin : _root->height() - _snackbar->height() - margin;
    _snackbar->move(x, y);
}

void Navigator::layoutOverlays()
{
    for (auto *h : std::as_const(_dialogs))
        if (auto *b = static_cast<Barrier *>(h->_overlay.data()))
            b->place();
    layoutSnackbar();
}

bool Navigator::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && escapeCancels(watched))
            return true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        if (swallowsPointer(watched, event))
            return true;
        break;
    case QEvent::Resize:
    case QEvent::Show:
        if (watched == _root) {
            layoutOverlays();
            // A dialog that rearranges itself for the new width does so in its own handler of this event,
            // which runs after this application-wide one: it is placed again once that has happened.
            QTimer::singleShot(0, this, &Navigator::layoutOverlays);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void Navigator::markSurface(QWidget *surface)
{
    surface->setProperty(kSurfaceProperty, true);
}

void Navigator::markCancelButton(QWidget *button)
{
    button->setProperty(kCancelProperty, true);
}

void Navigator::layerOpened(QWidget *layer, std::function<void()> cancel, QWidget *veil)
{
    watchApplication();
    _layers.removeIf([layer](const Layer &each) { return !each.widget || each.widget == layer; });
    _layers.push_back(Layer{layer, veil, std::move(cancel)});
}

void Navigator::layerClosed(QWidget *layer)
{
    const auto open = std::find_if(_layers.begin(), _layers.end(),
                                   [layer](const Layer &each) { return each.widget == layer; });
    if (open == _layers.end())
        return;
    const QPointer<QWidget> veil = open->veil;
    _layers.erase(open);
    _layers.removeIf([](const Layer &each) { return !each.widget; });
    if (!swallowRestOfClick(layer) && veil)
        swallowRestOfClick(veil);
}

QWidget *Navigator::topLayer() const
{
    if (!_dialogs.isEmpty())
        return _dialogs.last()->_overlay;
    for (auto it = _layers.rbegin(); it != _layers.rend(); ++it)
        if (it->widget && it->widget->isVisible())
            return it->widget;
    return nullptr;
}

bool Navigator::cancelTop()
{
    if (!_dialogs.isEmpty()) {
        DialogHandle *top = _dialogs.last();
        if (!top->_closesOnEscape)
            return true;
        if (QWidget *cancel = cancelButtonOf(top->_content))
            QMetaObject::invokeMethod(cancel, "click");
        else
            closeDialog(top);
        return true;
    }
    for (auto it = _layers.rbegin(); it != _layers.rend(); ++it) {
        if (it->widget && it->widget->isVisible()) {
            const std::function<void()> cancel = it->cancel;
            if (cancel)
                cancel();
            return true;
        }
    }
    return false;
}

bool Navigator::escapeCancels(QObject *receiver)
{
    if (!_root || !receiver->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(receiver);
    if (widget->window() != _root->window())
        return false;
    QWidget *top = topLayer();
    if (!top)
        return false;
    // A control inside the top dialog or layer may use Esc itself (an open list); unused, Esc comes back
    // here from the dialog or layer itself.
    if (top != widget && top->isAncestorOf(widget))
        return false;
    cancelTop();
    return true;
}

bool Navigator::swallowsPointer(QObject *receiver, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A move matters only while a swallowed press is held (the moves of a drag that follows it).
    if (type == QEvent::MouseMove && !_pointer.swallowRelease)
        return false;
    if (!_root || !receiver->isWidgetType() || !isPointerButtonEvent(type))
        return false;
    auto *widget = static_cast<QWidget *>(receiver);
    if (widget->window() != _root->window())
        return false;
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    if (type == QEvent::MouseMove)
        return mouse->buttons() != Qt::NoButton;
    if (type == QEvent::MouseButtonRelease && _pointer.swallowRelease) {
        _pointer.swallowRelease = false;
        _pointer.buttonHeld = false;
        return true;
    }
    // A press that does not reach its first receiver goes on to the parents as the same press: only the
    // first receiver is its target.
    const bool sameEvent = type == _pointer.lastType && mouse->timestamp() == _pointer.lastTimestamp &&
                           mouse->globalPosition() == _pointer.lastGlobal;
    if (type != QEvent::MouseButtonRelease && !sameEvent) {
        // A press stamped within a double click of the click that closed a dialog is that click's second
        // half. Events made by the program itself carry no time and never count as one.
        const quint64 stamp = mouse->timestamp();
        if (_pointer.armed && stamp != 0 && stamp <= _pointer.secondClickUntil) {
            _pointer.swallowRelease = true;
            _pointer.buttonHeld = true;
            return true;
        }
        _pointer.armed = false;
        _pointer.swallowRelease = false;
        _pointer.pressTarget = widget;
    }
    if (!sameEvent) {
        _pointer.lastType = type;
        _pointer.lastTimestamp = mouse->timestamp();
        _pointer.lastGlobal = mouse->globalPosition();
        _pointer.buttonHeld = type != QEvent::MouseButtonRelease;
    }
    return false;
}

bool Navigator::swallowRestOfClick(QWidget *closing)
{
    QWidget *target = _pointer.pressTarget;
    if (!closing || !target || (target != closing && !closing->isAncestorOf(target)))
        return false;
    armSwallow();
    return true;
}

void Navigator::swallowClickInProgress()
{
    // Without a click so far there is nothing to finish (pages shown at start, by the keyboard before any
    // click).
    if (_pointer.lastTimestamp != 0)
        armSwallow();
}

void Navigator::armSwallow()
{
    _pointer.armed = true;
    _pointer.secondClickUntil =
        _pointer.lastTimestamp + quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    _pointer.swallowRelease = _pointer.buttonHeld;
}

void Navigator::reset()
{
    closeSnackbar();
    while (!_dialogs.isEmpty())
        closeDialog(_dialogs.last());
    _layers.clear();
    _pointer = PointerTrail{};
    QVector<Page> old;
    old.swap(_pages);
    for (auto it = old.rbegin(); it != old.rend(); ++it)
        dropPage(*it);
    _routes.clear();
    RouteAccess::clear();
    if (_root && !_root->parent())
        _root->deleteLater();
    _root = nullptr;
    _pageHost = nullptr;
}
