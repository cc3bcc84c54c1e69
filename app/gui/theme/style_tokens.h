#pragma once
// The semantic tokens the application style sheet and palette are built from: colours named by their use
// (on the scale of palette.h), radii, spacing and text sizes.
// `standard()` reads them from AppTheme; a test changes one to see every rule that uses it follow.

#include <QColor>
#include <QList>
#include <QString>
#include <utility>

struct StyleTokens {
    // Brand and state colours.
    QColor primary;
    // Where the brand's gradient ends.
    QColor primaryEnd;
    QColor onPrimary;
    QColor danger;
    QColor success;
    QColor warning;

    // Text.
    QColor text;
    QColor secondaryText;
    QColor hintText;
    QColor mutedText;

    // Lines and surfaces.
    QColor border;
    QColor divider;
    QColor hover;
    QColor disabled;
    QColor page;
    QColor surface;
    QColor card;
    QColor dialog;
    QColor field;
    QColor fieldFocused;
    QColor appBar;
    QColor scrim;
    QColor snackbar;
    QColor drawer;
    QColor onDrawer;
    QColor scrollHandle;
    QColor tableHeader;
    // The backgrounds of the admin home's pages and of the guest's message cards.
    QColor dashboard;
    QColor customerCard;

    // The named accents a widget may take as its tone besides primary, success, warning, danger and
    // neutral (which follow the tokens above): the statuses of orders and tables, and a few accents.
    QList<std::pair<QString, QColor>> accents;

    // Radii.
    int fieldRadius = 0;
    int buttonRadius = 0;
    int chipRadius = 0;
    int cardRadius = 0;
    int dialogRadius = 0;

    // Spacing: the small, medium and large gaps inside controls.
    int spaceSmall = 0;
    int spaceMedium = 0;
    int spaceLarge = 0;

    // Text sizes in logical pixels.
    int textSmall = 0;
    int textBody = 0;
    int textTitle = 0;

    // The width of a scroll bar.
    int scrollBarWidth = 0;

    static StyleTokens standard();
};
