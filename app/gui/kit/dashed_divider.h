#pragma once
// A one-pixel dashed rule centred in a box of the given height, as wide as its parent.

#include "gui/theme/app_theme.h"

#include <QColor>
#include <QWidget>

class DashedDivider : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        int height = 8;
        QColor colour = AppTheme::grey;
        qreal dashLength = 5;
        qreal gap = 3;
        qreal thickness = 0.8;
    };
    explicit DashedDivider(Options options, QWidget *parent = nullptr);
    explicit DashedDivider(QWidget *parent = nullptr) : DashedDivider(Options{}, parent) {}

    // The start of each dash for a given width: 0, dash + gap, ... while below the width.
    QList<qreal> dashStarts(qreal width) const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Options _options;
};
