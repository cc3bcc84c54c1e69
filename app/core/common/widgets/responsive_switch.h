#pragma once
// A screen with a wide and a narrow layout: shows the wide builder's view while the window is at least
// 1024 logical pixels wide (Helpers::isDesktop), else the narrow builder's, and builds the other one when a
// resize crosses that width.
//
//   new ResponsiveSwitch([] { return new WaitersScreenDesktop(false); }, [] { return new WaitersScreenMobile;
//   });

#include <QPointer>
#include <QWidget>
#include <functional>

class ResponsiveSwitch : public QWidget
{
    Q_OBJECT
public:
    using Builder = std::function<QWidget *()>;
    ResponsiveSwitch(Builder wide, Builder narrow, QWidget *parent = nullptr);

    QWidget *shown() const { return _shown; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void choose();

    Builder _wide;
    Builder _narrow;
    QPointer<QWidget> _shown;
    bool _isWide = false;
};
