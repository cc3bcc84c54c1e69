// The host program: opens the main window, loads the application library from the data folder beside the
// executable and places the application's root view in the window.

#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
using AppEntry = QWidget *(*)(int, const char *const *);
}

int main(int argc, char **argv)
{
    QApplication qapp(argc, argv);

    QLibrary library(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/app")));
    auto entry = reinterpret_cast<AppEntry>(library.resolve("tunzoAppMain"));
    if (!entry) {
        std::fprintf(stderr, "Failed to load the application library: %s\n",
                     qPrintable(library.errorString()));
        return 1;
    }

    std::vector<const char *> args(argv + std::min(argc, 1), argv + argc);
    QWidget window;
    window.setWindowTitle(QStringLiteral("TUNZo"));
    window.setGeometry(10, 10, 1280, 720);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(entry(int(args.size()), args.data()));
    window.show();
    return qapp.exec();
}
