#pragma once
// A vertical scroll view that can always be pulled: scrolling up while already at the top (wheel or touchpad)
// or pressing F5 runs the refresh once, with an indicator strip on top
// until it ends. A pull during a refresh does nothing.

#include <QScrollArea>
#include <functional>
#include <qcorotask.h>

class QLabel;

class PullRefreshArea : public QScrollArea
{
    Q_OBJECT
public:
    using Refresh = std::function<QCoro::Task<void>()>;
    PullRefreshArea(QWidget *body, Refresh refresh, QWidget *parent = nullptr);

    bool isRefreshing() const { return _refreshing; }
    // Runs the refresh unless one is running.
    void pull();

protected:
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QCoro::Task<void> run();

    Refresh _refresh;
    QLabel *_indicator;
    bool _refreshing = false;
};
