#pragma once
// Pages side by side of which one shows, moved by a horizontal swipe or, when asked, every few seconds.
// Pages are endless: after the last comes the first again, and before the first the last, always sliding
// in the direction of travel. The automatic step runs only while the pages are on screen and stops with
// them.
//
//   auto *pages = new SlidingPages(this);
//   pages->addPage(picture);
//   pages->autoAdvance(std::chrono::seconds(3), 500, QEasingCurve::InOutQuad);

#include <QEasingCurve>
#include <QList>
#include <QPointF>
#include <QWidget>
#include <chrono>
#include <memory>

class QVariantAnimation;
class RepeatingTimer;

class SlidingPages : public QWidget
{
    Q_OBJECT
public:
    explicit SlidingPages(QWidget *parent = nullptr);
    ~SlidingPages() override;

    void addPage(QWidget *page);
    int count() const { return int(_pages.size()); }
    // The shown page's position among the pages.
    int currentIndex() const;
    bool isAutoAdvancing() const;

    // Every `interval`, while shown, the next page slides in over `slideMs`.
    void autoAdvance(std::chrono::milliseconds interval, int slideMs, QEasingCurve curve);
    void next();
    void previous();

Q_SIGNALS:
    void currentIndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void slideBy(int step);
    void place();

    QList<QWidget *> _pages;
    int _page = 0;     // unbounded; the index is its remainder
    int _from = 0;     // the page sliding out while an animation runs
    qreal _travel = 1; // 0 → 1 over the slide
    int _slideMs = 300;
    QEasingCurve _curve = QEasingCurve::InOutQuad;
    QVariantAnimation *_slide;
    std::unique_ptr<RepeatingTimer> _timer;
    QPointF _pressAt;
};
