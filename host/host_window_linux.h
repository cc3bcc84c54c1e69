#pragma once
// The main window on Linux: the same steps as the Windows host, through Qt's own window. It loads the
// application library, places the application's root view in its client area and registers the native
// facilities before it is shown.

#include "engine_project.h"

#include <QLibrary>
#include <QPointer>
#include <QWidget>

class HostWindow : public QWidget
{
public:
    explicit HostWindow(EngineProject project, QWidget *parent = nullptr);

    // Creates the window hidden at `origin` with `size` (logical pixels) and starts the application in it.
    // Returns false when the application's view cannot be created.
    bool openWindow(const QString &title, QPoint origin, QSize size);
    // Shows the window; returns whether it was visible before.
    bool revealWindow();
    QWidget *engineView() const { return _view; }

private:
    bool afterWindowCreated();

    EngineProject _project;
    QLibrary _library;
    QPointer<QWidget> _view;
};
