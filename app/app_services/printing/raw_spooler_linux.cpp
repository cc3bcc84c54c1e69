/*
 * Prints through CUPS, whose library is loaded at run time rather than linked. The first call that
 * needs it fills a table of function pointers that later calls share; without a complete table
 * both public functions answer false. A job runs in a fixed order: create the job, start its one
 * document, write the data, finish the document.
 */
#include "app_services/printing/cups_client.h"
#include "app_services/printing/raw_spooler.h"

#include "platform/dev_log.h"
#include "platform/library_function.h"

#include <QLibrary>
#include <optional>

namespace
{

// Reads the CUPS error text at the moment of the call, so it has to run before any further CUPS
// request replaces that text.
void logRefusal(const CupsClient &cups, const std::string &printerName, const char *step)
{
    devLog(QStringLiteral("⚠️ CUPS %1 failed for %2: %3")
               .arg(QLatin1String(step), QString::fromStdString(printerName),
                    QString::fromUtf8(cups.lastErrorString())));
}

} // namespace

// The static is initialised once, even when several threads arrive together. A failed load is
// remembered too, so it is logged once and not tried again until the program restarts. The
// returned pointer refers to the static and needs no release.
const CupsClient *loadedCupsClient()
{
    static const std::optional<CupsClient> loaded = []() -> std::optional<CupsClient> {
        // Destroying a QLibrary does not unload the library, so the resolved pointers stay valid
        // after this local object is gone.
        QLibrary library(QStringLiteral("cups"), 2);
        CupsClient api;
        if (library.load()) {
            resolveLibraryFunction(library, api.getNamedDest, "cupsGetNamedDest");
            resolveLibraryFunction(library, api.freeDests, "cupsFreeDests");
            resolveLibraryFunction(library, api.createJob, "cupsCreateJob");
            resolveLibraryFunction(library, api.startDocument, "cupsStartDocument");
            resolveLibraryFunction(library, api.writeRequestData, "cupsWriteRequestData");
            resolveLibraryFunction(library, api.finishDocument, "cupsFinishDocument");
            resolveLibraryFunction(library, api.cancelJob, "cupsCancelJob2");
            resolveLibraryFunction(library, api.lastErrorString, "cupsLastErrorString");
        }
        if (api.complete())
            return api;
        devLog(QStringLiteral("⚠️ The CUPS library could not be loaded: ") + library.errorString());
        return std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

namespace raw_spooler
{

bool printerExists(const std::string &printerName)
{
    const CupsClient *cups = loadedCupsClient();
    if (printerName.empty() || !cups)
        return false;
    cups_dest_t *dest = cups->getNamedDest(CUPS_HTTP_DEFAULT, printerName.c_str(), nullptr);
    // A destination that was found belongs to the caller and must be freed. The count is 0 for a
    // null result, so nothing is released then.
    cups->freeDests(dest ? 1 : 0, dest);
    return dest != nullptr;
}

// Works on the table it is given; the public overload below supplies the loaded one.
bool writeRaw(const CupsClient &cups, const std::string &printerName, const std::string &bytes,
              const std::string &documentName)
{
    const int job = cups.createJob(CUPS_HTTP_DEFAULT, printerName.c_str(), documentName.c_str(), 0, nullptr);
    // CUPS reports failure as job id 0. No job exists yet, so there is nothing to cancel.
    if (job == 0) {
        logRefusal(cups, printerName, "job creation");
        return false;
    }
    const auto cancel = [&](const char *step) {
        // Logged before the cancel request, which would overwrite the last CUPS error. The lambda
        // returns false so that each failing step can return its result directly.
        logRefusal(cups, printerName, step);
        cups.cancelJob(CUPS_HTTP_DEFAULT, printerName.c_str(), job, 0);
        return false;
    };
    // HTTP_STATUS_CONTINUE means the server is ready for the data. The final argument 1 marks this
    // as the job's last document, so the job need not wait for more.
    if (cups.startDocument(CUPS_HTTP_DEFAULT, printerName.c_str(), job, documentName.c_str(), CUPS_FORMAT_RAW,
                           1) != HTTP_STATUS_CONTINUE)
        return cancel("document start");
    // Finishing a document cut short would print it; the job is cancelled instead.
    if (cups.writeRequestData(CUPS_HTTP_DEFAULT, bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE)
        return cancel("write");
    // The data has been handed over in full by now; a refusal here is logged and reported as
    // false, without a cancel request.
    if (cups.finishDocument(CUPS_HTTP_DEFAULT, printerName.c_str()) != IPP_STATUS_OK) {
        logRefusal(cups, printerName, "document end");
        return false;
    }
    return true;
}

bool writeRaw(const std::string &printerName, const std::string &bytes, const std::string &documentName)
{
    const CupsClient *cups = loadedCupsClient();
    // The null check comes first, so the table is dereferenced only when the library was loaded.
    return cups && writeRaw(*cups, printerName, bytes, documentName);
}

} // namespace raw_spooler
