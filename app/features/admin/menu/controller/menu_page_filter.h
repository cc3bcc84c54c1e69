#pragma once
// The menu screens' filtering and paging, computed on the client from the complete menu: the category, the
// availability and the search text, then one page of what is left. A pure function, so every page, search
// and filter change costs no request.

#include "core/models/response_model/menu/menu_response.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

struct MenuPageFilter {
    std::optional<QSet<QString>> categoryIds; // none: no category test
    std::optional<bool> isAvailable;          // none: no availability test
    QString query;                            // as typed; surrounding blanks are ignored
};

// Items that pass every test, in the menu's order, then `limit` of them from page `page` (1-based).
// totalItems counts every match; totalPages is 0 for none.
MenuResponse filterMenuPage(const QList<MenuItem> &menu, const MenuPageFilter &filter, int page, int limit);
