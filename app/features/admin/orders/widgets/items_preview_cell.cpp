/*
 * Lays out the texts made by BoardRow as badges over a single line of items. The parts are chosen
 * by which texts are empty, not by counting the order's items again, so the rules for them stay in
 * BoardRow::itemsCell.
 */
#include "features/admin/orders/widgets/items_preview_cell.h"

#include "features/admin/orders/widgets/board_row_texts.h"
#include "gui/kit/line_limited_label.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

QLabel *badge(const QString &text, Style::Tone tone, const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    StyleRole::set(label, Style::Role::tint);
    StyleRole::setTone(label, tone);
    return label;
}

} // namespace

ItemsPreviewCell::ItemsPreviewCell(const AdminOrder &order, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("items"));
    const BoardRow::ItemsCell cell = BoardRow::itemsCell(order);
    // Gives the whole cell one spoken text, in place of separate badges and a line that may be
    // cut.
    setAccessibleName(BoardRow::itemsPreview(order));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s1);
    auto *badges = new QHBoxLayout;
    badges->setSpacing(Spacing::s1);
    if (cell.line.isEmpty()) {
        // An order without items reads a plain "0", no badge.
        auto *none = new QLabel(cell.count, this);
        none->setObjectName(QStringLiteral("itemsCount"));
        none->setTextFormat(Qt::PlainText);
        badges->addWidget(none);
    } else {
        badges->addWidget(badge(cell.count, Style::Tone::primary, QStringLiteral("itemsCount"), this));
    }
    if (!cell.more.isEmpty())
        badges->addWidget(badge(cell.more, Style::Tone::preparing, QStringLiteral("itemsMore"), this));
    // Keeps the badges at their natural width at the start of the row.
    badges->addStretch(1);
    column->addLayout(badges);
    if (!cell.line.isEmpty()) {
        auto *line = new LineLimitedLabel(cell.line, 1, this);
        line->setObjectName(QStringLiteral("itemsLine"));
        line->setMaximumWidth(kLineWidth);
        line->setToolTip(cell.line);
        StyleRole::set(line, Style::Role::caption);
        column->addWidget(line);
    }
    // Must stay last: it reaches the children that exist now, and a part added later would catch
    // clicks meant for the card.
    for (QWidget *part : findChildren<QWidget *>())
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
}
