#pragma once
// What every menu page does when it is built: finds the menu controller (registering one permanently when
// none is), and on the first build since screenInitialized was cleared, starts afresh after the current
// frame: filters reset, the "Category" section chosen, categories and page 1 loaded.

#include <QPropertyNotifier>

class AppMenuController;
class QLineEdit;
class QWidget;

AppMenuController *menuControllerForPage();

// The buttons both layouts carry: "Categories" (the icon alone when `withText` is false) opens the category
// list and chooses the categories section; "Add Menu" opens the empty item form.
QWidget *menuCategoriesButton(bool withText);
QWidget *addMenuButton(AppMenuController *controller);

// Keeps a search field and the controller in step: typing searches, and a reset of the filters empties the
// field. The binding lasts as long as the returned notifier.
[[nodiscard]] QPropertyNotifier bindMenuSearch(AppMenuController *controller, QLineEdit *field);
