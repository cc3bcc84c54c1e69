#include "features/admin/categories/view/add_categories_screen.h"

#include "core/common/widgets/app_text_field.h"
#include "core/common/widgets/plain_scroll_area.h"
#include "core/helpers/helpers.h"
#include "core/theme/app_theme.h"
#include "core/widgets/admin_header_widget.h"
#include "core/widgets/app_scaffold.h"
#include "core/widgets/common_page_header.h"
#include "core/widgets/sub_screen_app_bar.h"
#include "features/admin/categories/controller/categories_controller.h"
#include "features/admin/categories/widgets/category_image_field.h"
#include "features/admin/categories/widgets/category_visuals.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QLineEdit>
#include <QPropertyNotifier>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

const QString kResetTimerName = QStringLiteral("categoryFormReset");
// Form pages alive: a page left while another one is already open leaves the form to that one.
int liveForms = 0;

// Drops every character but ASCII letters, digits and spaces, keeping the caret after what stays before it.
TextInputFormatter lettersDigitsAndSpaces()
{
    return [](const TextEditingValue &, const TextEditingValue &value) {
        const auto allowed = [](QChar ch) {
            return ch == QLatin1Char(' ') || (ch.unicode() < 128 && ch.isLetterOrNumber());
        };
        TextEditingValue kept;
        for (qsizetype i = 0; i < value.text.size(); ++i) {
            if (!allowed(value.text.at(i)))
                continue;
            kept.text.append(value.text.at(i));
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
    return trKey(controller->isEditMode() ? QStringLiteral("updateCategory")
                                          : QStringLiteral("addCategories"));
}

} // namespace

AddCategoriesScreen::AddCategoriesScreen(QWidget *parent)
    : QWidget(parent),
      _controller(Get::findOrPut<CategoriesController>([] { return new CategoriesController; }))
{
    setObjectName(QStringLiteral("addCategoriesScreen"));
    ++liveForms;
    delete _controller->findChild<QTimer *>(kResetTimerName, Qt::FindDirectChildrenOnly);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (Helpers::isMobile())
        column->addWidget(new AddCategoryMobile(_controller, this));
    else
        column->addWidget(new AddCategoryDesktop(_controller, this));
    connect(_controller, &CategoriesController::formDone, this, [this] {
        if (Navigator::instance().currentPage() == this)
            Navigator::instance().back();
    });
}

AddCategoriesScreen::~AddCategoriesScreen()
{
    if (--liveForms > 0 || !_controller)
        return;
    auto *timer = new QTimer(_controller);
    timer->setObjectName(kResetTimerName);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, _controller.data(), [controller = _controller.data(), timer] {
        controller->resetController();
        timer->deleteLater();
    });
    timer->start(kResetDelayMs);
}

void AddCategoriesScreen::save(CategoriesController *controller)
{
    if (!controller || !controller->validateCategoryForm())
        return;
    GuardedZone::spawn(controller->isEditMode() ? controller->updateCategory()
                                                : controller->createCategory());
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
                                            if (!c->nameError.value().isEmpty())
                                                c->clearErrors();
                                        },
                                    .onEditingComplete = [c] { save(c); }},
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
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(24);
    column->addWidget(nameField(controller, form));
    column->addWidget(new CategoryImageField(controller, form));
    column->addStretch();
    return form;
}

AddCategoryDesktop::AddCategoryDesktop(CategoriesController *controller, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("addCategoryDesktop"));
    QPointer<CategoriesController> c = controller;
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (Helpers::isDesktop())
        column->addWidget(new AdminHeaderWidget(page));
    CommonPageHeader::Options header{
        .title = formTitle(controller),
        .onSave = [c] { AddCategoriesScreen::save(c); },
        .saveLabel = trKey(controller->isEditMode() ? QStringLiteral("update") : QStringLiteral("save")),
        .showSave = true};
    if (controller->isEditMode())
        header.onDelete = [c] {
            if (c && c->selectedCategory.value())
                CategoryVisuals::askToDelete(c, *c->selectedCategory.value());
        };
    column->addWidget(new CommonPageHeader(header, page));
    QWidget *form = AddCategoriesScreen::formFields(controller);
    form->setMaximumWidth(Helpers::isDesktop() ? 800 : QWIDGETSIZE_MAX);
    column->addWidget(plainScrollArea(form), 1);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new AppScaffold(
        page, AppScaffold::Options{.backgroundColour = AppTheme::white, .isShowAppBar = false}, this));
}

AddCategoryMobile::AddCategoryMobile(CategoriesController *controller, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("addCategoryMobile"));
    QPointer<CategoriesController> c = controller;
    auto *bar = new SubScreenAppBar({.title = formTitle(controller),
                                     .onSave = [c] { AddCategoriesScreen::save(c); },
                                     .backgroundColour = AppTheme::appBarBackground});
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new AppScaffold(plainScrollArea(AddCategoriesScreen::formFields(controller)),
                                     AppScaffold::Options{.appBar = bar, .backgroundColour = AppTheme::white},
                                     this));
}
