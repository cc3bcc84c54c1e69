/*
 * Lets the main window close once the clean-exit steps have run and no update install is holding
 * it back. A close request and the program's aboutToQuit both lead to runCleanExit(), where
 * _cleaned lets only the first one through.
 */
#include "shell/app_close.h"

#include "features/app_update/app_update_controller.h"
#include "platform/clean_exit.h"
#include "platform/get.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

AppClose::AppClose(QWidget *root) : QObject(root)
{
    setObjectName(QStringLiteral("appClose"));
    if (auto *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &AppClose::runCleanExit);
}

AppClose *AppClose::of(const QWidget *root)
{
    return root ? root->findChild<AppClose *>(QStringLiteral("appClose"), Qt::FindDirectChildrenOnly)
                : nullptr;
}

bool AppClose::request(std::function<void()> closeAfterAll)
{
    if (_approved)
        return true;
    // What must survive is written first: a started installer ends the process at once.
    runCleanExit();
    auto *update = Get::maybeFind<AppUpdateController>();
    // The callback may come after the root view, and this child with it, is gone.
    const QPointer<AppClose> self(this);
    if (update && update->installBeforeExit([self, closeAfterAll = std::move(closeAfterAll)] {
            if (!self)
                return;
            // Set before the callback, which may call request() again and must then get true.
            self->_approved = true;
            closeAfterAll();
        }))
        return false;
    _approved = true;
    return true;
}

void AppClose::runCleanExit()
{
    if (std::exchange(_cleaned, true))
        return;
    CleanExit::instance().run();
}
