/*
 * Draws the live preview of a table: a card with a caption, the table seen from above with its
 * chairs, its name and its seat count. Data enters through setTable, which turns the status into
 * one colour and passes it with the capacity to TableDrawing. Both widgets only store values and
 * ask for a repaint; the painting itself reads the stored members later, when Qt sends the paint
 * event.
 */
#include "features/admin/tables/widgets/table_visual_widget.h"

#include "features/admin/tables/widgets/table_chair_layout.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/order_status_style.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace
{

QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(alpha);
    return colour;
}

// One chair: a seat with a back, upright; `angle` turns it about its own centre.
void paintChair(QPainter &painter, QPointF topLeft, double angle, const QColor &colour)
{
    using TableChairLayout::kChair;
    painter.save();
    // Moves the origin to the middle of the chair's box, so that rotate turns the chair in place;
    // the shapes below use coordinates around that centre. Rotating first would swing the chair
    // around the widget's corner.
    painter.translate(topLeft + QPointF(kChair / 2.0, kChair / 2.0));
    painter.rotate(angle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(-9, -10, 18, 6), 2, 2); // back
    painter.drawRoundedRect(QRectF(-9, -2, 18, 8), 2, 2);  // seat
    painter.drawRect(QRectF(-8, 6, 3, 5));                 // legs
    painter.drawRect(QRectF(5, 6, 3, 5));
    painter.restore();
}

} // namespace

TableDrawing::TableDrawing(QWidget *parent) : QWidget(parent)
{
    // The painting uses absolute pixel positions and does not scale, so the size is fixed.
    setFixedSize(TableChairLayout::kArea, TableChairLayout::kArea);
}

void TableDrawing::setCapacity(int capacity)
{
    _capacity = capacity;
    update();
}

void TableDrawing::setColour(const QColor &colour)
{
    _colour = colour;
    update();
}

void TableDrawing::paintEvent(QPaintEvent *)
{
    using namespace TableChairLayout;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The square runs from 50 to 150 on both axes and the icon from 80 to 120, so both are centred
    // on (100, 100).
    const QRectF square(50, 50, 100, 100);
    painter.setPen(QPen(_colour, 2));
    painter.setBrush(withAlpha(_colour, 0.2));
    painter.drawRoundedRect(square, 12, 12);
    AppIcons::paint(painter, AppIcon::restaurantMenu, QRectF(80, 80, 40, 40), _colour);

    // On each side one coordinate is fixed and chairOffset gives the other along the edge, from
    // the number of chairs there and the index. A side with no chairs skips its loop.
    const Sides sides = chairsPerSide(_capacity);
    for (int i = 0; i < sides.top; ++i)
        paintChair(painter, QPointF(chairOffset(sides.top, i), -4), 0, _colour);
    for (int i = 0; i < sides.bottom; ++i)
        paintChair(painter, QPointF(chairOffset(sides.bottom, i), 180), 180, _colour);
    for (int i = 0; i < sides.left; ++i)
        paintChair(painter, QPointF(-4, chairOffset(sides.left, i)), 90, _colour);
    for (int i = 0; i < sides.right; ++i)
        paintChair(painter, QPointF(180, chairOffset(sides.right, i)), -90, _colour);
}

TableVisualWidget::TableVisualWidget(QWidget *parent)
    : QWidget(parent), _drawing(new TableDrawing(this)), _name(new QLabel(this)), _seats(new QLabel(this))
{
    setObjectName(QStringLiteral("tableVisual"));
    auto *preview = new QLabel(trKey(QStringLiteral("preview")), this);
    StyleRole::set(preview, Style::Role::caption);
    _name->setObjectName(QStringLiteral("tableVisualName"));
    _name->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    _seats->setObjectName(QStringLiteral("tableVisualSeats"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s5, Spacing::s5, Spacing::s5, Spacing::s5);
    column->setSpacing(Spacing::s3);
    for (QWidget *w : {static_cast<QWidget *>(preview), static_cast<QWidget *>(_drawing),
                       static_cast<QWidget *>(_name), static_cast<QWidget *>(_seats)})
        column->addWidget(w, 0, Qt::AlignHCenter);
    // Gives the labels and both colours a first value, so the preview is complete before the form
    // supplies its own data.
    setTable(1, QString(), QStringLiteral("Available"));
}

void TableVisualWidget::setTable(int capacity, const QString &name, const QString &status)
{
    _colour = OrderStatusStyle::tableStatusColor(status);
    _drawing->setCapacity(capacity);
    _drawing->setColour(_colour);
    _name->setText(name.isEmpty() ? trKey(QStringLiteral("table")) : name);
    // Only exactly 1 takes the singular; 0 and 4 both take the plural word.
    _seats->setText(QString::number(capacity) + QLatin1Char(' ') +
                    trKey(capacity == 1 ? QStringLiteral("seat") : QStringLiteral("seats")).toLower());
    update();
}

QString TableVisualWidget::nameText() const
{
    return _name->text();
}

QString TableVisualWidget::seatsText() const
{
    return _seats->text();
}

void TableVisualWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(withAlpha(_colour, 0.3), 2));
    painter.setBrush(AppTheme::white);
    // The 2 pixel pen is centred on the outline, so pulling the rectangle in by 1 keeps the whole
    // border inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
}
