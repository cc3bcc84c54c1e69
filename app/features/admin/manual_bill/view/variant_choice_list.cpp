/*
 * Turns a dish's variants into rows that are built once and never refreshed; a new choice needs a
 * new list. The look given at construction decides spacing, outline, fill and check mark, while
 * each row reports a tap through one shared callback. Rows carry an object name and a "current"
 * property, and the keyboard handling finds them again by these instead of keeping a list of its
 * own. openVariantPopup() wraps the list in a self-deleting pop-up and delays the choice until
 * that pop-up has closed.
 */
#include "features/admin/manual_bill/view/variant_choice_list.h"

#include "features/admin/manual_bill/view/counter_bill_texts.h"
#include "gui/kit/hover_widget.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

using CounterBillTexts::variantLabel;
using CounterBillTexts::wholeRupees;

namespace
{

// A label styled by `role` ("body", "caption", "accent" or "onPrimary").
QLabel *text(const QString &value, const QFont &font, Style::Role role)
{
    auto *label = new QLabel(value);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    StyleRole::set(label, role);
    return label;
}

} // namespace

// An empty variant list gives an empty widget, which the focus and key handlers allow for. `item`
// and `current` are needed during construction only, since each row copies its variant.
VariantChoiceList::VariantChoiceList(const MenuItem &item, const std::optional<MenuVariants> &current,
                                     Look look, OnChosen onChosen, QWidget *parent)
    : QWidget(parent), _look(look), _onChosen(std::move(onChosen))
{
    setObjectName(QStringLiteral("variantChoiceList"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(look == Look::sheet ? Spacing::s2 : 0);
    for (qsizetype i = 0; i < item.variants.size(); ++i) {
        const MenuVariants &variant = item.variants.at(i);
        // The match is by label alone, so a current variant whose price has since changed is still
        // found. Variants sharing that label would all be marked. With no current variant no row
        // is marked.
        const bool isCurrent = current && current->label == variant.label;
        column->addWidget(row(variant, isCurrent, i + 1 == item.variants.size()));
    }
}

// Three facts set the style: whether the row is current, whether it is last, and the look.
// `filled` joins the first and third, and it drives the text and icon colours as well as the
// background, so that they stay readable together.
QWidget *VariantChoiceList::row(const MenuVariants &variant, bool current, bool last)
{
    auto *row = new HoverWidget(this);
    row->setObjectName(QStringLiteral("variantChoice"));
    row->setAccessibleName(variantLabel(variant));
    // Read back by showEvent() to find the row that should get the keyboard; renaming it here
    // alone would send the focus to the first row.
    row->setProperty("current", current);
    // The variant is captured by value, so a tap still works after the caller's dish has gone.
    row->setOnTap([this, variant] {
        if (_onChosen)
            _onChosen(variant);
    });
    row->setAttribute(Qt::WA_StyledBackground);

    // In the sheet each choice is outlined, the current one tinted; in a pop-up the rows are ruled apart and
    // the card's pop-up fills the current one.
    const bool filled = current && _look == Look::cardPopup;
    if (_look == Look::sheet) {
        StyleRole::set(row, Style::Role::choice);
        StyleRole::setState(row, Style::State::selected, current);
    } else {
        StyleRole::set(row, Style::Role::listRow);
        // Filled is tested before last, so a current bottom row in the card's pop-up gets the
        // selected state. In the cart's menu the same row is not filled and gets the last state.
        StyleRole::setState(row, filled ? Style::State::selected
                                 : last ? Style::State::last
                                        : Style::State::none);
    }

    // A current row has accent text in the sheet and the cart's menu, but onPrimary text on the
    // filled background, where the accent colour would be lost.
    const Style::Role labelRole = filled    ? Style::Role::onPrimary
                                  : current ? Style::Role::accent
                                            : Style::Role::body;
    const Style::Role minorRole = filled ? Style::Role::onPrimary : Style::Role::caption;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
    auto *names = new QVBoxLayout;
    names->setSpacing(Spacing::hair);
    names->addWidget(text(variantLabel(variant),
                          AppTheme::font(AppTheme::textBody, current ? QFont::Bold : QFont::Medium),
                          labelRole));
    // The description is optional; when it is missing or empty no label is added, so the row does
    // not keep a blank second line.
    if (variant.quantityDesc && !variant.quantityDesc->isEmpty())
        names->addWidget(text(*variant.quantityDesc, AppTheme::font(AppTheme::textSmall), minorRole));
    line->addLayout(names, 1);
    auto *price = text(wholeRupees(variant.price), AppTheme::font(AppTheme::textBody, QFont::Bold),
                       filled ? Style::Role::onPrimary : Style::Role::body);
    price->setObjectName(QStringLiteral("variantChoicePrice"));
    line->addWidget(price);
    // The cart's menu marks its current row by the bold accent label alone.
    if (current && _look != Look::cartMenu)
        line->addWidget(new IconView(AppIcon::check, filled ? AppTheme::white : AppTheme::primary, 18));
    return row;
}

// Rows are direct children made in the dish's order, and the search returns them in that order,
// which the arrow keys depend on. Restricting it to direct children keeps widgets nested deeper
// out of the result.
QList<QWidget *> VariantChoiceList::rows() const
{
    return findChildren<QWidget *>(QStringLiteral("variantChoice"), Qt::FindDirectChildrenOnly);
}

// Focus is placed at the first show only. If the list is hidden and shown again, the row the user
// had reached is not replaced by the current one.
void VariantChoiceList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (_focusedOnce)
        return;
    _focusedOnce = true;
    const QList<QWidget *> choices = rows();
    QWidget *start = choices.isEmpty() ? nullptr : choices.first();
    for (QWidget *choice : choices)
        if (choice->property("current").toBool())
            start = choice;
    if (start)
        start->setFocus(Qt::OtherFocusReason);
}

// Keys other than Up and Down go to the base class, so they can travel on to the parent; with no
// rows the arrows do too.
void VariantChoiceList::keyPressEvent(QKeyEvent *event)
{
    const QList<QWidget *> choices = rows();
    const int step = event->key() == Qt::Key_Down ? 1 : event->key() == Qt::Key_Up ? -1 : 0;
    if (step == 0 || choices.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The step stops at both ends instead of wrapping. With three rows, Down on index 2 gives 3
    // and is clamped to 2; Up on index 0 gives -1 and is clamped to 0. When no row has the focus,
    // `at` is -1 and either arrow goes to the first row.
    const qsizetype at = choices.indexOf(focusWidget());
    const qsizetype next = at < 0 ? 0 : std::clamp<qsizetype>(at + step, 0, choices.size() - 1);
    choices.at(next)->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// The pop-up is a child of `anchor` and deletes itself on closing, so a caller that keeps the
// returned pointer must guard it.
QWidget *openVariantPopup(QWidget *anchor, const MenuItem &item, const std::optional<MenuVariants> &current,
                          VariantChoiceList::Look look, VariantChoiceList::OnChosen onChosen)
{
    auto *popup = new QFrame(anchor, Qt::Popup);
    popup->setObjectName(QStringLiteral("variantPopup"));
    popup->setAttribute(Qt::WA_DeleteOnClose);
    StyleRole::set(popup, Style::Role::popupList);
    // The guarded pointer turns null when the pop-up is deleted, so a late tap cannot close a dead
    // widget.
    QPointer<QFrame> shown = popup;
    // The choice runs after the pop-up's own event: it may rebuild the row that holds the pop-up.
    auto *list = new VariantChoiceList(item, current, look, [shown, onChosen](const MenuVariants &variant) {
        if (shown)
            shown->close();
        // The application is the timer's context because the pop-up, and perhaps the anchor, may
        // be deleted before the timer fires. Tied to either of them, the choice could be dropped.
        // The callback and the variant are copied for the same reason.
        QTimer::singleShot(0, QCoreApplication::instance(), [onChosen, variant] {
            if (onChosen)
                onChosen(variant);
        });
    });
    auto *column = new QVBoxLayout(popup);
    column->setContentsMargins(1, 1, 1, 1);
    column->addWidget(list);
    // An anchor 120 pixels wide still gets a pop-up of at least 180; one of 240 gets at least 240.
    popup->setMinimumWidth(std::max(anchor->width(), 180));
    // A pop-up is a window of its own, so its place must be given in screen coordinates: here the
    // anchor's lower left corner.
    popup->move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    popup->show();
    return popup;
}
