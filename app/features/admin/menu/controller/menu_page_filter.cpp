/*
 * Drops the items that fail a test, then cuts one page out of the rest and counts pages over all
 * that were kept.
 */
#include "features/admin/menu/controller/menu_page_filter.h"

namespace
{

bool matchesCategory(const MenuItem &item, const QSet<QString> &ids)
{
    return item.categoryId && item.categoryId->id && ids.contains(*item.categoryId->id);
}

bool contains(const std::optional<QString> &text, const QString &lowerQuery)
{
    return text && text->toLower().contains(lowerQuery);
}

} // namespace

MenuResponse filterMenuPage(const QList<MenuItem> &menu, const MenuPageFilter &filter, int page, int limit)
{
    const QString query = filter.query.trimmed().toLower();
    QList<MenuItem> kept;
    for (const MenuItem &item : menu) {
        // A set that is present but empty rejects every item, and so does a missing category id.
        if (filter.categoryIds && !matchesCategory(item, *filter.categoryIds))
            continue;
        // An item whose availability is unset passes neither the true nor the false filter.
        if (filter.isAvailable && item.isAvailable != filter.isAvailable)
            continue;
        if (!query.isEmpty() && !contains(item.name, query) && !contains(item.description, query))
            continue;
        kept.append(item);
    }

    const int total = static_cast<int>(kept.size());
    const int safeLimit = qMax(1, limit);
    // Pages below 1 give the first page. The product is widened first so a high page number does
    // not overflow int: page 3 with limit 20 skips 40, so 45 matches leave 5 items.
    const qsizetype skip = qsizetype(safeLimit) * qMax(0, page - 1);
    MenuResponse response;
    if (skip < kept.size())
        response.menuItems = kept.mid(skip, safeLimit);
    response.page = page;
    response.limit = limit;
    response.totalItems = total;
    // Rounds up: (45 + 19) / 20 is 3 pages.
    response.totalPages = (total + safeLimit - 1) / safeLimit;
    return response;
}
