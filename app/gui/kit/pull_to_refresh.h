#pragma once
// Pull-to-refresh around a scrolling list. Pulling the list down past its top brings the refresh indicator
// in; letting go beyond the trigger distance runs the owner's refresh, and the indicator spins until that
// refresh has ended. A pull while a refresh runs starts nothing.
//
// A pull is a mouse drag that starts while the list stands at its top (a touch arrives as the same drag), or
// wheel and touchpad scrolling upwards while it stands there. A drag that became a pull is not also a tap:
// the control it started on gets its release far outside itself.
//
//   new PullToRefresh({.child = list, .onRefresh = [c] { return c->refreshList(); }});

#include "gui/theme/app_theme.h"

#include <QColor>
#include <QElapsedTimer>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <qcorotask.h>

class QAbstractScrollArea;
class QMouseEvent;
class QWheelEvent;
class RefreshIndicator;

class PullToRefresh : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        QWidget *child = nullptr; // what is shown
        // Whose top is watched; when null the child itself, or else the first scroll area inside the child
        // (looked up again when a rebuilt child replaced it).
        QAbstractScrollArea *list = nullptr;
        std::function<QCoro::Task<>()> onRefresh;
        QColor colour = AppTheme::primary;
        qreal strokeWidth = 2.5;
    };
    explicit PullToRefresh(Options options, QWidget *parent = nullptr);
    ~PullToRefresh() override;

    // Starts the refresh as a completed pull does; nothing while one runs.
    void refresh();
    bool isRefreshing() const { return _refreshing; }
    bool isIndicatorShown() const;

    // Logical pixels a drag (or the wheel's scrolling) must go past the top to refresh.
    static constexpr int kTriggerDistance = 80;

Q_SIGNALS:
    void refreshFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    static QCoro::Task<> awaitRefresh(QCoro::Task<> work, QPointer<PullToRefresh> self);
    QAbstractScrollArea *list();
    bool isInList(QObject *watched);
    bool atTop();
    bool onMouse(QObject *watched, QMouseEvent *event);
    void onWheel(QWheelEvent *event);
    void showPull(int distance);
    void endPull();
    void endRefresh();

    Options _options;
    QPointer<QAbstractScrollArea> _list;
    RefreshIndicator *_indicator;
    bool _refreshing = false;
    // A mouse drag: armed by a press at the top, pulling once it went down past the slop.
    bool _armed = false;
    bool _pulling = false;
    QPointF _pressAt;
    int _pull = 0;
    // Wheel scrolling past the top adds up while its steps follow each other closely.
    int _wheelPull = 0;
    QElapsedTimer _lastWheel;
};
