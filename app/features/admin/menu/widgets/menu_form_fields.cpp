#include "features/admin/menu/widgets/menu_form_fields.h"

#include "features/admin/menu/controller/app_menu_controller.h"
#include "gui/kit/animated_value.h"
#include "gui/kit/app_dropdown.h"
#include "gui/kit/app_text_field.h"
#include "gui/kit/dropdown_list_panel.h"
#include "gui/kit/field_caption.h"
#include "gui/kit/food_type_indicator.h"
#include "gui/kit/hover_widget.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace
{

const QString kVeg = QStringLiteral("veg");
constexpr int kDescriptionLines = 3;
constexpr int kDescriptionPadding = 10;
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

MenuFormFields::AddCategoryDialog &installedAddCategoryDialog()
{
    static MenuFormFields::AddCategoryDialog dialog;
    return dialog;
}

QCoro::Task<> addCategoryOnTheSpot(QPointer<AppMenuController> controller)
{
    const MenuFormFields::AddCategoryDialog dialog = installedAddCategoryDialog();
    if (!dialog)
        co_return;
    const std::optional<Category> created = co_await dialog();
    if (!created || !controller)
        co_return;
    GuardedZone::spawn(controller->getCategoryList());
    controller->selectedCategory = listedOrCreated(controller->categoryList.value(), *created);
    if (!controller->categoryError.value().isEmpty())
        controller->categoryError = QString();
}

// A food-type tile's frame, painted under its content as far as the tile is chosen (0 plain to 1 chosen):
// plain a thin border in the line colour on white, chosen a 2-pixel border in the type's colour on a light
// tint of it.
class FoodTypeTileFrame : public QObject
{
public:
    FoodTypeTileFrame(QWidget *tile, const QColor &colour, const AnimatedValue *selection)
        : QObject(tile), _tile(tile), _colour(colour), _selection(selection)
    {
        tile->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == _tile && event->type() == QEvent::Paint)
            paint();
        return QObject::eventFilter(watched, event);
    }

private:
    void paint()
    {
        const qreal selection = _selection->value();
        const qreal width = selection >= 0.5 ? 2 : 1;
        QPainter painter(_tile);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(AppTheme::blend(AppTheme::lightGrey, _colour, selection), width));
        painter.setBrush(AppTheme::blend(AppTheme::white, AppTheme::withOpacity(_colour, 0.1), selection));
        const qreal inset = width / 2;
        painter.drawRoundedRect(QRectF(_tile->rect()).adjusted(inset, inset, -inset, -inset),
                                AppTheme::fieldRadius, AppTheme::fieldRadius);
    }

    QWidget *_tile;
    QColor _colour;
    const AnimatedValue *_selection;
};

std::optional<Category> shownCategory(const AppMenuController *controller)
{
    const std::optional<Category> chosen = controller->selectedCategory.value();
    return chosen && chosen->id ? chosen : std::nullopt;
}

} // namespace

namespace MenuFormFields
{

void setAddCategoryDialog(AddCategoryDialog dialog)
{
    installedAddCategoryDialog() = std::move(dialog);
}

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
    // Three lines of text under its label; the text goes into the controller as it is typed.
    const QString label = trKey(QStringLiteral("foodBio"));
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("menuDescriptionField"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s1);
    auto *title = new QLabel(label, box);
    title->setFont(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
    auto *edit = new QPlainTextEdit(box);
    edit->setObjectName(QStringLiteral("menuDescriptionEdit"));
    edit->setAccessibleName(label);
    edit->setPlaceholderText(label);
    edit->setTabChangesFocus(true);
    edit->setPlainText(controller->descriptionController.value());
    const int lineHeight = edit->fontMetrics().lineSpacing();
    edit->setFixedHeight(kDescriptionLines * lineHeight + 2 * kDescriptionPadding);
    StyleRole::set(edit, Style::Role::field);
    title->setBuddy(edit);
    column->addWidget(title);
    column->addWidget(edit);
    QPointer<AppMenuController> c = controller;
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [c, edit] {
        if (c && c->descriptionController.value() != edit->toPlainText())
            c->descriptionController = edit->toPlainText();
    });
    // The form is filled or reset by the controller while the page is open.
    tieTo(box, controller->descriptionController.addNotifier([edit, c] {
        if (c && edit->toPlainText() != c->descriptionController.value())
            edit->setPlainText(c->descriptionController.value());
    }));
    return box;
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
    column->setSpacing(Spacing::s2);
    column->addWidget(FieldCaption::make(QStringLiteral("Food Type"), true, this));
    auto *row = new QHBoxLayout;
    row->setSpacing(Spacing::s3);
    _tiles = {tile(kVeg, QStringLiteral("Veg"), AppTheme::green),
              tile(kNonVeg, QStringLiteral("Non-Veg"), AppTheme::materialRed)};
    for (const Tile &t : _tiles)
        row->addWidget(t.widget);
    column->addLayout(row);
    _watch = controller->foodType.addNotifier([this] { select(); });
    // The first look is shown at once; only later changes animate.
    select();
    for (const Tile &t : _tiles)
        t.selection->jumpTo(t.selection->target());
}

FoodTypeTiles::Tile FoodTypeTiles::tile(const QString &type, const QString &text, const QColor &colour)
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
    tile->setProperty("foodType", type);
    tile->setMinimumHeight(44);
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
    row->addWidget(new FoodTypeIndicator(type, 14, tile));
    auto *label = new QLabel(text, tile);
    label->setObjectName(QStringLiteral("foodTypeLabel"));
    row->addWidget(label, 1);
    Tile made{tile, colour, nullptr};
    made.selection = new AnimatedValue(
        kChangeMs, [made](qreal t) { paintTile(made, t); }, tile);
    new FoodTypeTileFrame(tile, colour, made.selection);
    return made;
}

qreal FoodTypeTiles::selection(const HoverWidget *tile) const
{
    for (const Tile &t : _tiles)
        if (t.widget == tile)
            return t.selection->value();
    return 0.0;
}

void FoodTypeTiles::select()
{
    if (!_controller)
        return;
    const QString chosen = _controller->foodType.value();
    for (const Tile &t : _tiles) {
        const bool selected = t.widget->property("foodType").toString() == chosen;
        t.widget->setProperty("selected", selected);
        t.selection->animateTo(selected ? 1.0 : 0.0);
    }
}

void FoodTypeTiles::paintTile(const Tile &tile, qreal selection)
{
    // The frame paints itself from the selection; the label goes from grey to the type's colour, and bold
    // once the tile is more chosen than not.
    if (auto *label = tile.widget->findChild<QLabel *>(QStringLiteral("foodTypeLabel"))) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, AppTheme::blend(AppTheme::grey, tile.colour, selection));
        label->setPalette(palette);
        QFont font = label->font();
        font.setWeight(selection >= 0.5 ? QFont::DemiBold : QFont::Normal);
        label->setFont(font);
    }
    tile.widget->update();
}
