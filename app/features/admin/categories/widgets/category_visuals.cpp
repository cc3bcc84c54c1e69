/*
 * Holds the look and the actions that the category table and cards have in common, so the two
 * layouts cannot drift apart. The display functions build fresh widgets or text from a category
 * and keep nothing. The actions go through the controller and the Navigator, and both cope with a
 * controller that is gone.
 */
#include "features/admin/categories/widgets/category_visuals.h"

#include "core/utils/string_extensions.h"
#include "features/admin/categories/controller/categories_controller.h"
#include "gui/kit/confirmation_dialog.h"
#include "gui/kit/menu_item_picture.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

namespace CategoryVisuals
{

QWidget *picture(const Category &category, int height, QWidget *parent)
{
    auto *image = new MenuItemPicture(category.imageUrl.value_or(QString()), height, parent);
    image->setObjectName(QStringLiteral("categoryPicture"));
    return image;
}

QString displayName(const Category &category)
{
    return CustomStringCase::capitalizeFirstLetter(category.name.value_or(QString()));
}

// A category without the flag reads as inactive, and statusLine() applies the same default to its
// colour, so word and colour agree.
QString statusText(const Category &category)
{
    if (category.isActive.value_or(false))
        return trKey(QStringLiteral("active"));
    return StringExtensions::toTitleCase(trKey(QStringLiteral("inactive")));
}

QWidget *statusLine(const Category &category, QWidget *parent)
{
    const QColor colour = category.isActive.value_or(false) ? AppTheme::green : AppTheme::errorRed;
    auto *line = new QWidget(parent);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Spacing::s1);
    auto *dot = new QLabel(QStringLiteral("\u25CF"), line);
    dot->setObjectName(QStringLiteral("categoryStatusDot"));
    // Dot and word get their colour as a tone derived from the same value, not as a style sheet of
    // their own.
    StyleRole::setTone(dot, StyleRole::toneOf(colour));
    dot->setFont(AppTheme::font(AppTheme::textCaption));
    auto *text = new QLabel(statusText(category), line);
    text->setObjectName(QStringLiteral("categoryStatus"));
    StyleRole::setTone(text, StyleRole::toneOf(colour));
    row->addWidget(dot);
    row->addWidget(text);
    row->addStretch();
    return line;
}

void openEditor(CategoriesController *controller, const Category &category)
{
    if (!controller)
        return;
    // The controller is given the category before the route changes, so the form page opens on
    // prepared data.
    controller->onEditCategoryTap(category);
    Navigator::instance().to(PageRoutes::addCategories);
}

// Asks first and deletes on confirmation. A null controller still opens the dialog, but confirming
// then does nothing.
void askToDelete(CategoriesController *controller, const Category &category)
{
    ConfirmationDialog::Options options;
    options.message = trKey(QStringLiteral("deleteConfirmMessage"));
    options.confirmColour = AppTheme::errorRed;
    options.icon = AppIcon::warning;
    options.iconColour = AppTheme::errorRed;
    QPointer<CategoriesController> c = controller;
    // The dialog can outlive the card that opened it, for example when the grid is rebuilt. The
    // category is therefore captured by value and the controller through a QPointer, which is
    // checked again when the user confirms.
    options.onConfirm = [c, category] {
        if (c)
            GuardedZone::spawn(c->deleteCategory(category));
    };
    Navigator::instance().openDialog(new ConfirmationDialog(options));
}

} // namespace CategoryVisuals
