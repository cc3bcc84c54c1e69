/*
 * Paints a list of coloured chips that wrap to the available width, and reports the height the
 * wrapping needs. Sizes flow from the text measurement to LegendFlow, which gives positions and a
 * total height; painting then joins both into rectangles. The results are cached in mutable
 * members, so const calls from layouts and from painting share one calculation. The measuring and
 * painting code must agree on font and padding.
 */
#include "features/admin/analytics/widgets/legend_view.h"

#include "features/admin/analytics/view/charts/legend_flow.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"

#include <QPainter>

namespace
{
constexpr double kLineGap = 8;
// Used for both measuring and painting. A different font in either place would make the texts miss
// their chips.
QFont chipFont(LegendView::Kind kind)
{
    return AppTheme::font(AppTheme::textCaption,
                          kind == LegendView::Kind::pills ? QFont::DemiBold : QFont::Normal);
}
} // namespace

LegendView::LegendView(Kind kind, QList<TrendChartLayout::LegendEntry> entries, QWidget *parent)
    : QWidget(parent), _kind(kind), _entries(std::move(entries))
{
    setObjectName(QStringLiteral("legend"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Chips wrap, so the height follows from the width; this tells layouts to ask heightForWidth.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QString LegendView::textOf(const TrendChartLayout::LegendEntry &entry) const
{
    return entry.amount.isEmpty() ? entry.label : entry.label + QStringLiteral("  ") + entry.amount;
}

QList<QSizeF> LegendView::chipSizes() const
{
    // Equal counts mean the sizes are already measured. This holds because nothing changes the
    // entries after construction; swapping them for as many others would keep the old widths. An
    // empty list matches at once and yields no sizes.
    if (_chipSizes.size() == _entries.size())
        return _chipSizes;
    const QFontMetricsF metrics(chipFont(_kind));
    _chipSizes.clear();
    for (const auto &entry : _entries) {
        const double text = metrics.horizontalAdvance(textOf(entry));
        // A pill has 10 pixels of padding at each end, an 8-pixel dot and a gap of 6: a text 60
        // wide makes a chip 94 wide. A square chip is a 10-pixel square, a gap of 5 and the text.
        // paintEvent repeats these offsets as 24 and 15.
        _chipSizes.append(_kind == Kind::pills ? QSizeF(text + 8 + 6 + 20, metrics.height() + 10)
                                               : QSizeF(10 + 5 + text, metrics.height()));
    }
    return _chipSizes;
}

void LegendView::placeChips(int width) const
{
    // Only one width is remembered. It starts at -1, so the first real width, even 0, is worked
    // out.
    if (width == _placedWidth)
        return;
    const QList<QSizeF> sizes = chipSizes();
    _placed = LegendFlow::positions(sizes, width, gap(), kLineGap);
    _placedHeight = LegendFlow::height(sizes, width, gap(), kLineGap);
    _placedWidth = width;
}

int LegendView::heightForWidth(int width) const
{
    placeChips(width);
    // Rounded up so that a fraction of a pixel is not cut off the last line: 41.2 becomes 42.
    return int(std::ceil(_placedHeight));
}

QSize LegendView::sizeHint() const
{
    return {200, heightForWidth(width() > 0 ? width() : 200)};
}

QList<QRectF> LegendView::chipRects() const
{
    const QList<QSizeF> sizes = chipSizes();
    // A layout may have asked for the height at another width since the last paint, so the chips
    // are placed again for the actual one. Positions and sizes pair up by index.
    placeChips(width());
    QList<QRectF> rects;
    for (qsizetype i = 0; i < sizes.size(); ++i)
        rects.append({_placed[i], sizes[i]});
    return rects;
}

void LegendView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(chipFont(_kind));
    const QList<QRectF> rects = chipRects();
    for (qsizetype i = 0; i < rects.size(); ++i) {
        const auto &entry = _entries[i];
        const QRectF chip = rects[i];
        if (_kind == Kind::pills) {
            painter.setPen(QPen(AppTheme::withOpacity(entry.colour, 0.2), 1));
            painter.setBrush(AppTheme::withOpacity(entry.colour, 0.08));
            // A radius of half the height makes the ends fully round.
            painter.drawRoundedRect(chip.adjusted(0.5, 0.5, -0.5, -0.5), chip.height() / 2,
                                    chip.height() / 2);
            painter.setPen(Qt::NoPen);
            painter.setBrush(entry.colour);
            painter.drawEllipse(QRectF(chip.left() + 10, chip.center().y() - 4, 8, 8));
            painter.setPen(entry.colour);
            painter.drawText(chip.adjusted(24, 0, -10, 0), Qt::AlignVCenter | Qt::AlignLeft, textOf(entry));
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(entry.colour);
            painter.drawRoundedRect(QRectF(chip.left(), chip.center().y() - 5, 10, 10), 3, 3);
            painter.setPen(AppTheme::slate500);
            painter.drawText(chip.adjusted(15, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, textOf(entry));
        }
    }
}
