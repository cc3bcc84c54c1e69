#pragma once
// The menu route page: the desktop layout at 1024 logical pixels and wider, the mobile layout below, inside
// the page frame without a back button. Each layout is built the first time the width calls for it.

#include <QWidget>

class AdminMenuDesktop;
class AdminMenuMobile;
class QStackedWidget;

class AdminMenuScreen : public QWidget
{
    Q_OBJECT
public:
    explicit AdminMenuScreen(QWidget *parent = nullptr);

    AdminMenuDesktop *desktop() const { return _desktop; }
    AdminMenuMobile *mobile() const { return _mobile; }
    bool showsDesktop() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void chooseLayout();

    QStackedWidget *_layouts;
    AdminMenuDesktop *_desktop = nullptr;
    AdminMenuMobile *_mobile = nullptr;
};
