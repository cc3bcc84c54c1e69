#include "features/tunzo_user/view/full_menu_screen.h"

#include "features/tunzo_user/controller/full_menu_controller.h"
#include "features/tunzo_user/controller/user_order_controller.h"
#include "features/tunzo_user/view/guest_page_links.h"
#include "features/tunzo_user/widgets/full_menu_table.h"
#include "features/tunzo_user/widgets/guest_labels.h"
#include "gui/kit/card_flow.h"
#include "gui/kit/circular_progress.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/translator.h"

#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace
{

constexpr int fullMenuBottomSpace = 100;

// The kinds of the table's rows, each standing in for the height of the others of its kind until built.
enum FullMenuRowKind { categoryBand, dishRow };

} // namespace

FullMenuScreen::FullMenuScreen(FullMenuController &menu, UserOrderController &visit, const GuestReach &reach,
                               QWidget *parent)
    : QWidget(parent), _menu(menu), _visit(visit)
{
    setObjectName(QStringLiteral("fullMenuScreen"));
    StyleRole::set(this, Style::Role::page);
    auto *body = new QWidget(this);
    _states = new QStackedLayout(body);

    _loading = new QWidget(body);
    auto *loadingLayout = new QVBoxLayout(_loading);
    loadingLayout->addWidget(new CircularProgress(AppTheme::primary, 40, 4, _loading), 0, Qt::AlignCenter);

    _empty = guestLabel(trKey(QStringLiteral("noMenuItemFound")), AppTheme::greyText,
                        AppTheme::font(AppTheme::textTitle, QFont::DemiBold), body,
                        QStringLiteral("fullMenuEmpty"));
    static_cast<QLabel *>(_empty)->setAlignment(Qt::AlignCenter);

    auto *scroll = new QScrollArea(body);
    scroll->setObjectName(QStringLiteral("fullMenuScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    StyleRole::set(scroll, Style::Role::bare);
    auto *content = new QWidget;
    auto *contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(Spacing::s4, Spacing::s4, Spacing::s4, fullMenuBottomSpace);
    auto *card = new QWidget(content);
    card->setObjectName(QStringLiteral("fullMenuTable"));
    card->setAccessibleName(trKey(QStringLiteral("fullMenu")));
    StyleRole::set(card, Style::Role::card);
    card->setAttribute(Qt::WA_StyledBackground);
    auto *cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(1, 1, 1, 1);
    cardColumn->setSpacing(0);
    cardColumn->addWidget(new FullMenuTableHeader(card));
    // One row under the other, each built when it first comes near the part shown.
    _rows = new CardFlow({.gap = 0, .margins = {}, .cardWidth = [](int width) { return width; }}, card);
    _rows->setObjectName(QStringLiteral("fullMenuRows"));
    cardColumn->addWidget(_rows);
    contentColumn->addWidget(card);
    contentColumn->addStretch(1);
    scroll->setWidget(content);
    _rows->watch(scroll);
    _tablePage = scroll;

    _states->addWidget(_loading);
    _states->addWidget(_empty);
    _states->addWidget(_tablePage);
    guestSubPage(this, reach, trKey(QStringLiteral("fullMenu")), body);
    // Floats over the table at the bottom centre and places itself.
    new CartBottomButton(GuestPageLinks::bottomBar(body, _visit), body);

    const auto follow = [this] { rebuild(); };
    _notifiers.push_back(_menu.isLoading.addNotifier(follow));
    _notifiers.push_back(_menu.categories.addNotifier(follow));
    rebuild();
}

void FullMenuScreen::rebuild()
{
    const bool loading = _menu.isLoading.value();
    const QList<MenuCategory> categories = _menu.categories.value();
    if (loading) {
        _states->setCurrentWidget(_loading);
        return;
    }
    if (categories.isEmpty()) {
        _states->setCurrentWidget(_empty);
        return;
    }
    if (categories != _shown || _rows->isEmpty()) {
        _shown = categories;
        showRows();
    }
    _states->setCurrentWidget(_tablePage);
}

void FullMenuScreen::showRows()
{
    // The makers read the shown table by position, so that a menu of thousands of dishes holds no copy of
    // them beside it.
    QList<CardFlow::Card> rows;
    for (int position = 0; position < int(_shown.size()); ++position) {
        const MenuCategory &category = _shown.at(position);
        if (category.items.isEmpty())
            continue;
        rows.append({nullptr,
                     [this, position] {
                         return new FullMenuCategoryHeader(
                             _shown.at(position).categoryName.value_or(QString()),
                             FullMenuCategoryHeader::colourAt(position));
                     },
                     categoryBand});
        for (int dish = 0; dish < int(category.items.size()); ++dish)
            rows.append({nullptr,
                         [this, position, dish] {
                             return new FullMenuItemRow(_shown.at(position).items.at(dish), &_visit.cart());
                         },
                         dishRow});
    }
    _rows->dropCards();
    _rows->showCards(rows);
}
