#pragma once
// A widget whose content is built by a function and built again, once per event-loop turn, whenever the
// inventory page's choices or the stock book change. Content that would look the same is kept as it is (an
// open menu stays open, a scrolled list stays where it was); new content takes over the scroll position of
// the old.

#include <QWidget>
#include <functional>

class InventoryController;

class InventoryLiveArea : public QWidget
{
    Q_OBJECT
public:
    using Builder = std::function<QWidget *()>;
    InventoryLiveArea(InventoryController &controller, Builder builder, QWidget *parent = nullptr);

    // Builds the content now (tests and the first show call it).
    void rebuild();

private:
    void scheduleRebuild();

    Builder _builder;
    QWidget *_content = nullptr;
    QString _shown; // what the content shows, as compared between builds
    bool _scheduled = false;
};
