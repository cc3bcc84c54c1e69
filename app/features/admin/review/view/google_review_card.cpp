#include "features/admin/review/view/google_review_card.h"

#include "gui/theme/app_theme.h"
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
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addLayout(top);
    _body->setSpacing(12);
    column->addLayout(_body);
}
