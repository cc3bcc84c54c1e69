#pragma once
// A filter chip with an optional count badge at its top right corner; filled with the selected colour while
// selected, white with a light grey border otherwise; lifts by 3 pixels while hovered.

#include "gui/kit/hover_widget.h"

#include <QColor>
#include <optional>

class HoverLift;
class QLabel;

class CategoryFilterChip : public HoverWidget
{
    Q_OBJECT
public:
    CategoryFilterChip(const QString &label, bool selected, std::optional<int> count,
                       std::function<void()> onTap, const QColor &selectedColour, QWidget *parent = nullptr);

    bool isSelected() const { return _selected; }
    std::optional<int> count() const { return _count; }
    QString countText() const;

protected:
    void paintEvent(QPaintEvent *) override;
    void onHoverChanged(bool hovered) override;

private:
    void placeContent(qreal lift);

    bool _selected;
    std::optional<int> _count;
    QColor _selectedColour;
    HoverLift *_lift;
};
