#pragma once
// The scroll position of a paged list, owned by the list's paging state. The view that shows the list
// attaches its scroll area; the paging state jumps to the top after a page load.

#include <QPointer>

class QAbstractScrollArea;

class PageScrollController
{
public:
    void attach(QAbstractScrollArea *area);
    void detach();
    // A scroll area is attached and still alive.
    bool hasClients() const;
    int offset() const;
    void jumpTo(int offset);

private:
    QPointer<QAbstractScrollArea> _area;
};
