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

private:
    QPushButton *_addButton;
};
