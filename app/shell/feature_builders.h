#pragma once
// What one feature builds or registers for another, installed by the composition root so that no feature
// names another: the admin feature controllers of an admin sign-in, the staff shell's module controllers,
// its tab pages and its profile reload, the settings page's panels of other areas, the admin home's sales
// cards, the invoice pages' requests of the order board and the menu form's quick add-category dialog.

// Installs every builder; before the root binding makes the sign-in controller (tests: at start).
void installFeatureBuilders();
