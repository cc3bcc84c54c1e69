/*
 * Stacks three pages, loader, scrolling cards and empty state, and shows one at a time. The order
 * in which the constructor adds them is the index that showState() sets and shownState() turns
 * into a name, so the three must change together.
 */
#include "features/admin/manual_bill/view/card_flow_area.h"

#include "gui/kit/circular_progress.h"
#include "gui/theme/app_theme.h"

#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

CardFlowArea::CardFlowArea(CardFlow::Geometry geometry, QWidget *emptyState, QWidget *parent)
    : QWidget(parent), _stack(new QStackedLayout(this)), _flow(new CardFlow(std::move(geometry)))
{
    auto *loader = new QWidget;
    auto *centre = new QVBoxLayout(loader);
    centre->addWidget(new CircularProgress(AppTheme::primary, 36, 3), 0, Qt::AlignCenter);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(_flow);
    _stack->addWidget(loader);
    _stack->addWidget(scroll);
    _stack->addWidget(emptyState);
}

QString CardFlowArea::shownState() const
{
    static const QStringList names{QStringLiteral("loading"), QStringLiteral("cards"),
                                   QStringLiteral("empty")};
    return names.value(_stack->currentIndex());
}

// The flow's emptiness is read at the moment of the call, so fill the cards before calling this.
void CardFlowArea::showState(bool loading)
{
    if (loading)
        _stack->setCurrentIndex(0);
    else
        _stack->setCurrentIndex(_flow->isEmpty() ? 2 : 1);
}
