#include "platform/native_facilities.h"

#include "platform/connectivity_monitor.h"
#include "platform/dev_log.h"
#include "platform/file_share.h"
#include "platform/get.h"
#include "platform/image_picker.h"
#include "platform/pdf_print_dialog.h"
#include "platform/push_messaging.h"
#include "platform/url_launcher.h"

#include <QHash>
#include <functional>

namespace NativeFacilities
{
namespace
{

QStringList &order()
{
    static QStringList names;
    return names;
}

// Each facility's registration. Facilities whose desktop form needs nothing registered (file drop, lazy list,
// permissions: Qt provides them directly) register nothing.
const QHash<QString, std::function<void()>> &registrations()
{
    static const QHash<QString, std::function<void()>> table{
        {QStringLiteral("audio_player"), [] {}},
        {QStringLiteral("connectivity"),
         [] { Get::put<ConnectivityMonitor>(new SystemConnectivityMonitor, true); }},
        {QStringLiteral("file_drop"), [] {}},
        {QStringLiteral("file_picker"), [] { Get::put<ImagePicker>(new DesktopImagePicker, true); }},
        {QStringLiteral("push_messaging"), [] { Get::put<PushMessaging>(new DesktopPushMessaging, true); }},
        {QStringLiteral("lazy_list"), [] {}},
        {QStringLiteral("permission_handler"), [] {}},
        {QStringLiteral("bluetooth_printer"), [] {}},
        {QStringLiteral("pdf_print_share"), [] { Get::put<PdfPrintDialog>(new SystemPdfPrintDialog, true); }},
        {QStringLiteral("share_sheet"), [] { Get::put<FileShare>(new SaveDialogFileShare, true); }},
        {QStringLiteral("url_launcher"), [] { Get::put<UrlLauncher>(new DesktopUrlLauncher, true); }},
    };
    return table;
}

} // namespace

bool registerFacility(const char *name)
{
    const QString key = QString::fromUtf8(name);
    auto it = registrations().constFind(key);
    if (it == registrations().cend()) {
        devLog(QStringLiteral("⚠️ Unknown native facility: ") + key);
        return false;
    }
    (*it)();
    order() << key;
    return true;
}

QStringList registrationOrder()
{
    return order();
}

} // namespace NativeFacilities
