/*
 * Sends jobs through the wide-character winspool calls, converting the UTF-8 names first. A job
 * nests three levels, printer, document and page, and must close them in the reverse order;
 * destructors close the outer two on early returns as well.
 */
#include "app_services/printing/raw_spooler.h"

#include <memory>
#include <vector>
#include <windows.h>
#include <winspool.h>

namespace raw_spooler
{
namespace
{

std::wstring wide(const std::string &utf8)
{
    // MultiByteToWideChar treats a length of 0 as an error, so empty text is answered here.
    if (utf8.empty())
        return {};
    // The first call only counts: the 6 UTF-8 bytes of "Küche" give 5 wide characters. The
    // explicit byte count means no terminator is included; the wstring supplies its own.
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), length);
    return out;
}

// Closes the printer handle on every way out.
struct PrinterHandle {
    HANDLE handle = nullptr;
    ~PrinterHandle()
    {
        if (handle)
            ClosePrinter(handle);
    }
};

} // namespace

bool printerExists(const std::string &printerName)
{
    std::wstring name = wide(printerName);
    PrinterHandle printer;
    return OpenPrinterW(name.data(), &printer.handle, nullptr) != 0;
}

bool writeRaw(const std::string &printerName, const std::string &bytes, const std::string &documentName)
{
    std::wstring name = wide(printerName);
    std::wstring document = wide(documentName);
    std::wstring dataType = L"RAW";
    PrinterHandle printer;
    if (!OpenPrinterW(name.data(), &printer.handle, nullptr))
        return false;

    DOC_INFO_1W info{};
    info.pDocName = document.data();
    info.pOutputFile = nullptr;
    info.pDatatype = dataType.data();
    if (StartDocPrinterW(printer.handle, 1, reinterpret_cast<LPBYTE>(&info)) == 0)
        return false;
    // Ends the document also when a step below fails.
    struct Document {
        HANDLE handle;
        // Declared after `printer`, so it is destroyed first: the document ends while the printer
        // handle is still open.
        ~Document() { EndDocPrinter(handle); }
    } document_{printer.handle};

    if (!StartPagePrinter(printer.handle))
        return false;
    // WritePrinter takes a non-const pointer, hence the copy of the const input.
    std::vector<char> buffer(bytes.begin(), bytes.end());
    DWORD written = 0;
    const BOOL ok = WritePrinter(printer.handle, buffer.data(), static_cast<DWORD>(buffer.size()), &written);
    EndPagePrinter(printer.handle);
    // A successful call may still have taken fewer bytes, so the count is compared as well.
    return ok != 0 && written == buffer.size();
}

} // namespace raw_spooler
