#include "gui/kit/fitted_scroll_area.h"

#include <QEvent>

FittedScrollArea::FittedScrollArea(QWidget *content, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(content);
    // Only the content paints: the area keeps the background of what it lies on.
    viewport()->setAutoFillBackground(false);
}

QSize FittedScrollArea::sizeHint() const
{
    if (!widget())
        return {};
    QSize hint = widget()->sizeHint();
    const int room = viewport()->width();
    if (widget()->hasHeightForWidth() && room > 0)
        hint.setHeight(widget()->heightForWidth(room));
    return hint;
}

bool FittedScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
