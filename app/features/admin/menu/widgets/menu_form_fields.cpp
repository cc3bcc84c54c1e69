#include "features/admin/menu/widgets/menu_form_fields.h"

#include "core/common/widgets/app_dropdown.h"
#include "core/common/widgets/app_text_field.h"
#include "core/common/widgets/dropdown_list_panel.h"
#include "core/common/widgets/food_type_indicator.h"
#include "core/common/widgets/hover_widget.h"
#include "core/theme/app_theme.h"
#include "features/admin/categories/view/add_category_dialog.h"
#include "features/admin/menu/controller/app_menu_controller.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace
{

const QString kVeg = QStringLiteral("veg");
const QString kNonVeg = QStringLiteral("non_veg");

// Keeps `notifier` alive exactly as long as `widget`.
void tieTo(QWidget *widget, QPropertyNotifier notifier)
{
    auto *held = new QPropertyNotifier(std::move(notifier));
    QObject::connect(widget, &QObject::destroyed, [held] { delete held; });
}

// A text field that writes into `text` as the user types and shows `error` (when given), which typing clears.
AppTextField *boundField(AppMenuController *controller, const QString &name, AppTextField::Options options,
                         QProperty<QString> AppMenuController::*text,
                         QProperty<QString> AppMenuController::*error = nullptr)
{
    QPointer<AppMenuController> c = controller;
    const QString label = options.label;
    options.initialText = (controller->*text).value();
    options.onChanged = [c, text, error](const QString &typed) {
        if (!c)
            return;
        (c->*text) = typed;
        if (error && !(c->*error).value().isEmpty())
            (c->*error) = QString();
    };
    auto *field = new AppTextField(std::move(options));
    field->setObjectName(name + QStringLiteral("Field"));
    field->lineEdit()->setObjectName(name + QStringLiteral("Edit"));
    field->lineEdit()->setAccessibleName(label);
    // The form is filled or reset by the controller while the page is open (edit, a successful create).
    tieTo(field, (controller->*text).addNotifier([field, c, text] {
        if (c && field->text() != (c->*text).value())
            field->setText((c->*text).value());
    }));
    if (error)
        tieTo(field, (controller->*error).addNotifier([field, c, error] {
            if (c)
                field->setErrorText((c->*error).value(), !(c->*error).value().isEmpty());
        }));
    return field;
}

// The listed category with the id or name of `created`, else `created` itself.
Category listedOrCreated(const QList<Category> &listed, const Category &created)
{
    for (const Category &category : listed)
        if ((created.id && category.id == created.id) || (created.name && category.name == created.name))
            return category;
    return created;
}

QCoro::Task<> addCategoryOnTheSpot(QPointer<AppMenuController> controller)
{
    const std::optional<Category> created = co_await showAddCategoryDialog();
    if (!created || !controller)
        co_return;
    GuardedZone::spawn(controller->getCategoryList());
    controller->selectedCategory = listedOrCreated(controller->categoryList.value(), *created);
    if (!controller->categoryError.value().isEmpty())
        controller->categoryError = QString();
}

std::optional<Category> shownCategory(const AppMenuController *controller)
{
    const std::optional<Category> chosen = controller->selectedCategory.value();
    return chosen && chosen->id ? chosen : std::nullopt;
}

} // namespace

