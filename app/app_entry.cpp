#include "app_entry.h"

#include "platform/navigator.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

QWidget *tunzoAppMain(int argc, const char *const *argv)
{
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    auto *root = new QWidget;
    auto &nav = Navigator::instance();
    nav.setRoot(root);
    nav.addRoute({QStringLiteral("/"),
                  [] {
                      auto *page = new QLabel(QStringLiteral("TUNZo"));
                      page->setAlignment(Qt::AlignCenter);
                      return page;
                  },
                  {}});
    nav.offAll(QStringLiteral("/"));
    return root;
}
