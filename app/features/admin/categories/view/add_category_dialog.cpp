/*
 * Shows a small card that asks for a category name and hands the created category to the coroutine
 * that opened it. Text and errors pass through the same controller properties as on the form page.
 * save() only starts the request; the outcome arrives as a controller signal, formDone or
 * createAnsweredWithoutCategory. The close and cancel buttons and both signals end in closeWith,
 * whose value becomes the result that showAddCategoryDialog awaits.
 */
#include "features/admin/categories/view/add_category_dialog.h"

#include "features/admin/categories/controller/categories_controller.h"
#include "gui/kit/app_text_field.h"
#include "gui/kit/glyph_button.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

constexpr int kCloseIconSize = 20;

// The button is created without a parent; adding it to the dialog's layout gives it one, and with
// it an owner.
QPushButton *formButton(const QString &name, const QString &text, const QColor &colour)
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    button->setAccessibleName(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(40);
    StyleRole::set(button, Style::Role::solid);
    StyleRole::setTone(button, StyleRole::toneOf(colour));
    return button;
}

// An empty result stands for "nothing created"; a filled one must hold a Category, since the
// waiting coroutine tests for that type.
void closeWith(QWidget *content, const QVariant &result)
{
    Navigator::instance().closeDialog(result, content);
}

} // namespace

AddCategoryDialog::AddCategoryDialog(CategoriesController *controller, QWidget *parent)
    : QWidget(parent), _controller(controller)
{
    setObjectName(QStringLiteral("addCategoryDialog"));
    // A plain QWidget subclass does not paint a style sheet background unless this attribute is
    // set.
    setAttribute(Qt::WA_StyledBackground);
    setFixedWidth(kCardWidth);
    StyleRole::set(this, Style::Role::modal);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s5, Spacing::s4, Spacing::s5, Spacing::s5);
    column->setSpacing(Spacing::s4);

    auto *header = new QHBoxLayout;
    auto *title = new QLabel(QStringLiteral("Add New Category"));
    title->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    header->addWidget(title, 1);
    auto *close = new GlyphButton(AppIcon::close, kCloseIconSize);
    close->setObjectName(QStringLiteral("addCategoryClose"));
    close->setAccessibleName(trKey(QStringLiteral("close")));
    close->setToolTip(close->accessibleName());
    StyleRole::set(close, Style::Role::icon);
    close->setColour(AppTheme::errorRed);
    connect(close, &QToolButton::clicked, this, [this] { closeWith(this, {}); });
    header->addWidget(close);
    column->addLayout(header);

    const QString label = trKey(QStringLiteral("categoryName"));
    _name = new AppTextField({.label = label,
                              .hint = label,
                              .autofocus = true,
                              .initialText = controller->nameText.value(),
                              .onChanged = [this](const QString &text) {
                                  if (!_controller)
                                      return;
                                  _controller->nameText = text;
                                  if (!_controller->nameError.value().isEmpty())
                                      _controller->clearErrors();
                              }});
    _name->setObjectName(QStringLiteral("addCategoryName"));
    _name->lineEdit()->setObjectName(QStringLiteral("addCategoryNameEdit"));
    _name->lineEdit()->setAccessibleName(label);
    column->addWidget(_name);
    // The handle is a member, so it is destroyed before QWidget's destructor deletes the child
    // widgets. The notifier therefore cannot reach _name after the field is gone.
    _errorWatch = controller->nameError.addNotifier([this] {
        if (_controller)
            _name->setErrorText(_controller->nameError.value(), !_controller->nameError.value().isEmpty());
    });

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(Spacing::s3);
    QPushButton *saveButton =
        formButton(QStringLiteral("addCategorySave"), trKey(QStringLiteral("save")), AppTheme::primary);
    connect(saveButton, &QPushButton::clicked, this, &AddCategoryDialog::save);
    buttons->addWidget(saveButton, 1);
    QPushButton *cancel =
        formButton(QStringLiteral("addCategoryCancel"), trKey(QStringLiteral("cancel")), AppTheme::black);
    connect(cancel, &QPushButton::clicked, this, [this] { closeWith(this, {}); });
    buttons->addWidget(cancel, 1);
    column->addLayout(buttons);

    // A successful create closes the dialog with the created category.
    connect(controller, &CategoriesController::formDone, this, [this] {
        // lastCreated() returns a reference into the controller, so the category is copied before
        // the dialog closes. Without a controller or a category the result is an empty QVariant.
        const std::optional<Category> created = _controller ? _controller->lastCreated() : std::nullopt;
        closeWith(this, created ? QVariant::fromValue(*created) : QVariant());
    });
    // An answer without the category leaves nothing to select: the user is told and the dialog closes.
    connect(controller, &CategoriesController::createAnsweredWithoutCategory, this, [this] {
        UserFeedback::instance().showMessage(trKey(QStringLiteral("someThingWentWrong")));
        closeWith(this, {});
    });
}

void AddCategoryDialog::save()
{
    // A name that fails validation sends nothing and leaves the dialog open, with the message
    // arriving through _errorWatch.
    if (!_controller || !_controller->validateCategoryForm())
        return;
    // A click handler cannot await, so the task is spawned. If it ends without either signal, the
    // dialog stays open and the name can be sent again.
    GuardedZone::spawn(_controller->createCategory());
}

QCoro::Task<std::optional<Category>> showAddCategoryDialog()
{
    auto *controller = Get::findOrPut<CategoriesController>([] { return new CategoriesController; });
    // Must come before the dialog is built: its name field copies nameText once as its initial
    // text, so a later reset would leave the old name on show.
    controller->resetController();
    DialogOptions options;
    options.dismissible = false;
    // Suspends here until the dialog is closed; the controller's create runs meanwhile.
    const QVariant result = co_await Navigator::instance().dialog(new AddCategoryDialog(controller), options);
    // An empty QVariant converts to nothing, so closing or cancelling gives nullopt here.
    if (!result.canConvert<Category>())
        co_return std::nullopt;
    co_return result.value<Category>();
}
