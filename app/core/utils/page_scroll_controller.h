#pragma once
// The scroll position of a paged list, owned by the list's paging state. The view that shows the list
// attaches its scroll position (attachScrollArea in gui/helpers does it for a scroll area); the paging
// state jumps to the top after a page load. The attachment ends when its owner is destroyed.

#include <QObject>
#include <QPointer>
#include <functional>

class PageScrollController
{
public:
    void attach(QObject *owner, std::function<int()> offset, std::function<void(int)> jumpTo);
    void detach();
    // A scroll position is attached and its owner is still alive.
    bool hasClients() const;
    int offset() const;
    void jumpTo(int offset);

private:
    QPointer<QObject> _owner;
    std::function<int()> _offset;
    std::function<void(int)> _jumpTo;
};
