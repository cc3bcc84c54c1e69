/*
 * Builds a fixed-width card from a table record in one pass, stacking the name, the picture and a
 * two-column grid into the content layout of the base card. The base gets its accent from the
 * table's status, and statusColour() derives the same colour again later from the stored copy. One
 * width test picks the padding, the fonts and the icon size together. Text too long for the card
 * is cut, so it can't widen it.
 */
#include "features/admin/manual_bill/view/manual_table_card.h"

#include "core/utils/string_extensions.h"
#include "features/admin/manual_bill/view/counter_bill_texts.h"
#include "gen/assets.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/order_status_style.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <tuple>

namespace
{

// The Ignored policy with a zero minimum lets the layout make the label narrower than its text.
// With the default policy a long name would ask for more room than the fixed card has. Plain text
// keeps markup characters in a table's data visible as typed.
QLabel *oneLine(const QString &text, const QFont &font, Style::Role role, const QString &name)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    label->setFont(font);
    StyleRole::set(label, role);
    label->setMinimumWidth(0);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

} // namespace

// The base class is initialised before the members, so the status is read from `table` before
// `_table` moves it away. The body must therefore use `_table`. A width of 119 gives padding 6 and
// the compact sizes, 120 gives padding 10 and the full ones; the two width tests must stay equal.
ManualTableCard::ManualTableCard(TableModel table, std::function<void()> onTap, int width, QWidget *parent)
    : LiftingCard({.accent = OrderStatusStyle::tableStatusColor(table.status.value_or(QString())),
                   .border = AppTheme::lightGrey,
                   .topStrip = true,
                   .radius = 12,
                   .padding = width < 120 ? 6 : 10},
                  std::move(onTap), parent),
      _table(std::move(table)), _compact(width < 120)
{
    setObjectName(QStringLiteral("manualTableCard"));
    setFixedWidth(width);
    const QString name = CustomStringCase::capitalizeFirstLetter(_table.tableNumber.value_or(QString()));
    setAccessibleName(name);
    // The card's colour tells its status; a reader hears the word the legend uses.
    const QString status = _table.status.value_or(QString()).trimmed().toLower();
    // A table without a status, or with a blank one, gets no description rather than an empty
    // translated word.
    if (!status.isEmpty())
        setAccessibleDescription(CustomStringCase::capitalizeFirstLetter(trKey(status)));

    const int body = _compact ? AppTheme::textMicro : AppTheme::textSmall;
    auto *title =
        oneLine(name, AppTheme::font(_compact ? AppTheme::textLabel : AppTheme::textTitle, QFont::Bold),
                Style::Role::body, QStringLiteral("tableCardName"));
    title->setAlignment(Qt::AlignCenter);
    content()->addWidget(title);

    const int iconSize = _compact ? 28 : 44;
    auto *icon = new QLabel;
    icon->setObjectName(QStringLiteral("tableCardIcon"));
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(
        Assets::svg::tables.pixmap(QSize(iconSize, iconSize), AppTheme::withOpacity(statusColour(), 0.7)));
    content()->addWidget(icon);

    auto *details = new QGridLayout;
    details->setHorizontalSpacing(Spacing::s1);
    details->setVerticalSpacing(Spacing::hair);
    const QFont labelFont = AppTheme::font(body, QFont::Bold);
    const QFont valueFont = AppTheme::font(body);
    // The captions keep their full width; the values beside them take what is left and are cut.
    for (const auto &[key, row, name] :
         {std::tuple{"cap", 0, "tableCardCapCaption"}, std::tuple{"loc", 1, "tableCardLocCaption"}}) {
        QLabel *caption = oneLine(trKey(QString::fromLatin1(key)), labelFont, Style::Role::caption,
                                  QString::fromLatin1(name));
        // Replaces the Ignored policy from oneLine(), under which the caption could be squeezed
        // like a value.
        caption->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        details->addWidget(caption, row, 0);
    }
    details->addWidget(oneLine(CounterBillTexts::seatsText(_table.capacity), valueFont, Style::Role::caption,
                               QStringLiteral("tableCardSeats")),
                       0, 1);
    details->addWidget(oneLine(_table.location.value_or(QString()), valueFont, Style::Role::caption,
                               QStringLiteral("tableCardLocation")),
                       1, 1);
    details->setColumnStretch(1, 1);
    content()->addLayout(details);
}

// A missing status is looked up as an empty string, as in the constructor, so the picture and the
// accent agree.
QColor ManualTableCard::statusColour() const
{
    return OrderStatusStyle::tableStatusColor(_table.status.value_or(QString()));
}
