#include "host_contract/host_contract.h"

#include "platform/guarded_application.h"
#include "platform/native_facilities.h"
#include "platform/next_paint.h"
#include "shell/app_startup.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace
{

QPointer<QWidget> &rootView()
{
    static QPointer<QWidget> view;
    return view;
}

// The hosts hand over the arguments without the program name, and Qt reads its own options from the
// command line: the application object gets the program name alone. Both live as long as the process.
void ensureApplicationObject()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char programName[] = "kudelo";
    static char *argv[] = {programName, nullptr};
    new GuardedApplication(argc, argv);
}

void *nativeHandle(QWidget *view)
{
#ifdef Q_OS_WIN
    // The host makes the view a child of its own window.
    view->setWindowFlag(Qt::FramelessWindowHint);
    return reinterpret_cast<void *>(view->winId());
#else
    // The Linux host runs on the library's Qt and places the widget itself.
    return view;
#endif
}

bool canBeDrawn(QWidget *view)
{
    const QWindow *window = view->window()->windowHandle();
    return window && window->isExposed();
}

} // namespace

void *tunzoCreateNativeView(int width, int height, int argc, const char *const *argv)
{
    ensureApplicationObject();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);
    QWidget *view = startApplication(arguments);
    if (!view)
        return nullptr;
    view->resize(QSize(width, height) / view->devicePixelRatioF());
    rootView() = view;
    return nativeHandle(view);
}

void tunzoDestroyNativeView()
{
    delete rootView().data();
}

int tunzoHandleTopLevelMessage(void *, unsigned, std::uintptr_t, std::intptr_t, std::intptr_t *)
{
    // Qt handles its own window's messages; the host's top-level window has none for the application.
    return 0;
}

void tunzoReloadSystemFonts()
{
    // A font change makes every widget measure and lay out its texts again with the fonts the system has now.
    for (QWidget *widget : QApplication::allWidgets())
        QCoreApplication::postEvent(widget, new QEvent(QEvent::FontChange));
}

void tunzoOnNextFrame(void (*callback)(void *context), void *context)
{
    QWidget *view = rootView();
    if (!view)
        return;
    const auto done = [callback, context] { callback(context); };
    if (canBeDrawn(view))
        NextPaint::watch(view, done);
    else
        QTimer::singleShot(0, view, done);
}

void tunzoForceRedraw()
{
    QWidget *view = rootView();
    if (!view)
        return;
    // The host has placed the view by now; on Windows it is shown only from here, inside the host's window,
    // so it never appears as a window of its own.
    view->show();
    view->window()->update();
}

bool tunzoRegisterPlugin(const char *name)
{
    return NativeFacilities::registerFacility(name);
}
