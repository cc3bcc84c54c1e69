#pragma once
// Categories compare equal by identifier alone, so a property of them would keep a renamed list as
// unchanged. This puts the list in and tells the observers whenever any field differs.

#include "core/models/response_model/category/category_response.h"

#include <QList>
#include <QProperty>

inline void setCategoryList(QProperty<QList<Category>> &property, QList<Category> categories)
{
    const auto sameFields = [](const QList<Category> &a, const QList<Category> &b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (a.at(i).toJson() != b.at(i).toJson())
                return false;
        return true;
    };
    if (sameFields(property.value(), categories))
        return;
    if (property.value() == categories)
        property = QList<Category>(); // same identifiers, other fields: make the change seen
    property = std::move(categories);
}
