#pragma once
// The admin home page, opened after an admin sign-in: the page frame with the staff header; the home page's
// figures come with the dashboard's controller.

#include <QWidget>

class AdminHeaderWidget;

class AdminDashboardScreen : public QWidget
{
    Q_OBJECT
public:
    explicit AdminDashboardScreen(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    AdminHeaderWidget *_header;
};
