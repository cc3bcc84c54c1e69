/*
 * Lets the user pick one menu dish and hands its id back to an awaiting caller. choose filters the
 * dishes, shows the dialog through the Navigator and waits. Each change of the search text runs
 * refill, which rebuilds the list from matches. A click on an entry closes the dialog with the id
 * stored in that entry, and choose returns it. The dialog's own list of dishes stays unfiltered,
 * so clearing the search brings them all back.
 */
#include "features/admin/loyalty/view/loyalty_menu_search_dialog.h"

#include "features/admin/loyalty/view/loyalty_view_parts.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace
{

QString menuCategoryName(const MenuItem &item)
{
    return item.categoryId ? item.categoryId->name.value_or(QString()) : QString();
}

QWidget *menuEntryWidget(const MenuItem &item, bool selected)
{
    auto *entry = new QWidget;
    auto *row = new QHBoxLayout(entry);
    row->setContentsMargins(Spacing::s2, Spacing::s1, Spacing::s2, Spacing::s1);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(Spacing::hair);
    texts->addWidget(LoyaltyViewParts::label(item.name.value_or(QString()), AppTheme::textBody, selected));
    const QString category = menuCategoryName(item);
    if (!category.isEmpty())
        texts->addWidget(LoyaltyViewParts::label(category, AppTheme::textSmall, false, AppTheme::greyText));
    row->addLayout(texts, 1);
    if (selected) {
        auto *check = new IconView(AppIcon::check, AppTheme::primary, 18, entry);
        check->setObjectName(QStringLiteral("selectedMenuItemCheck"));
        row->addWidget(check);
    }
    return entry;
}

} // namespace

LoyaltyMenuSearchDialog::LoyaltyMenuSearchDialog(QList<MenuItem> items, std::optional<QString> selectedId,
                                                 QWidget *parent)
    : QWidget(parent), _items(std::move(items)), _selected(std::move(selectedId)),
      _search(new QLineEdit(this)), _list(new QListWidget(this))
{
    setObjectName(QStringLiteral("loyaltyMenuSearch"));
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::card);
    StyleRole::setState(this, Style::State::plain);
    setMinimumSize(480, 560);
    setMaximumSize(480, 560);
    auto *column = new QVBoxLayout(this);
    column->addWidget(
        LoyaltyViewParts::label(trKey(QStringLiteral("lySelectItem")), AppTheme::textHeading, true));
    _search->setObjectName(QStringLiteral("menuSearchField"));
    _search->setPlaceholderText(trKey(QStringLiteral("lySearchMenu")));
    _search->setAccessibleName(_search->placeholderText());
    _search->addAction(AppIcons::icon(AppIcon::search, AppTheme::grey), QLineEdit::LeadingPosition);
    column->addWidget(_search);
    _list->setObjectName(QStringLiteral("menuSearchList"));
    column->addWidget(_list, 1);
    // refill switches the visibility of _empty, so the label must exist before the first refill
    // below.
    _empty = LoyaltyViewParts::label(trKey(QStringLiteral("lyNoMenuMatch")), AppTheme::textBody, false,
                                     AppTheme::greyText, QStringLiteral("menuSearchEmpty"));
    static_cast<QLabel *>(_empty)->setAlignment(Qt::AlignCenter);
    column->addWidget(_empty, 1);
    connect(_search, &QLineEdit::textChanged, this, &LoyaltyMenuSearchDialog::refill);
    connect(_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        Navigator::instance().closeDialog(item->data(Qt::UserRole), this);
    });
    refill();
    _search->setFocus();
}

QList<MenuItem> LoyaltyMenuSearchDialog::matches(const QList<MenuItem> &items, const QString &query)
{
    // The query " Tea " becomes "tea", which finds the dish "Green Tea" and each dish of a
    // category "Teas". A missing name counts as empty and cannot contain the wanted text, which is
    // not empty past the next check.
    const QString wanted = query.trimmed().toLower();
    if (wanted.isEmpty())
        return items;
    QList<MenuItem> found;
    for (const MenuItem &item : items)
        if (item.name.value_or(QString()).toLower().contains(wanted) ||
            menuCategoryName(item).toLower().contains(wanted))
            found << item;
    return found;
}

void LoyaltyMenuSearchDialog::refill()
{
    _list->clear();
    const QList<MenuItem> shown = matches(_items, _search->text());
    for (const MenuItem &item : shown) {
        auto *entry = new QListWidgetItem(_list);
        // What the user sees is a widget laid over the item, so the item itself carries the id for
        // the click and the name for accessibility.
        entry->setData(Qt::UserRole, item.id.value_or(QString()));
        entry->setData(Qt::AccessibleTextRole, item.name.value_or(QString()));
        QWidget *widget = menuEntryWidget(item, item.id == _selected);
        // A list item does not take its height from its widget; without this hint the row would
        // not be sized for the texts.
        entry->setSizeHint(widget->sizeHint());
        _list->setItemWidget(entry, widget);
    }
    // Exactly one of the two is visible, and both have stretch 1, so the message takes the list's
    // place.
    _list->setVisible(!shown.isEmpty());
    _empty->setVisible(shown.isEmpty());
}

QCoro::Task<std::optional<QString>> LoyaltyMenuSearchDialog::choose(QList<MenuItem> items,
                                                                    std::optional<QString> selectedId)
{
    // A dish without an id could not be returned as a choice. It would also be marked as selected
    // when nothing is selected, since refill compares two optionals and two empty ones are equal.
    QList<MenuItem> withId;
    for (const MenuItem &item : items)
        if (item.id)
            withId << item;
    const QVariant chosen = co_await Navigator::instance().dialog(
        new LoyaltyMenuSearchDialog(withId, selectedId), {.name = QStringLiteral("menuSearch")});
    if (chosen.isNull())
        co_return std::nullopt;
    co_return chosen.toString();
}
