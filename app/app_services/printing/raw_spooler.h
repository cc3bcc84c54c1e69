#pragma once
// The operating system's print spooler, reached without Qt: the Windows spooler (winspool) on Windows,
// CUPS on Linux. Names are UTF-8. Both calls block until the spooler answers, so callers run them off the
// UI thread.

#include <string>

namespace raw_spooler
{

// True when the spooler knows a printer (a queue) of that name.
bool printerExists(const std::string &printerName);
// Sends `bytes` unchanged (RAW) as one job named `documentName`; true only when every byte was accepted.
bool writeRaw(const std::string &printerName, const std::string &bytes, const std::string &documentName);

} // namespace raw_spooler
