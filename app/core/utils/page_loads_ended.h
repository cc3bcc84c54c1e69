#pragma once
// Wakes one ask of a paged list's state that waits for a load under way to end.

#include <QObject>

class PageLoadsEnded : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void ended();
};
