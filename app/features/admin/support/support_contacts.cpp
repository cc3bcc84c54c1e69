/*
 * Opens the telephone, WhatsApp and e-mail contacts of the support page. Each action works on its
 * own copy of the contacts, builds its link or number, awaits the launch and shows a translated
 * error in the snackbar when the result is false. Calls and mails share one link opener, while
 * WhatsApp goes through its own helper.
 */
#include "features/admin/support/support_contacts.h"

#include "build_config.h"
#include "gui/helpers/whatsapp_helper.h"
#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "platform/url_launcher.h"

namespace
{

// Compares with the ASCII digits, so digits of other scripts are dropped too. "+91 (22) 55-01"
// gives "+91225501" with keepPlus and "91225501" without it; a text with no digits gives an empty
// string.
QString keptCharacters(const QString &text, bool keepPlus)
{
    QString kept;
    for (QChar c : text)
        if ((c >= u'0' && c <= u'9') || (keepPlus && c == u'+'))
            kept += c;
    return kept;
}

void showSupportError(const QString &messageKey)
{
    Navigator::instance().showSnackbar(trKey(QStringLiteral("error")) + u'\n' + trKey(messageKey), 3,
                                       SnackPosition::Bottom);
}

// Opens the link when some application takes it; false otherwise.
QCoro::Task<bool> openLink(QUrl link)
{
    // Without a registered launcher the result is false, so the caller shows the same error as for
    // a refused link.
    auto *launcher = Get::maybeFind<UrlLauncher>();
    if (!launcher)
        co_return false;
    try {
        if (co_await launcher->canLaunchUrl(link))
            co_return co_await launcher->launchUrl(link);
    } catch (...) {
        // An exception ends here as a log line and falls through to false, which leaves the
        // callers a single failure case.
        devLog(QStringLiteral("⚠️ Support link failed: ") + exceptionText(std::current_exception()));
    }
    co_return false;
}

} // namespace

SupportContacts SupportContacts::configured()
{
    return {QString::fromUtf8(BuildConfig::supportPhone), QString::fromUtf8(BuildConfig::supportWhatsapp),
            QString::fromUtf8(BuildConfig::supportEmail)};
}

namespace SupportLinks
{

QUrl phoneLink(const QString &phone)
{
    return QUrl(QStringLiteral("tel:") + keptCharacters(phone, true));
}

// Encoding subject and body keeps their own "&" from starting a new field: "A & B" becomes
// "A%20%26%20B".
QUrl mailLink(const QString &email, const QString &subject, const QString &body)
{
    // The "@" of the address stays as it is; everything else that is no plain character is encoded.
    const QByteArray link = "mailto:" + QUrl::toPercentEncoding(email, "@") +
                            "?subject=" + QUrl::toPercentEncoding(subject) +
                            "&body=" + QUrl::toPercentEncoding(body);
    // The bytes are encoded already, so they are parsed as they are; StrictMode gives an invalid
    // URL instead of repairing a malformed one.
    return QUrl::fromEncoded(link, QUrl::StrictMode);
}

} // namespace SupportLinks

namespace SupportActions
{

// The contacts are taken by value because the coroutine may still be waiting when the caller's
// object is gone.
QCoro::Task<void> makePhoneCall(SupportContacts contacts)
{
    if (!co_await openLink(SupportLinks::phoneLink(contacts.phone)))
        showSupportError(QStringLiteral("couldNotInitiateCall"));
}

QCoro::Task<void> openWhatsApp(SupportContacts contacts)
{
    if (!co_await WhatsAppHelper::launchWhatsApp(keptCharacters(contacts.whatsapp, false)))
        showSupportError(QStringLiteral("couldNotOpenWhatsApp"));
}

QCoro::Task<void> sendEmail(SupportContacts contacts)
{
    const QUrl link = SupportLinks::mailLink(contacts.email, trKey(QStringLiteral("emailSubject")),
                                             trKey(QStringLiteral("emailBody")));
    if (!co_await openLink(link))
        showSupportError(QStringLiteral("couldNotOpenEmail"));
}

} // namespace SupportActions
