/*
 * Lets the form fill the whole page, with no margins of its own around it.
 */
#include "features/admin/auth/view/mobile/auth_mobile_layout.h"

#include <QVBoxLayout>

AuthMobileLayout::AuthMobileLayout(QWidget *form, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("authMobileLayout"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(form);
}
