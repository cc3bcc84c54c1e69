#pragma once
// The counter menu's category drawer: "All" and one row per category, each with its count of available
// dishes and a radio mark on the chosen one. A choice filters the menu, closes the drawer and runs
// `onClose`; choosing the chosen category again goes back to all dishes.
//
// CategoryDrawerOverlay shows the drawer over a body widget while the bill's drawer flag is on: a dim layer
// over the whole body (a tap on it closes the drawer) and the drawer sliding in from the left edge.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class CounterBill;
class QPropertyAnimation;
class QVBoxLayout;

class ManualMenuFilterDrawer : public QWidget
{
    Q_OBJECT
public:
    ManualMenuFilterDrawer(CounterBill &bill, std::function<void()> onClose, QWidget *parent = nullptr);

private:
    void rebuild();
    QWidget *row(const QString &text, int count, bool selected, std::function<void()> onTap);

    QPointer<CounterBill> _bill;
    std::function<void()> _onClose;
    QVBoxLayout *_rows;
};

class CategoryDrawerOverlay : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSlideMs = 300;
    static constexpr int kClosedX = -240;

    CategoryDrawerOverlay(CounterBill &bill, QWidget *body);

    QWidget *scrim() const { return _scrim; }
    QWidget *panel() const { return _panel; }
    bool isShown() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(bool animate);
    void place();

    QPointer<CounterBill> _bill;
    QWidget *_body;
    QWidget *_scrim;
    QWidget *_panel;
    QPropertyAnimation *_slide;
};
