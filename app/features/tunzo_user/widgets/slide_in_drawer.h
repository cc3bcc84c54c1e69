#pragma once
// A panel that slides in from the left over its screen, on a dark veil; a tap on the veil or Esc closes it.
// It covers its parent and follows the parent's size; the panel is `panelWidth(parent width)` wide and as
// tall as the parent.
//
//   auto *drawer = new SlideInDrawer(screen, panel, [](int w) { return w > 600 ? 250 : w * 45 / 100; });
//   drawer->open();

#include "gui/theme/app_theme_accents.h"

#include <QColor>
#include <QWidget>
#include <functional>

class QVariantAnimation;

class SlideInDrawer : public QWidget
{
    Q_OBJECT
public:
    static constexpr int slideMs = 250;

    SlideInDrawer(QWidget *screen, QWidget *panel, std::function<int(int screenWidth)> panelWidth,
                  QColor veil = AppTheme::drawerVeil);

    bool isOpen() const { return _open; }
    QWidget *panel() const { return _panel; }
    void open();
    void close();
    void toggle();

Q_SIGNALS:
    void openChanged(bool open);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void slideTo(bool open);
    void place();

    QWidget *_panel;
    std::function<int(int)> _panelWidth;
    QColor _veil;
    QVariantAnimation *_slide;
    qreal _shown = 0; // 0 closed, 1 open
    bool _open = false;
};
