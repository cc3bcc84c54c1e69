/*
 * Equal stretch factors share the width: 1200 pixels give 600 to each side, as far as the widgets'
 * size limits allow.
 */
#include "features/admin/auth/view/desktop/auth_desktop_layout.h"

#include <QHBoxLayout>

AuthDesktopLayout::AuthDesktopLayout(QWidget *banner, QWidget *form, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("authDesktopLayout"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(banner, 1);
    row->addWidget(form, 1);
}
