#include "host_contract/host_contract.h"

#include "gui/frame/app_scaffold.h"
#include "host_contract/host_window_close.h"
#include "platform/guarded_application.h"
#include "platform/native_facilities.h"
#include "platform/next_paint.h"
#include "shell/app_close.h"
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

// The root view as the host got it (see host_window_close.h).
void *&nativeView()
{
    static void *handle = nullptr;
    return handle;
}

// The program's own quit (the page frame's second back press) closes the host's window: its close runs the
// application's close, and the host's message loop ends with the window.
void quitThroughHostWindow()
{
    if (rootView() && nativeView())
        askHostWindowToClose(nativeView());
    else
        QCoreApplication::quit();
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
    nativeView() = nativeHandle(view);
    AppScaffold::setExitAction(quitThroughHostWindow);
    return nativeView();
}

void tunzoDestroyNativeView()
{
    nativeView() = nullptr;
    delete rootView().data();
}

int tunzoHandleTopLevelMessage(void *, unsigned message, std::uintptr_t, std::intptr_t, std::intptr_t *result)
{
    // Qt handles its own window's messages; of the host's window the application answers the close.
    if (message != kTopLevelCloseMessage)
        return 0;
    AppClose *close = AppClose::of(rootView());
    void *view = nativeView();
    if (!close || close->request([view] { askHostWindowToClose(view); }))
        return 0; // the host closes its window
    if (result)
        *result = 0;
    return 1;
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
