#pragma once
// The staff list in the narrow layout: under the "Waiters & Staff Management" app bar, with a floating
// "Add Staff" button; the form opens as a page.

#include <QWidget>

class QPushButton;

class WaitersScreenMobile : public QWidget
{
    Q_OBJECT
public:
    explicit WaitersScreenMobile(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
    // The page frame's bottom bar moving or showing places the button again.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Bottom right, above the page frame's bottom bar when it shows one, so its last tab stays reachable.
    void placeAddButton();

    QPushButton *_addButton;
};
