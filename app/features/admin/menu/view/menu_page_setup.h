#pragma once
// What every menu page does when it is built: finds the menu controller (registering one permanently when
// none is), and on the first build since screenInitialized was cleared, starts afresh after the current
// frame: filters reset, the "Category" section chosen, categories and page 1 loaded.

class AppMenuController;

AppMenuController *menuControllerForPage();

// The buttons both layouts carry: open the category list (choosing the categories section) and open the
// empty item form.
void openMenuCategories();
void openAddMenu();
