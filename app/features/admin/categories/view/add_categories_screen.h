#pragma once
// The category form route: adds a category, or edits the one the controller has selected. It registers a
// categories controller when none is, shows AddCategoryMobile while the window is narrower than 1024 logical
// pixels and AddCategoryDesktop from there (switching as the window is resized), goes back when the
// controller reports the form done, and clears the form 300 ms after the page has been left (cancelled when
// the form opens again before then).

#include "gui/frame/form_route_page.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <qcorotask.h>

class AppTextField;
class CategoriesController;

class AddCategoriesScreen : public FormRoutePage
{
    Q_OBJECT
public:
    explicit AddCategoriesScreen(QWidget *parent = nullptr);

    // Validates, then updates in edit mode or creates in add mode.
    static QCoro::Task<void> save(QPointer<CategoriesController> controller);
    // What Save and Enter run: `save`, once at a time.
    static std::function<void()> saving(CategoriesController *controller);
    // The name field of both forms: only letters, digits and spaces can be typed; Enter saves.
    static AppTextField *nameField(CategoriesController *controller, QWidget *parent);
    // The name field, a 24-pixel gap and the image field.
    static QWidget *formFields(CategoriesController *controller);

private:
    AddCategoriesScreen(CategoriesController *controller, QWidget *parent);
};

// The admin header on wide windows, the page header (add or edit title, Save or Update, Delete in edit
// mode, close) and the form card, at most 800 logical pixels wide.
class AddCategoryDesktop : public QWidget
{
    Q_OBJECT
public:
    explicit AddCategoryDesktop(CategoriesController *controller, QWidget *parent = nullptr);
};

// The sub-screen app bar with its back arrow, title and "Save", then the form; no delete.
class AddCategoryMobile : public QWidget
{
    Q_OBJECT
public:
    explicit AddCategoryMobile(CategoriesController *controller, QWidget *parent = nullptr);
};
