#include "features/tunzo_user/widgets/slide_in_drawer.h"

#include "platform/navigator.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

SlideInDrawer::SlideInDrawer(QWidget *screen, QWidget *panel, std::function<int(int)> panelWidth, QColor veil)
    : QWidget(screen), _panel(panel), _panelWidth(std::move(panelWidth)), _veil(veil),
      _slide(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("slideInDrawer"));
    _panel->setParent(this);
    _slide->setDuration(slideMs);
    _slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _shown = value.toReal();
        place();
        update();
    });
    connect(_slide, &QVariantAnimation::finished, this, [this] {
        if (!_open)
            hide();
    });
    screen->installEventFilter(this);
    hide();
}

void SlideInDrawer::open()
{
    slideTo(true);
}

void SlideInDrawer::close()
{
    slideTo(false);
}

void SlideInDrawer::toggle()
{
    slideTo(!_open);
}

void SlideInDrawer::slideTo(bool open)
{
    if (open == _open)
        return;
    _open = open;
    // Esc closes an open drawer, and the click that closes it reaches nothing beneath.
    if (open) {
        setGeometry(parentWidget()->rect());
        show();
        raise();
        Navigator::instance().layerOpened(this, [this] { close(); });
    } else {
        Navigator::instance().layerClosed(this);
    }
    _slide->stop();
    _slide->setStartValue(_shown);
    _slide->setEndValue(open ? 1.0 : 0.0);
    _slide->start();
    Q_EMIT openChanged(open);
}

void SlideInDrawer::place()
{
    const int width = _panelWidth(this->width());
    _panel->setGeometry(int(-width * (1 - _shown)), 0, width, height());
}

bool SlideInDrawer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        place();
    }
    return QWidget::eventFilter(watched, event);
}

void SlideInDrawer::paintEvent(QPaintEvent *)
{
    QColor veil = _veil;
    veil.setAlphaF(_veil.alphaF() * _shown);
    QPainter(this).fillRect(rect(), veil);
}

void SlideInDrawer::mousePressEvent(QMouseEvent *event)
{
    if (!_panel->geometry().contains(event->position().toPoint()))
        close();
}
