#include "host_window_linux.h"

#include "app_library.h"
#include "host_plugins.h"

#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>

HostWindow::HostWindow(EngineProject project) : _project(std::move(project)) {}

HostWindow::~HostWindow()
{
    // The view first: the library deletes it, and the window then holds no view.
    _controller.reset();
    _frame.reset();
}

bool HostWindow::openWindow(const QString &title, QPoint origin, QSize size)
{
    // Qt scales logical pixels to the monitor's DPI itself; the view fills the window whatever it asks for.
    _controller = EngineViewController::create(loadAppLibrary(_project.dataFolder), size.width(),
                                               size.height(), _project);
    if (!_controller) {
        std::fputs("Failed to create view controller.\n", stderr);
        return false;
    }

    _frame = std::make_unique<QWidget>();
    _frame->setWindowTitle(title);
    _frame->setGeometry(QRect(origin, size));
    auto *layout = new QVBoxLayout(_frame.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(engineView());

    registerHostPlugins([this](const char *name) { _controller->registerPlugin(name); });
    engineView()->setFocus();
    // Hidden until the first frame; the forced redraw makes sure a frame is still to come.
    _controller->setNextFrameCallback([this] { revealWindow(); });
    _controller->forceRedraw();
    return true;
}

QWidget *HostWindow::engineView() const
{
    return _controller ? static_cast<QWidget *>(_controller->view()) : nullptr;
}

bool HostWindow::revealWindow()
{
    const bool wasVisible = _frame->isVisible();
    _frame->showNormal();
    return wasVisible;
}
