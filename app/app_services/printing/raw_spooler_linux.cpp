#include "app_services/printing/raw_spooler.h"

#include "platform/dev_log.h"

#include <QLibrary>
#include <cups/cups.h>
#include <optional>

namespace
{

// The CUPS client library is loaded on the first print, not with the program: it brings the TLS, Kerberos and
// service discovery libraries along, which would otherwise load before the first page is painted.
struct Cups {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsCreateJob) createJob = nullptr;
    decltype(&cupsStartDocument) startDocument = nullptr;
    decltype(&cupsWriteRequestData) writeRequestData = nullptr;
    decltype(&cupsFinishDocument) finishDocument = nullptr;
    decltype(&cupsCancelJob2) cancelJob = nullptr;

    bool complete() const
    {
        return getNamedDest && freeDests && createJob && startDocument && writeRequestData &&
               finishDocument && cancelJob;
    }
};

template <class F> void bind(QLibrary &library, F &function, const char *name)
{
    function = reinterpret_cast<F>(library.resolve(name));
}

// The library's functions, or null when it cannot be loaded (logged once).
const Cups *cups()
{
    static const std::optional<Cups> loaded = []() -> std::optional<Cups> {
        QLibrary library(QStringLiteral("cups"), 2);
        Cups api;
        if (library.load()) {
            bind(library, api.getNamedDest, "cupsGetNamedDest");
            bind(library, api.freeDests, "cupsFreeDests");
            bind(library, api.createJob, "cupsCreateJob");
            bind(library, api.startDocument, "cupsStartDocument");
            bind(library, api.writeRequestData, "cupsWriteRequestData");
            bind(library, api.finishDocument, "cupsFinishDocument");
            bind(library, api.cancelJob, "cupsCancelJob2");
        }
        if (api.complete())
            return api;
        devLog(QStringLiteral("⚠️ The CUPS library could not be loaded: ") + library.errorString());
        return std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

} // namespace

namespace raw_spooler
{

bool printerExists(const std::string &printerName)
{
    const Cups *api = cups();
    if (printerName.empty() || !api)
        return false;
    cups_dest_t *dest = api->getNamedDest(CUPS_HTTP_DEFAULT, printerName.c_str(), nullptr);
    api->freeDests(dest ? 1 : 0, dest);
    return dest != nullptr;
}

bool writeRaw(const std::string &printerName, const std::string &bytes, const std::string &documentName)
{
    const Cups *api = cups();
    if (!api)
        return false;
    const int job = api->createJob(CUPS_HTTP_DEFAULT, printerName.c_str(), documentName.c_str(), 0, nullptr);
    if (job == 0)
        return false;
    if (api->startDocument(CUPS_HTTP_DEFAULT, printerName.c_str(), job, documentName.c_str(), CUPS_FORMAT_RAW,
                           1) != HTTP_STATUS_CONTINUE) {
        api->cancelJob(CUPS_HTTP_DEFAULT, printerName.c_str(), job, 0);
        return false;
    }
    const bool written =
        api->writeRequestData(CUPS_HTTP_DEFAULT, bytes.data(), bytes.size()) == HTTP_STATUS_CONTINUE;
    const bool finished = api->finishDocument(CUPS_HTTP_DEFAULT, printerName.c_str()) == IPP_STATUS_OK;
    return written && finished;
}

} // namespace raw_spooler
