#pragma once
// A page of the sign-in flow with two layouts: the desktop one (banner beside the form) on windows at least
// 1024 logical pixels wide, the mobile one (the form alone) below. The layout is rebuilt when the window
// crosses that width; the form's state lives in AuthController, so nothing typed is lost.

#include <QWidget>
#include <functional>

class ResponsiveAuthPage : public QWidget
{
    Q_OBJECT
public:
    using Make = std::function<QWidget *(QWidget *parent)>;
    ResponsiveAuthPage(Make makeDesktop, Make makeMobile, QWidget *parent = nullptr);

    bool isDesktopLayout() const { return _desktop; }
    QWidget *layoutWidget() const { return _current; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void build(bool desktop);

    Make _makeDesktop;
    Make _makeMobile;
    QWidget *_current = nullptr;
    bool _desktop = false;
};
