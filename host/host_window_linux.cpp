#include "host_window_linux.h"

#include "host_plugins.h"

#include <QDir>
#include <QVBoxLayout>
#include <cstdio>

namespace
{
using AppEntry = QWidget *(*)(int, const char *const *);
using RegisterPlugin = bool (*)(const char *);
} // namespace

HostWindow::HostWindow(EngineProject project, QWidget *parent) : QWidget(parent), _project(std::move(project))
{
}

bool HostWindow::openWindow(const QString &title, QPoint origin, QSize size)
{
    setWindowTitle(title);
    // Qt scales logical pixels to the monitor's DPI itself.
    setGeometry(QRect(origin, size));
    return afterWindowCreated();
}

bool HostWindow::afterWindowCreated()
{
    _library.setFileName(QDir(QString::fromStdString(_project.dataFolder)).filePath(QStringLiteral("app")));
    auto entry = reinterpret_cast<AppEntry>(_library.resolve(kAppEntrySymbol));
    auto registerPlugin = reinterpret_cast<RegisterPlugin>(_library.resolve(kAppRegisterPluginSymbol));
    if (!entry || !registerPlugin) {
        std::fprintf(stderr, "Failed to create view controller.\n");
        return false;
    }

    std::vector<const char *> argv;
    for (const auto &a : _project.arguments)
        argv.push_back(a.c_str());
    _view = entry(static_cast<int>(argv.size()), argv.data());
    if (!_view) {
        std::fprintf(stderr, "Failed to create view controller.\n");
        return false;
    }

    registerHostPlugins([registerPlugin](const char *name) { registerPlugin(name); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_view);
    _view->setFocus();
    return true;
}

bool HostWindow::revealWindow()
{
    const bool wasVisible = isVisible();
    showNormal();
    return wasVisible;
}
