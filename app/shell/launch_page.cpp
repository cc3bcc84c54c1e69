/*
 * Lays a splash page over the root view at start, keeps it filling that view, and hands the same
 * page to the first taker.
 */
#include "shell/launch_page.h"

#include "features/admin/splash/splash_screen.h"

#include <QEvent>
#include <QPointer>
#include <utility>

namespace
{

QPointer<SplashScreen> &launchSplash()
{
    static QPointer<SplashScreen> page;
    return page;
}

// Keeps the page the size of the root view while the root holds it.
class FillRoot : public QObject
{
public:
    FillRoot(QWidget *page, QWidget *root) : QObject(page), _page(page), _root(root) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Once a route has moved the page to another parent, the root's resizes no longer touch
        // it.
        if (watched == _root && event->type() == QEvent::Resize && _page->parentWidget() == _root)
            _page->setGeometry(_root->rect());
        return false;
    }

private:
    QWidget *_page;
    QWidget *_root;
};

} // namespace

namespace LaunchPage
{

void show(QWidget *root)
{
    auto *page = new SplashScreen(root);
    page->setGeometry(root->rect());
    root->installEventFilter(new FillRoot(page, root));
    page->show();
    page->raise();
    launchSplash() = page;
}

QWidget *take()
{
    // Empties the slot while reading it, so a second call gets null, as does one after the page
    // was deleted.
    return std::exchange(launchSplash(), nullptr).data();
}

} // namespace LaunchPage
