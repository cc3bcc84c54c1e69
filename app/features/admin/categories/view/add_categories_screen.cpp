/*
 * Builds the category form, in a wide and a narrow layout, around a controller that holds the
 * form's state. Typed text goes straight into the controller's nameText, and its nameError comes
 * back to the field through a notifier. The save button and Enter both lead to save(), which
 * validates and then picks update or create by the controller's edit mode. The controller's
 * formDone signal finally takes the page back. Callbacks hold the controller through a QPointer,
 * since it can be removed while a form still exists.
 */
#include "features/admin/categories/view/add_categories_screen.h"

#include "features/admin/categories/controller/categories_controller.h"
#include "features/admin/categories/widgets/category_visuals.h"
#include "gui/frame/form_page_frame.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/app_text_field.h"
#include "gui/kit/custom_image_picker.h"
#include "gui/kit/responsive_switch.h"
#include "gui/kit/single_flight_action.h"
#include "gui/theme/spacing.h"
#include "platform/get.h"
#include "platform/translator.h"

#include <QLineEdit>
#include <QPointer>
#include <QPropertyNotifier>
#include <QVBoxLayout>

namespace
{

const QString kResetTimerName = QStringLiteral("categoryFormReset");

// Drops every character but ASCII letters, digits and spaces, keeping the caret after what stays before it.
TextInputFormatter lettersDigitsAndSpaces()
{
    // The previous value is ignored: the result is rebuilt from the new text alone, however much
    // of it changed at once.
    return [](const TextEditingValue &, const TextEditingValue &value) {
        const auto allowed = [](QChar ch) {
            // isLetterOrNumber accepts letters of any script, so the bound of 128 is what limits
            // them to ASCII: "é" has the code 233 and is dropped.
            return ch == QLatin1Char(' ') || (ch.unicode() < 128 && ch.isLetterOrNumber());
        };
        TextEditingValue kept;
        for (qsizetype i = 0; i < value.text.size(); ++i) {
            if (!allowed(value.text.at(i)))
                continue;
            kept.text.append(value.text.at(i));
            // Only kept characters in front of the caret move it. With "ab-c" and the caret at 3,
            // "a" and "b" count and "-" does not, so the caret lands at 2 in "abc".
            if (i < value.selectionStart)
                ++kept.selectionStart;
            if (i < value.selectionEnd)
                ++kept.selectionEnd;
        }
        return kept;
    };
}

QString formTitle(const CategoriesController *controller)
{
    // Edit mode is read when a layout is built and not watched, so the category to edit must be
    // selected before the page opens.
    return trKey(controller->isEditMode() ? QStringLiteral("updateCategory")
                                          : QStringLiteral("addCategories"));
}

} // namespace

// The base class takes the controller in its constructor, so it is looked up or registered here
// before the private constructor runs.
AddCategoriesScreen::AddCategoriesScreen(QWidget *parent)
    : AddCategoriesScreen(Get::findOrPut<CategoriesController>([] { return new CategoriesController; }),
                          parent)
{
}

