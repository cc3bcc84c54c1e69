#include "features/admin/loyalty/view/loyalty_card.h"

#include "features/admin/loyalty/view/loyalty_view_parts.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

LoyaltyCard::LoyaltyCard(const QString &title, QWidget *body, QAbstractButton *iconButton, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("loyaltyCard"));
    StyleRole::set(this, Style::Role::card);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s4, Spacing::s3, Spacing::s4, Spacing::s3);
    column->setSpacing(Spacing::s2);
    if (!title.isEmpty() || iconButton) {
        auto *row = new QHBoxLayout;
        row->addWidget(LoyaltyViewParts::label(title, AppTheme::textTitle, true, AppTheme::nearBlack,
                                               QStringLiteral("loyaltyCardTitle")),
                       1);
        if (iconButton)
            row->addWidget(iconButton);
        column->addLayout(row);
    }
    column->addWidget(body);
}
