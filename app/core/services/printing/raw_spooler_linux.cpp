/*
 * Checks CUPS for a printer and sends it raw bytes as a one-document job. writeRaw creates the
 * job, starts the document, writes and finishes it in that order; success needs both of the last
 * two steps.
 */
#include "core/services/printing/raw_spooler.h"

#include <cups/cups.h>

namespace raw_spooler
{

bool printerExists(const std::string &printerName)
{
    if (printerName.empty())
        return false;
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printerName.c_str(), nullptr);
    cupsFreeDests(dest ? 1 : 0, dest);
    return dest != nullptr;
}

bool writeRaw(const std::string &printerName, const std::string &bytes, const std::string &documentName)
{
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, printerName.c_str(), documentName.c_str(), 0, nullptr);
    if (job == 0)
        return false;
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, printerName.c_str(), job, documentName.c_str(), CUPS_FORMAT_RAW,
                          1) != HTTP_STATUS_CONTINUE) {
        // The job already exists here, so it is cancelled rather than left without a document.
        cupsCancelJob2(CUPS_HTTP_DEFAULT, printerName.c_str(), job, 0);
        return false;
    }
    const bool written =
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.data(), bytes.size()) == HTTP_STATUS_CONTINUE;
    const bool finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, printerName.c_str()) == IPP_STATUS_OK;
    return written && finished;
}

} // namespace raw_spooler
