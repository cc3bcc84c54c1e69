/*
 * Finds a GST number for an invoice by asking one place after another and stopping at the first
 * that has one. The sources installed by setSources are shared by the whole program, and resolve
 * reads them at each call. An unset source is skipped, so the lookup also works before anything is
 * installed.
 */
#include "app_services/pdf/invoice_gst_number.h"

#include "platform/dev_log.h"
#include "services/local_db_service/local_database_service.h"

namespace
{

InvoiceGstNumber::Sources &installedSources()
{
    // Created on first use, so setSources can be called at any time, even during start-up.
    static InvoiceGstNumber::Sources sources;
    return sources;
}

bool isBlank(const std::optional<QString> &number)
{
    return !number || number->trimmed().isEmpty();
}

// The type checks come before `get`, which would throw on a number or null stored under the key.
std::optional<QString> textAt(const Json &object, const char *key)
{
    if (!object.is_object())
        return std::nullopt;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

// The cached payment settings record: its "settings" map's "gstNumber", or else its own "gstNumber".
QCoro::Task<std::optional<QString>> cachedGstNumber()
{
    try {
        const std::optional<Json> cached = co_await LocalDatabaseService::instance().getPaymentSettings();
        if (!cached)
            co_return std::nullopt;
        const std::optional<QString> nested =
            cached->contains("settings") ? textAt(cached->at("settings"), "gstNumber") : std::nullopt;
        co_return nested ? nested : textAt(*cached, "gstNumber");
    } catch (...) {
        // An unreadable record counts as no number, so a failed cache read does not stop the
        // invoice.
        devLog(QStringLiteral("⚠️ cached payment settings unreadable for the invoice GST number"));
        co_return std::nullopt;
    }
}

} // namespace

void InvoiceGstNumber::setSources(Sources sources)
{
    installedSources() = std::move(sources);
}

QCoro::Task<std::optional<QString>> InvoiceGstNumber::resolve(std::optional<QString> known)
{
    if (!isBlank(known))
        co_return known;
    // The copy lives in the coroutine's own frame, so a setSources call during the wait below
    // cannot destroy the function that is still running.
    const Sources sources = installedSources();
    if (sources.reloadedPaymentSettings) {
        std::optional<QString> reloaded = co_await sources.reloadedPaymentSettings();
        if (!isBlank(reloaded))
            co_return reloaded;
    }
    if (sources.profileField) {
        if (const std::optional<QString> field = sources.profileField(); !isBlank(field))
            co_return field->trimmed();
    }
    co_return co_await cachedGstNumber();
}
