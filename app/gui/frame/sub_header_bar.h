#pragma once
// The light full-width strip under the admin header that holds a page's toolbar.

#include <QMargins>
#include <QWidget>

class SubHeaderBar : public QWidget
{
    Q_OBJECT
public:
    explicit SubHeaderBar(QWidget *child, QMargins padding = QMargins(20, 8, 20, 8),
                          QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;
};
