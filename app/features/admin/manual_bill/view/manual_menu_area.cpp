#include "features/admin/manual_bill/view/manual_menu_area.h"

#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/view/counter_bill_texts.h"
#include "features/admin/manual_bill/view/counter_layout.h"
#include "features/admin/manual_bill/view/custom_pos_item_dialog.h"
#include "features/admin/manual_bill/view/manual_menu_card.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

CardFlow::Geometry geometryFor(bool mobile)
{
    if (mobile)
        return {.gap = 10, .margins = QMargins(10, 6, 10, 110), .cardWidth = [](int width) {
                    return CounterLayout::mobileMenuGrid(width).cardWidth;
                }};
    return {.gap = 12, .margins = QMargins(12, 8, 12, 8), .cardWidth = [](int) {
                return CounterLayout::desktopMenuCardWidth;
            }};
}

// "No Item Found" and the button that offers the search text as a custom item.
QWidget *noItemFound()
{
    auto *empty = new QWidget;
    auto *column = new QVBoxLayout(empty);
    column->addStretch(1);
    auto *text = new QLabel(trKey(QStringLiteral("noItemFound")));
    text->setObjectName(QStringLiteral("counterMenuEmptyText"));
    text->setAlignment(Qt::AlignCenter);
    text->setFont(AppTheme::font(AppTheme::textTitle, QFont::DemiBold));
    column->addWidget(text);
    auto *offer = new QPushButton;
    offer->setObjectName(QStringLiteral("counterCustomItemOffer"));
    offer->setIcon(AppIcons::icon(AppIcon::add, AppTheme::white));
    offer->setCursor(Qt::PointingHandCursor);
    offer->setMinimumHeight(38);
    StyleRole::set(offer, Style::Role::primary);
    column->addWidget(offer, 0, Qt::AlignCenter);
    column->addStretch(1);
    return empty;
}

} // namespace

ManualMenuArea::ManualMenuArea(CounterBill &bill, bool mobile, QWidget *parent)
    : CardFlowArea(geometryFor(mobile), noItemFound(), parent), _bill(&bill), _mobile(mobile),
      _offer(findChild<QPushButton *>(QStringLiteral("counterCustomItemOffer")))
{
    setObjectName(QStringLiteral("manualMenuArea"));
    QPointer<CounterBill> owner = &bill;
    connect(_offer, &QPushButton::clicked, this, [owner] {
        if (owner)
            showCustomPOSItemDialog(*owner, owner->searchController.trimmed());
    });
    auto offerText = [this, owner] {
        if (owner)
            _offer->setText(CounterBillTexts::customItemOffer(owner->searchController.text(), !_mobile));
    };
    connect(&bill.searchController, &TextFieldController::textChanged, this, offerText);
    connect(&bill, &CounterBill::isLoadingChanged, this, [this] {
        if (_bill)
            showState(_bill->isLoading());
    });
    connect(&bill, &CounterBill::availableMenuListChanged, this, [this] { _cardsStale = true; });
    connect(&bill, &CounterBill::filteredMenuListChanged, this, &ManualMenuArea::rebuildCards);
    offerText();
    rebuildCards();
}

void ManualMenuArea::forgetCards()
{
    // Deleted later: the change that replaced the menu may come from one of them.
    for (QWidget *card : std::as_const(_cardsByDish)) {
        if (!card)
            continue;
        card->hide();
        card->deleteLater();
    }
    _cardsByDish.clear();
    _cardsStale = false;
}

void ManualMenuArea::rebuildCards()
{
    if (!_bill)
        return;
    if (_cardsStale)
        forgetCards();
    // A dish's card is built when it first comes near the part shown, and kept for the next filter.
    QList<CardFlow::Card> cards;
    QHash<QString, int> unnamedSeen;
    // Each maker holds the shared list and a place in it rather than a copy of its dish: a menu of thousands
    // of dishes has as many makers, and few of them ever build their card.
    const QList<MenuItem> dishes = _bill->filteredMenuList();
    for (qsizetype at = 0; at < dishes.size(); ++at) {
        const MenuItem &item = dishes[at];
        // A dish without an identifier is known by its name and how many such dishes came before it.
        QString key = item.id.value_or(QString());
        if (key.isEmpty()) {
            const QString name = item.name.value_or(QString());
            key = QStringLiteral("\n%1\n%2").arg(name).arg(unnamedSeen[name]++);
        }
        cards.append(CardFlow::Card{_cardsByDish.value(key), [this, key, dishes, at] {
                                        auto *card = new ManualMenuCard(
                                            dishes[at], *_bill,
                                            geometryFor(_mobile).cardWidth(flow()->width()));
                                        _cardsByDish.insert(key, card);
                                        return card;
                                    }});
    }
    flow()->showCards(cards);
    showState(_bill->isLoading());
}
