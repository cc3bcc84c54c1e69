/*
 * Centres a spinner of size 24 between equal margins above and below, so the space around it
 * belongs to the loader, not the list.
 */
#include "gui/kit/pagination_loader.h"

#include "gui/kit/circular_progress.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"

#include <QVBoxLayout>

PaginationLoader::PaginationLoader(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("paginationLoader"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, Spacing::s4, 0, Spacing::s4);
    column->addWidget(new CircularProgress(AppTheme::primary, 24, 2.5, this), 0, Qt::AlignCenter);
}
