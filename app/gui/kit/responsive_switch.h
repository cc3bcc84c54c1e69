#pragma once
// A screen with a desktop and a mobile layout: shows the desktop builder's view while the deciding width is
// at least 1024 logical pixels (Helpers::kDesktopMinWidth), else the mobile builder's, and switches when a
// resize crosses that width.
//
// The layout no longer shown is either dropped and built again when the width calls for it once more (the
// default), or kept with its state (scroll position, typed text) and shown again. The deciding width is
// the window's (the main window's while the switch is not shown yet), or the switch's own when it shares
// the window with other panes.
//
//   new ResponsiveSwitch(buildDesktop, buildMobile);         // the hidden layout is dropped
//   new ResponsiveSwitch(buildDesktop, buildMobile, {.otherLayout = ResponsiveSwitch::OtherLayout::kept});
//   new ResponsiveSwitch(buildSidePanel, buildCompact, {.minWidth = 901});    // a breakpoint of its own

#include <QPointer>
#include <QWidget>
#include <functional>

class QStackedWidget;

class ResponsiveSwitch : public QWidget
{
    Q_OBJECT
public:
    using Builder = std::function<QWidget *()>;
    enum class OtherLayout { rebuilt, kept };
    enum class Width { window, own };
    struct Options {
        OtherLayout otherLayout = OtherLayout::rebuilt;
        Width width = Width::window;
        // The deciding width from which the desktop builder's view shows; 0 for the desktop breakpoint
        // (Helpers::kDesktopMinWidth). A screen with a second breakpoint of its own nests a switch with it.
        int minWidth = 0;
    };

    ResponsiveSwitch(Builder desktop, Builder mobile, QWidget *parent = nullptr);
    ResponsiveSwitch(Builder desktop, Builder mobile, Options options, QWidget *parent = nullptr);

    QWidget *shown() const;
    bool showsDesktop() const;
    // The layouts built and not dropped; null before their first showing.
    QWidget *desktop() const { return _desktop; }
    QWidget *mobile() const { return _mobile; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int decidingWidth() const;
    void choose();

    Builder _buildDesktop;
    Builder _buildMobile;
    Options _options;
    QStackedWidget *_layouts;
    QPointer<QWidget> _desktop;
    QPointer<QWidget> _mobile;
};
