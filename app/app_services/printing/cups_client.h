#pragma once
// The CUPS client library's calls the spooler uses (Linux only), loaded on the first print: it brings the
// TLS, Kerberos and service discovery libraries along, which would otherwise load before the first page is
// painted. Tests lay a table over the loaded one to make a call fail.

#include <cups/cups.h>
#include <string>

struct CupsClient {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsCreateJob) createJob = nullptr;
    decltype(&cupsStartDocument) startDocument = nullptr;
    decltype(&cupsWriteRequestData) writeRequestData = nullptr;
    decltype(&cupsFinishDocument) finishDocument = nullptr;
    decltype(&cupsCancelJob2) cancelJob = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;

    bool complete() const
    {
        return getNamedDest && freeDests && createJob && startDocument && writeRequestData &&
               finishDocument && cancelJob && lastErrorString;
    }
};

// The loaded library's calls, or null when it cannot be loaded (logged once).
const CupsClient *loadedCupsClient();

namespace raw_spooler
{

// One RAW job through `cups`. A job whose document could not be sent whole is cancelled, so a cut-off
// receipt never prints.
bool writeRaw(const CupsClient &cups, const std::string &printerName, const std::string &bytes,
              const std::string &documentName);

} // namespace raw_spooler
