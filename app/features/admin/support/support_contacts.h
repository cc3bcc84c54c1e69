#pragma once
// The maker's support contacts (fixed at build time) and what a tap on each support card does: dial the
// telephone number, open a WhatsApp chat, or start an e-mail, each through the URL launcher. A link that
// cannot be opened shows the card's error in the snackbar.

#include <QString>
#include <QUrl>
#include <qcorotask.h>

struct SupportContacts {
    QString phone;
    QString whatsapp;
    QString email;

    // The contacts this build was configured with.
    static SupportContacts configured();
};

namespace SupportLinks
{

// "tel:" and the number's digits and "+" only.
QUrl phoneLink(const QString &phone);
// "mailto:" with the percent-encoded address, subject and body.
QUrl mailLink(const QString &email, const QString &subject, const QString &body);

} // namespace SupportLinks

namespace SupportActions
{

QCoro::Task<void> makePhoneCall(SupportContacts contacts);
QCoro::Task<void> openWhatsApp(SupportContacts contacts);
QCoro::Task<void> sendEmail(SupportContacts contacts);

} // namespace SupportActions
