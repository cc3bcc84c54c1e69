#pragma once
// A wrapping legend of painted chips. A pill chip (the revenue card's payment methods) is a rounded pill in
// the entry's colour at 8 % with a 20 % border, holding a dot, the label and the amount in the colour; a
// square chip (the order card's statuses) is a small rounded square in the colour and the label in grey.
// The chips' sizes are measured once and their places kept for the last width, so a resize of the page
// measures no text again.

#include "features/admin/analytics/view/charts/trend_chart_layout.h"

#include <QWidget>

class LegendView : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { pills, squares };

    LegendView(Kind kind, QList<TrendChartLayout::LegendEntry> entries, QWidget *parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QList<QRectF> chipRects() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString textOf(const TrendChartLayout::LegendEntry &entry) const;
    QList<QSizeF> chipSizes() const;
    void placeChips(int width) const;
    double gap() const { return _kind == Kind::pills ? 10 : 12; }

    Kind _kind;
    QList<TrendChartLayout::LegendEntry> _entries;
    mutable QList<QSizeF> _chipSizes; // measured on first use
    mutable int _placedWidth = -1;    // the width the chips were last placed at
    mutable QList<QPointF> _placed;
    mutable double _placedHeight = 0;
};
