/*
 * Supplies the search fields, the add button and the switching body of the category list. Both
 * search fields pass changes to the controller's onSearch. CategoriesBody listens to the
 * controller's categoryList and isPageLoading, fills the list through the callback its creator
 * supplies, and then chooses which page to show. It needs to know nothing about how the list draws
 * its categories.
 */
#include "features/admin/categories/view/categories_page_parts.h"

#include "features/admin/categories/controller/categories_controller.h"
#include "gen/assets.h"
#include "gui/kit/action_button_widget.h"
#include "gui/kit/app_text_field.h"
#include "gui/kit/circular_progress.h"
#include "gui/kit/compact_text_field.h"
#include "gui/kit/empty_state_widget.h"
#include "gui/theme/app_theme.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace CategoriesPageParts
{

AppTextField *searchField(CategoriesController *controller, QWidget *parent)
{
    QPointer<CategoriesController> c = controller;
    const QString hint = trKey(QStringLiteral("categoryTextfield"));
    // Starts with the controller's stored query, so a field built anew still shows the text that
    // was searched for.
    auto *field = new AppTextField({.hint = hint,
                                    .prefixIcon = AppIcon::search,
                                    .initialText = controller->searchQuery.value(),
                                    .onChanged =
                                        [c](const QString &text) {
                                            if (c)
                                                c->onSearch(text);
                                        }},
                                   parent);
    field->setObjectName(QStringLiteral("categoriesSearch"));
    field->lineEdit()->setAccessibleName(hint);
    return field;
}

CompactTextField *compactSearchField(CategoriesController *controller, QWidget *parent)
{
    QPointer<CategoriesController> c = controller;
    auto *field = new CompactTextField({.hintText = trKey(QStringLiteral("categoryTextfield")),
                                        .prefixIcon = CompactTextField::searchIcon(),
                                        .height = kCompactSearchHeight,
                                        .onChanged =
                                            [c](const QString &text) {
                                                if (c)
                                                    c->onSearch(text);
                                            }},
                                       parent);
    field->setObjectName(QStringLiteral("categoriesSearch"));
    // This field gets the stored query after construction, where the wide layout's field takes it
    // as initialText.
    field->setText(controller->searchQuery.value());
    return field;
}

QWidget *addButton(CategoriesController *controller, QWidget *parent)
{
    QPointer<CategoriesController> c = controller;
    const QString text = trKey(QStringLiteral("addCategories"));
    auto *button = new ActionButtonWidget({.onTap =
                                               [c] {
                                                   if (!c)
                                                       return;
                                                   // The reset has to come before the navigation: the
                                                   // form reads the edit mode and the name while it is
                                                   // being built, so a category left selected would
                                                   // open it for editing.
                                                   c->resetController();
                                                   Navigator::instance().to(PageRoutes::addCategories);
                                               },
                                           .text = text,
                                           .icon = AppIcon::add,
                                           .showIcon = true},
                                          parent);
    button->setObjectName(QStringLiteral("addCategoriesButton"));
    button->setAccessibleName(text);
    return button;
}

} // namespace CategoriesPageParts

CategoriesBody::CategoriesBody(CategoriesController *controller, Options options, QWidget *parent)
    : QStackedWidget(parent), _controller(controller), _options(std::move(options))
{
    setObjectName(QStringLiteral("categoriesBody"));
    auto *progress = new QWidget;
    auto *centre = new QVBoxLayout(progress);
    centre->addWidget(new CircularProgress(AppTheme::primary, 36, 3, progress), 0, Qt::AlignCenter);
    // The three pages must be added in the order of the Page enum, because update() and page()
    // cast between Page and the stack index. Page::list is 1, so the list has to be the second
    // widget.
    addWidget(progress);
    // Adding the list makes the stack its parent, so it is deleted together with this body.
    addWidget(_options.list);
    addWidget(new EmptyStateWidget({.imagePath = Assets::icons::emptyState.resourcePath(),
                                    .title = trKey(QStringLiteral("noCategoriesFound")),
                                    .subtitle = trKey(QStringLiteral("createFirstCategory"))}));
    _loadingWatch = controller->isPageLoading.addNotifier([this] { update(); });
    _listWatch = controller->categoryList.addNotifier([this] {
        // The list is filled before the page is chosen, so it already holds the new categories
        // when it comes to the front.
        _options.show(_controller->categoryList.value());
        update();
    });
    // Notifiers run only on later changes, so the state the controller already has is applied once
    // by hand.
    _options.show(controller->categoryList.value());
    update();
}

// Hides QWidget::update() inside this class: an unqualified call here picks the page and does not
// ask for a repaint.
void CategoriesBody::update()
{
    const bool empty = _controller->categoryList.value().isEmpty();
    // While loading with 12 categories, progressOnlyWhenEmpty keeps the list in front, and without
    // it the spinner replaces the list. With no categories both settings show the spinner, so the
    // empty state waits until loading is over.
    if (_controller->isPageLoading.value() && (empty || !_options.progressOnlyWhenEmpty))
        setCurrentIndex(int(Page::progress));
    else
        setCurrentIndex(int(empty ? Page::empty : Page::list));
}
