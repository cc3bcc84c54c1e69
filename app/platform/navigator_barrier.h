#pragma once
// Paints the barrier behind a dialog and reports taps that land outside the dialog's content. It places the
// content (centred, or along the bottom for a sheet) within the room the window leaves.

#include <QColor>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <functional>

class DialogBarrier : public QWidget
{
public:
    DialogBarrier(QWidget *parent, QColor colour) : QWidget(parent), _colour(colour)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setObjectName(QStringLiteral("dialogBarrier"));
    }
    std::function<void()> onOutsideTap;
    QPointer<QWidget> content;
    bool sheet = false;

    void place()
    {
        setGeometry(parentWidget()->rect());
        if (!content)
            return;
        const QSize room = fitToRoom();
        const QSize hint = content->sizeHint().expandedTo(content->minimumSize()).boundedTo(room);
        if (sheet) {
            content->setGeometry(0, height() - hint.height(), width(), hint.height());
        } else {
            content->setGeometry((width() - hint.width()) / 2, (height() - hint.height()) / 2, hint.width(),
                                 hint.height());
        }
    }

protected:
    bool event(QEvent *e) override
    {
        // The content grew or shrank (rows added after it opened): it gets the room its new hint asks for.
        if (e->type() == QEvent::LayoutRequest)
            place();
        return QWidget::event(e);
    }
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), _colour); }
    void mousePressEvent(QMouseEvent *e) override;

private:
    // The room the content may take: the window less an edge on each side for a dialog, the whole window
    // for a sheet and for a dialog that asks for the whole window. The content's own minimum and maximum
    // sizes (a fixed size among them) are capped to the room, so that a dialog never reaches past the window;
    // its own layout then scrolls what does not fit. The sizes it asked for come back when the window grows.
    QSize fitToRoom()
    {
        if (_fitted != content || content->minimumSize() != _appliedMin)
            _wantedMin = content->minimumSize();
        if (_fitted != content || content->maximumSize() != _appliedMax)
            _wantedMax = content->maximumSize();
        _fitted = content;
        const bool fillsWindow = _wantedMin.width() >= width() && _wantedMin.height() >= height();
        const int edge = sheet || fillsWindow ? 0 : kDialogEdge;
        const QSize room = (size() - QSize(2 * edge, 2 * edge)).expandedTo(QSize(0, 0));
        _appliedMin = _wantedMin.boundedTo(room);
        _appliedMax = _wantedMax.boundedTo(room);
        content->setMinimumSize(_appliedMin);
        content->setMaximumSize(_appliedMax);
        return room;
    }

    static constexpr int kDialogEdge = 8;
    QColor _colour;
    QPointer<QWidget> _fitted; // the content whose wanted sizes are recorded
    QSize _wantedMin, _wantedMax, _appliedMin, _appliedMax;
};
