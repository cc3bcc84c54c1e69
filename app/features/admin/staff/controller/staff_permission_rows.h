#pragma once
// The seven module permissions of a staff account in the order of the staff form, with the texts of the
// form's check rows (a row's second line is the translation of its key followed by "Detail") and the badge
// the staff list shows for the four modules that have one.

#include "core/models/response_model/auth/login_response.h"
#include "gui/theme/style_vocabulary.h"

#include <QList>
#include <QString>

struct StaffPermissionRow {
    bool UserPermissions::*flag;
    QString key;                               // the permission's JSON key, also the name of its controls
    QString label;                             // the row's title where the translation table has no key
    QString badge;                             // the list's badge, empty for a permission without one
    Style::Tone badgeTone = Style::Tone::none; // the theme tone the badge is tinted in
    QString titleKey;                          // the title's translation key where it is not the JSON key

    QString titleTranslationKey() const { return titleKey.isEmpty() ? key : titleKey; }
};

// Manage Orders, Edit Orders, Print Invoice, WhatsApp Invoice, Manage Tables, Manage Menu, POS & Manual
// Billing.
const QList<StaffPermissionRow> &staffPermissionRows();

// The badges of the permissions that are on, in the order Orders, Tables, Menu, POS Billing.
QList<const StaffPermissionRow *> grantedBadges(const UserPermissions &permissions);
