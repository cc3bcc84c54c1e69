/*
 * Mirrors four paging properties into a pagination widget that is replaced, not updated, when one
 * of them changes. Choices made in that widget go back to the paging state as spawned tasks, and
 * the resulting property changes lead to the next rebuild. The owner's lifetime stands for that of
 * the paging state, so it is checked before the state is touched.
 */
#include "gui/kit/paged_list_pager.h"

#include "core/utils/pagination_mixin.h"
#include "gui/kit/app_desktop_pagination.h"
#include "platform/guarded_zone.h"

#include <QVBoxLayout>

PagedListPager::PagedListPager(PaginationMixin &paging, QObject *owner, Options options, QWidget *parent)
    : QWidget(parent), _paging(paging), _owner(owner), _options(std::move(options))
{
    setObjectName(QStringLiteral("pagedListPager"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The notifiers are kept in _watch because dropping one ends its subscription. They report
    // later changes, so the first widget needs the explicit rebuild below.
    for (QProperty<int> *value :
         {&paging.totalPageCount, &paging.currentPage, &paging.totalItemCount, &paging.pageSize})
        _watch.push_back(value->addNotifier([this] { rebuild(); }));
    rebuild();
}

void PagedListPager::rebuild()
{
    if (!_owner)
        return;
    // The old pager may be the one whose button asked for the change: it goes once its click has returned.
    if (_pagination) {
        // Hidden at once, the old widget takes no layout space beside its replacement while its
        // deletion is pending.
        _pagination->hide();
        _pagination->deleteLater();
    }
    // The callbacks capture these copies instead of `this`, so they do not depend on the pager's
    // own lifetime.
    QPointer<QObject> guard = _owner;
    PaginationMixin *state = &_paging;
    const std::function<void()> before = _options.beforePageChange;
    _pagination = new CommonPaginationWidget({.totalPageCount = _paging.totalPageCount.value(),
                                              .currentPage = _paging.currentPage.value(),
                                              .totalItemCount = _paging.totalItemCount.value(),
                                              .pageSize = _paging.pageSize.value(),
                                              .onPageChanged =
                                                  [guard, state, before](int page) {
                                                      // The hook runs before the owner is checked, so an
                                                      // owner destroyed by the hook is noticed.
                                                      if (before)
                                                          before();
                                                      if (guard)
                                                          GuardedZone::spawn(state->goToPage(page));
                                                  },
                                              .onPageSizeChanged =
                                                  [guard, state](int size) {
                                                      if (guard)
                                                          GuardedZone::spawn(state->changePageSize(size));
                                                  },
                                              .itemLabel = _options.itemLabel},
                                             this);
    if (!_options.name.isEmpty())
        _pagination->setObjectName(_options.name);
    layout()->addWidget(_pagination);
}
