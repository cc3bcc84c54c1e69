#pragma once
// Shows the desktop layout while the window is at least 1024 logical pixels wide and the mobile one below,
// switching as the window is resized. Each layout is built the first time the width calls for it.

#include <QWidget>
#include <functional>

class QStackedWidget;

class LayoutByWindowWidth : public QWidget
{
    Q_OBJECT
public:
    using Builder = std::function<QWidget *()>;
    LayoutByWindowWidth(Builder desktop, Builder mobile, QWidget *parent = nullptr);

    QWidget *desktop() const { return _desktop; }
    QWidget *mobile() const { return _mobile; }
    bool showsDesktop() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void chooseLayout();

    Builder _buildDesktop;
    Builder _buildMobile;
    QStackedWidget *_layouts;
    QWidget *_desktop = nullptr;
    QWidget *_mobile = nullptr;
};
