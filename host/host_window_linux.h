#pragma once
// The main window on Linux: the Windows host's steps through Qt's own window. The application library is
// started first: it creates the application object, without which Qt makes no window. Then the window is
// created hidden around the library's root view, the native facilities are registered, and the window shows
// once the view's first frame is ready.

#include "engine_project.h"
#include "engine_view_controller.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <memory>

class QWidget;

class HostWindow
{
public:
    explicit HostWindow(EngineProject project);
    ~HostWindow();

    // Starts the application and creates its window, hidden, at `origin` with `size` (logical pixels).
    // Returns false when the application's view cannot be created.
    bool openWindow(const QString &title, QPoint origin, QSize size);
    // Shows the window; returns whether it was visible before.
    bool revealWindow();

    // The top-level window; null until openWindow succeeded.
    QWidget *frame() const { return _frame.get(); }
    QWidget *engineView() const;

private:
    EngineProject _project;
    std::unique_ptr<EngineViewController> _controller;
    std::unique_ptr<QWidget> _frame;
};
