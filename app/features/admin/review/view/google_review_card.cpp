/*
 * Builds the card's frame once, in the constructor: a title row on top and, below it, an empty
 * layout that is filled later through body().
 */
#include "features/admin/review/view/google_review_card.h"

#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

GoogleReviewCard::GoogleReviewCard(const QString &title, QWidget *action, QWidget *parent)
    : QFrame(parent), _body(new QVBoxLayout)
{
    setObjectName(QStringLiteral("googleReviewCard"));
    StyleRole::set(this, Style::Role::card);
    auto *heading = new QLabel(title, this);
    heading->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    auto *top = new QHBoxLayout;
    top->addWidget(heading, 1);
    if (action)
        top->addWidget(action);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s4, Spacing::s4, Spacing::s4, Spacing::s4);
    column->setSpacing(Spacing::s3);
    column->addLayout(top);
    _body->setSpacing(Spacing::s3);
    // _body is created without a parent; adding it here makes it part of the card's layout, which
    // then owns it.
    column->addLayout(_body);
}