AddCategoriesScreen::AddCategoriesScreen(CategoriesController *controller, QWidget *parent)
    : FormRoutePage(
          controller, kResetTimerName, [controller] { controller->resetController(); }, parent)
{
    setObjectName(QStringLiteral("addCategoriesScreen"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The layout follows the window across 1024 px; the fields live in the controller, so a rebuilt layout
    // shows what was typed.
    column->addWidget(new ResponsiveSwitch([controller] { return new AddCategoryDesktop(controller); },
                                           [controller] { return new AddCategoryMobile(controller); }, this));
    // The signal also follows the deletion of the edited category, so this one connection covers
    // the header's Delete as well as saving.
    backWhen(controller, &CategoriesController::formDone);
}

// The QPointer is taken by value because a coroutine copies its parameters into its frame; a
// reference could dangle once the caller has returned.
QCoro::Task<void> AddCategoriesScreen::save(QPointer<CategoriesController> controller)
{
    if (!controller || !controller->validateCategoryForm())
        co_return;
    // The mode is read before the request starts, and nothing here uses the controller after the
    // await.
    if (controller->isEditMode())
        co_await controller->updateCategory();
    else
        co_await controller->createCategory();
}

std::function<void()> AddCategoriesScreen::saving(CategoriesController *controller)
{
    QPointer<CategoriesController> c = controller;
    return singleFlightAction([c] { return save(c); });
}

AppTextField *AddCategoriesScreen::nameField(CategoriesController *controller, QWidget *parent)
{
    QPointer<CategoriesController> c = controller;
    const QString label = trKey(QStringLiteral("categoryName"));
    auto *field = new AppTextField({.label = label,
                                    .hint = label,
                                    .inputFormatters = {lettersDigitsAndSpaces()},
                                    .autofocus = true,
                                    .initialText = controller->nameText.value(),
                                    .onChanged =
                                        [c](const QString &text) {
                                            if (!c)
                                                return;
                                            c->nameText = text;
                                            // Clears the message at the first change after a
                                            // failed validation, and does nothing while no error
                                            // is shown.
                                            if (!c->nameError.value().isEmpty())
                                                c->clearErrors();
                                        },
                                    .onEditingComplete = saving(controller)},
                                   parent);
    field->setObjectName(QStringLiteral("categoryNameField"));
    field->lineEdit()->setObjectName(QStringLiteral("categoryNameEdit"));
    field->lineEdit()->setAccessibleName(label);
    // The notifier lives as long as the field.
    auto *watch = new QPropertyNotifier(controller->nameError.addNotifier([field, c] {
        if (c)
            field->setErrorText(c->nameError.value(), !c->nameError.value().isEmpty());
    }));
    connect(field, &QObject::destroyed, field, [watch] { delete watch; });
    return field;
}

QWidget *AddCategoriesScreen::formFields(CategoriesController *controller)
{
    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("categoryForm"));
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(Spacing::s6, Spacing::s6, Spacing::s6, Spacing::s6);
    column->setSpacing(Spacing::s6);
    column->addWidget(nameField(controller, form));
    // A category's stored picture cannot be dropped through the backend, so the form does not offer it.
    auto *image = CustomImagePicker::boundTo(controller, trKey(QStringLiteral("categoryImage")),
                                             /*single=*/true, form, /*canRemoveStored=*/false);
    image->setObjectName(QStringLiteral("categoryImagePicker"));
    column->addWidget(image);
    column->addStretch();
    return form;
}

AddCategoryDesktop::AddCategoryDesktop(CategoriesController *controller, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("addCategoryDesktop"));
    QPointer<CategoriesController> c = controller;
    CommonPageHeader::Options header{
        .title = formTitle(controller),
        .onSave = AddCategoriesScreen::saving(controller),
        .saveLabel = trKey(controller->isEditMode() ? QStringLiteral("update") : QStringLiteral("save")),
        .showSave = true};
    if (controller->isEditMode())
        header.onDelete = [c] {
            // The selection is checked again at the click, because the form may have been reset
            // since this header was built.
            if (c && c->selectedCategory.value())
                CategoryVisuals::askToDelete(c, *c->selectedCategory.value());
        };
    QWidget *form = AddCategoriesScreen::formFields(controller);
    // QWIDGETSIZE_MAX is Qt's value for no maximum, so the form is capped at 800 only where
    // isDesktop() holds.
    form->setMaximumWidth(Helpers::isDesktop() ? 800 : QWIDGETSIZE_MAX);
    FormPageFrame::buildDesktop(this, std::move(header), form);
}

AddCategoryMobile::AddCategoryMobile(CategoriesController *controller, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("addCategoryMobile"));
    FormPageFrame::buildMobile(
        this, {.title = formTitle(controller), .onSave = AddCategoriesScreen::saving(controller)},
        AddCategoriesScreen::formFields(controller));
}
