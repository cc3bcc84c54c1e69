#include "platform/navigator.h"

#include "platform/route_access.h"
#include "platform/translator.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>

namespace
{

// The area the pages lie in. Its size hint is its page's: Qt's scroll area caps its hint at a number of text
// lines, and measuring a line loads the fonts, which the first page (the splash) does not need; the window
// keeps the size it was given whatever the hint says.
class PageScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QSize(); }
};

// The stack of pages, measured by the shown page alone. Qt's stacked layout asks for the largest minimum of
// all its pages, hidden ones included: a page below, laid out for a wide window and not resized while
// hidden, would hold the window's pages at its width after the window narrows. A page shown again gets the
// host's size and lays itself out for it then.
class PageStack : public QStackedLayout
{
public:
    explicit PageStack(QWidget *host) : QStackedLayout(host)
    {
        connect(this, &QStackedLayout::currentChanged, this, &QLayout::invalidate);
    }

    QSize sizeHint() const override { return shownItem() ? shownItem()->sizeHint() : QSize(0, 0); }
    QSize minimumSize() const override { return shownItem() ? shownItem()->minimumSize() : QSize(0, 0); }
    bool hasHeightForWidth() const override { return shownItem() && shownItem()->hasHeightForWidth(); }
    int heightForWidth(int width) const override
    {
        return hasHeightForWidth() ? shownItem()->heightForWidth(width) : -1;
    }

private:
    QLayoutItem *shownItem() const { return currentIndex() < 0 ? nullptr : itemAt(currentIndex()); }
};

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
    auto *scroll = new PageScrollArea(_root);
    scroll->setObjectName(QStringLiteral("pageScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // A press beside a page's controls leaves the focus with the page, never with the area around it: the
    // page's own shortcuts (Back) keep working.
    scroll->setFocusPolicy(Qt::NoFocus);
    _pageHost = new QWidget;
    _pageHost->setObjectName(QStringLiteral("pageHost"));
    auto *stack = new PageStack(_pageHost);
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

bool Navigator::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && escapeCancels(watched))
            return true;
        if (tabStaysInTop(watched, static_cast<QKeyEvent *>(event)) ||
            returnPressesButton(watched, static_cast<QKeyEvent *>(event)))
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
