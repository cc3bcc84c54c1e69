#pragma once
// What the category table and the category cards show alike: the picture (the category's image address,
// the default food picture without one or when it fails), the name with its first letter upper-cased, the
// green "Active" or red "Inactive" status, and the two actions: open the category in the form, and delete
// it after a confirmation.

#include "core/models/response_model/category/category_response.h"

#include <QWidget>

class CategoriesController;

namespace CategoryVisuals
{

QWidget *picture(const Category &category, int height, QWidget *parent = nullptr);
QString displayName(const Category &category);
// An absent flag counts as inactive.
QString statusText(const Category &category);
QWidget *statusLine(const Category &category, QWidget *parent = nullptr);

// Puts the category in the form and opens the form page.
void openEditor(CategoriesController *controller, const Category &category);
// The confirmation dialog; confirming closes it, then deletes the category.
void askToDelete(CategoriesController *controller, const Category &category);

} // namespace CategoryVisuals
