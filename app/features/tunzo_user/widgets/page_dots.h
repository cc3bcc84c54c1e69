#pragma once
// The position dots of a row of pages: the current one in its own size and colour, the others alike.

#include <QColor>
#include <QSize>
#include <QWidget>

class PageDots : public QWidget
{
    Q_OBJECT
public:
    struct Look {
        QSize current;
        QSize other;
        QColor currentColour;
        QColor otherColour;
        int spacing = 4;
    };
    PageDots(int count, Look look, QWidget *parent = nullptr);

    void setCurrent(int index);
    int current() const { return _current; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int _count;
    int _current = 0;
    Look _look;
};