namespace MenuFormFields
{

QWidget *nameField(AppMenuController *controller)
{
    return boundField(controller, QStringLiteral("menuName"),
                      {.label = trKey(QStringLiteral("menuItemName")),
                       .isRequired = true,
                       .hint = trKey(QStringLiteral("menuItemName"))},
                      &AppMenuController::nameController, &AppMenuController::nameError);
}

QWidget *preparationTimeField(AppMenuController *controller)
{
    return boundField(controller, QStringLiteral("menuPreparation"),
                      {.label = trKey(QStringLiteral("foodPreparation")),
                       .isRequired = true,
                       .hint = trKey(QStringLiteral("foodPreparation")),
                       .keyboardType = KeyboardType::number},
                      &AppMenuController::preparationTimeController,
                      &AppMenuController::preparationTimeError);
}

QWidget *descriptionField(AppMenuController *controller)
{
    return boundField(controller, QStringLiteral("menuDescription"),
                      {.label = trKey(QStringLiteral("foodBio")), .hint = trKey(QStringLiteral("foodBio"))},
                      &AppMenuController::descriptionController);
}

QWidget *categoryField(AppMenuController *controller)
{
    QPointer<AppMenuController> c = controller;
    auto *dropdown = new AppDropdown<Category>(
        {.label = trKey(QStringLiteral("selectCategories")),
         .hint = trKey(QStringLiteral("chooseCategories")),
         .value = shownCategory(controller),
         .items = controller->categoryList.value(),
         .itemLabel = [](const Category &category) { return category.name.value_or(QString()); },
         .onChanged =
             [c](const Category &category) {
                 if (!c)
                     return;
                 c->selectedCategory = category;
                 c->categoryError = QString();
             },
         .hasError = !controller->categoryError.value().isEmpty(),
         .errorText = controller->categoryError.value(),
         .isSearchable = true,
         .onAddNew = [c] { GuardedZone::spawn(addCategoryOnTheSpot(c)); }});
    dropdown->setObjectName(QStringLiteral("menuCategoryField"));
    dropdown->setAccessibleName(trKey(QStringLiteral("selectCategories")));
    tieTo(dropdown, controller->categoryList.addNotifier([dropdown, c] {
        if (c)
            dropdown->setItems(c->categoryList.value());
    }));
    tieTo(dropdown, controller->selectedCategory.addNotifier([dropdown, c] {
        if (c)
            dropdown->setValue(shownCategory(c));
    }));
    tieTo(dropdown, controller->categoryError.addNotifier([dropdown, c] {
        if (c)
            dropdown->setError(c->categoryError.value());
    }));
    return dropdown;
}

} // namespace MenuFormFields

FoodTypeTiles::FoodTypeTiles(AppMenuController *controller, QWidget *parent)
    : QWidget(parent), _controller(controller)
{
    setObjectName(QStringLiteral("foodTypeTiles"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *heading = new QLabel(QStringLiteral("Food Type <span style='color:red'> *</span>"), this);
    heading->setTextFormat(Qt::RichText);
    column->addWidget(heading);
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(_veg = tile(kVeg, QStringLiteral("Veg")));
    row->addWidget(_nonVeg = tile(kNonVeg, QStringLiteral("Non-Veg")));
    column->addLayout(row);
    _watch = controller->foodType.addNotifier([this] { restyle(); });
    restyle();
}

HoverWidget *FoodTypeTiles::tile(const QString &type, const QString &text)
{
    auto *tile = new HoverWidget(
        {},
        [this, type] {
            if (_controller)
                _controller->foodType = type;
        },
        this);
    tile->setObjectName(type == kVeg ? QStringLiteral("vegTile") : QStringLiteral("nonVegTile"));
    tile->setAccessibleName(text);
    tile->setAttribute(Qt::WA_StyledBackground);
    tile->setMinimumHeight(44);
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(12, 8, 12, 8);
    row->addWidget(new FoodTypeIndicator(type, 14, tile));
    auto *label = new QLabel(text, tile);
    label->setObjectName(QStringLiteral("foodTypeLabel"));
    row->addWidget(label, 1);
    return tile;
}

void FoodTypeTiles::restyle()
{
    if (!_controller)
        return;
    const QString chosen = _controller->foodType.value();
    for (HoverWidget *tile : {_veg, _nonVeg}) {
        const bool isVegTile = tile == _veg;
        const bool selected = chosen == (isVegTile ? kVeg : kNonVeg);
        const QColor colour = isVegTile ? AppTheme::green : AppTheme::materialRed;
        QColor tint = colour;
        tint.setAlpha(25);
        tile->setProperty("selected", selected);
        tile->setStyleSheet(
            selected
                ? QStringLiteral("#%1{border:2px solid %2;border-radius:%3px;background:rgba(%4,%5,%6,%7);}"
                                 "QLabel{color:%2;font-weight:600;}")
                      .arg(tile->objectName(), colour.name())
                      .arg(AppTheme::fieldRadius)
                      .arg(tint.red())
                      .arg(tint.green())
                      .arg(tint.blue())
                      .arg(tint.alpha())
                : QStringLiteral("#%1{border:1px solid %2;border-radius:%3px;background:white;}"
                                 "QLabel{color:%4;}")
                      .arg(tile->objectName(), AppTheme::lightGrey.name())
                      .arg(AppTheme::fieldRadius)
                      .arg(AppTheme::grey.name()));
    }
}
