/*
 * Sets up an empty framed card with its padding, style role and shadow; callers add their content
 * through the layout that column() returns, which belongs to the card and is deleted with it.
 */
#include "features/admin/orders/widgets/details_card.h"

#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"

#include <QGraphicsDropShadowEffect>
#include <QVBoxLayout>

DetailsCard::DetailsCard(QWidget *parent) : QFrame(parent), _column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("detailsCard"));
    StyleRole::set(this, Style::Role::card);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 2);
    shadow->setColor(AppTheme::shadow(18));
    setGraphicsEffect(shadow);
    _column->setContentsMargins(Spacing::s4, Spacing::s3, Spacing::s4, Spacing::s3);
    _column->setSpacing(Spacing::s2);
}
