#pragma once
// The fields of the menu item form, each bound to the form state of AppMenuController: what the user types
// goes into the controller at once, and the field shows the controller's message for it, cleared as soon as
// the user types there. Both layouts of the form page build their fields here.

#include "core/models/response_model/category/category_response.h"

#include <QColor>
#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>
#include <functional>
#include <optional>
#include <qcorotask.h>

class AnimatedValue;
class AppMenuController;
class AppTextField;
class HoverWidget;

namespace MenuFormFields
{

// The quick add-category dialog that "+ Add New" opens (the categories area's, installed by the composition
// root); yields the created category, or none when it was closed without one.
using AddCategoryDialog = std::function<QCoro::Task<std::optional<Category>>()>;
void setAddCategoryDialog(AddCategoryDialog dialog);

// "Menu Item Name", required.
QWidget *nameField(AppMenuController *controller);
// "Select Categories": a searchable pick of the category list with "+ Add New", which opens the quick
// add-category dialog and selects what it creates.
QWidget *categoryField(AppMenuController *controller);
// "Food Preparation", required, whole minutes.
QWidget *preparationTimeField(AppMenuController *controller);
// "Food Bio".
QWidget *descriptionField(AppMenuController *controller);

} // namespace MenuFormFields

// "Food Type *" with the "Veg" and "Non-Veg" tiles; the chosen one is framed and tinted in its colour, and a
// change of choice fades from one tile to the other over 200 ms.
class FoodTypeTiles : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kChangeMs = 200;

    explicit FoodTypeTiles(AppMenuController *controller, QWidget *parent = nullptr);

    // How far `tile` is drawn as chosen: 0 (plain) to 1 (framed and tinted).
    qreal selection(const HoverWidget *tile) const;

private:
    struct Tile {
        HoverWidget *widget;
        QColor colour;
        AnimatedValue *selection;
    };
    Tile tile(const QString &type, const QString &text, const QColor &colour);
    void select();
    static void paintTile(const Tile &tile, qreal selection);

    QPointer<AppMenuController> _controller;
    QList<Tile> _tiles;
    QPropertyNotifier _watch;
};
