#pragma once
// The semantic tokens the application style sheet and palette are built from: colours named by their use
// (on the scale of palette.h), radii, spacing and text sizes.
// `standard()` reads them from AppTheme; a test changes one to see every rule that uses it follow.

#include <QColor>
#include <QString>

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
    // The label of a bottom bar's tab not chosen.
    QColor navText;
    QColor onDrawer;
    QColor scrollHandle;
    QColor tableHeader;
    // The backgrounds of the admin home's pages and of the guest's message cards.
    QColor dashboard;
    QColor customerCard;

    // The second colour of the brand's look, and the blue of information.
    QColor accent;
    QColor info;
    // The deep end of the brand's gradient on a guest's banner.
    QColor primaryDeep;
    // The panel of a cancelled order or a rejected payment: fill, outline and text.
    QColor dangerPanel;
    QColor dangerPanelEdge;
    QColor dangerPanelText;
    // The two ends of the shared payment picture's total pill.
    QColor totalPillStart;
    QColor totalPillEnd;
    // A band between a page's sections.
    QColor band;

    // The shades a tone of the same name draws in (style_vocabulary.h).
    struct Shades {
        QColor hint;
        QColor midGrey;
        QColor coolGrey;
        QColor slate;
        QColor alert;
        QColor amber;
        QColor amberDark;
        QColor deepOrange;
        QColor star;
        QColor warningText;
        QColor emerald;
        QColor liveGreen;
        QColor successBright;
        QColor money;
        QColor skyBlue;
        QColor selectedBlue;
        QColor indigo;
        QColor teal;
        QColor purple;
        QColor brandOrange;
        QColor coral;
        QColor black;
        QColor ink;
    } shade;

    // The medals of the first three ranks.
    struct Medals {
        QColor gold;
        QColor silver;
        QColor bronze;
    } medal;

    // The brand marks of the messaging and payment apps.
    struct BrandMarks {
        QColor whatsApp;
        QColor whatsAppBright;
        QColor googlePay;
        QColor phonePe;
        QColor paytm;
        QColor bhim;
        QColor upi;
    } brand;

    // The colours of the statuses a widget may take as its tone: an order not yet sent, an order's steps, a
    // bill's payment and a table's state.
    struct Statuses {
        QColor unsent;
        QColor pending;
        QColor preparing;
        QColor ready;
        QColor delivered;
        QColor completed;
        QColor cancelled;
        QColor paid;
        QColor unpaid;
        QColor available;
        QColor occupied;
        QColor reserved;
    } status;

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
