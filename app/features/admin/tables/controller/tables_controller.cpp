/*
 * Keeps the state of the table administration: the loaded list with its search, the form for a new
 * or edited table, the form's QR tokens and the export of a QR card. Loaded pages pass through one
 * method that updates the list, the search result, the page counters and the counter bill's sink.
 * Edits and deletions go to the server or, without a connection, are applied to the list and
 * queued; creating a table needs the connection. Coroutines that use members after an await hold a
 * guarded pointer to the controller and test it first, because the controller may be gone by then.
 */
#include "features/admin/tables/controller/tables_controller.h"

#include "build_config.h"
#include "core/models/common_response.h"
#include "core/models/response_model/table/create_table_response.h"
#include "core/models/response_model/table/table_response.h"
#include "core/models/response_model/table/update_table_response.h"
#include "core/utils/clock.h"
#include "core/utils/number_text.h"
#include "features/admin/tables/widgets/table_image_picker.h"
#include "gui/helpers/file_download_helper.h"
#include "gui/helpers/helpers.h"
#include "gui/helpers/whatsapp_helper.h"
#include "gui/helpers/widget_png.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"
#include "services/network/http_exception.h"
#include "sync/sync_controller.h"

#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWidget>
#include <qcorotimer.h>

namespace
{

// One sink serves all controllers of the process. As a local static it is created on first use, so
// it can be set before any controller exists.
TablesController::TableListSink &counterTableSink()
{
    static TablesController::TableListSink sink;
    return sink;
}

// Encoding keeps an id within one path segment: "a/b" gives "/api/table/a%2Fb". The encoded bytes
// are plain ASCII, which is why Latin-1 is enough.
QString tablePath(const QString &id)
{
    return QStringLiteral("/api/table/") + QString::fromLatin1(QUrl::toPercentEncoding(id));
}

} // namespace

TablesController::TablesController(QObject *parent) : TablesController(Options{}, parent) {}

// Replaces each hook that was not given by its default, so the other methods can call wait,
// pickImage, decoder, sharePng and nowMs without testing them. A hook that was given stays as it
// is.
TablesController::TablesController(Options options, QObject *parent)
    : QObject(parent), _api(options.api ? *options.api : DioClient::instance().apiService()),
      _options(std::move(options))
{
    if (!_options.wait)
        _options.wait = [](std::chrono::milliseconds delay) { return QCoro::sleepFor(delay); };
    if (!_options.pickImage)
        _options.pickImage = TableImagePicker::pickImage;
    if (!_options.decoder)
        _options.decoder = std::make_shared<QrDecoderServiceImpl>();
    if (!_options.sharePng)
        _options.sharePng = [](QByteArray png, QString fileName) -> QCoro::Task<void> {
            co_await FileDownloadHelper::downloadFile(std::move(png), std::move(fileName));
        };
    if (!_options.nowMs)
        _options.nowMs = [] { return AppClock::now().toMSecsSinceEpoch(); };
}

TablesController::~TablesController() = default;

void TablesController::setCounterTableSink(TableListSink sink)
{
    counterTableSink() = std::move(sink);
}

void TablesController::onInit()
{
    // The zero timer puts the first load off until control is back in the event loop. With this as
    // its context it does not fire once the controller is destroyed.
    if (_options.loadWhenReady)
        QTimer::singleShot(0, this, &TablesController::onReady);
}

void TablesController::onReady()
{
    QCoro::connect(loadFirstPage(), this, [] {});
}

void TablesController::onClose()
{
    PaginationMixin::onClose();
}

// ---- The list -------------------------------------------------------------------------------------

QCoro::Task<> TablesController::fetchPageData(int page, int limit)
{
    // Page 1 shows the cached list first and then the server's answer; later pages come from the
    // server only. Offline, the method ends normally after the cache step, so the cached rows stay
    // with the status partiallySynced.
    QPointer<TablesController> self(this);
    auto &db = LocalDatabaseService::instance();
    // Declared outside the try block so that the handler can still reach it; it stays null when
    // the lookup itself throws.
    SyncController *sync = nullptr;
    try {
        sync = Get::find<SyncController>();
        if (page == 1) {
            if (const auto cached = co_await db.getTables()) {
                if (!self)
                    co_return;
                applyTableResponse(TableResponse::fromJson(*cached), true);
                sync->setStatus(SyncStatus::partiallySynced);
            }
        }
        if (self && sync->isOnline()) {
            sync->setStatus(SyncStatus::syncing);
            const TableResponse fresh = co_await _api.getTableList(limit, page);
            if (!self)
                co_return;
            applyTableResponse(fresh, false);
            co_await db.saveTables(fresh.toJson());
            sync->setStatus(SyncStatus::synced);
        }
    } catch (...) {
        const auto error = std::current_exception();
        // The error is shown only when there are no tables to look at. If cached rows are on the
        // screen, a failed refresh just changes the status to offline.
        if (self && self->tableList.value().isEmpty())
            UserFeedback::instance().showError(error);
        if (sync && self)
            sync->setStatus(SyncStatus::offline);
        // Passed on so that the code awaiting this page learns that it failed.
        std::rethrow_exception(error);
    }
}

// A window of desktop width shows one page at a time, a narrower one adds page after page. With 20
// tables loaded, a page 2 of 20 more leaves 20 on the desktop and 40 on a narrow window. An answer
// without a page number counts as page 1 and replaces the list.
void TablesController::applyTableResponse(const TableResponse &response, bool fromCache)
{
    const bool replaces = Helpers::width() >= Helpers::kDesktopMinWidth || response.page.value_or(1) < 2;
    if (replaces)
        tableList = response.tables;
    else if (!fromCache)
        tableList = tableList.value() + response.tables;
    // The search runs again after the list has changed, otherwise filteredTables would still show
    // the old rows.
    onSearch(searchController.text());
    totalItemCount = response.totalTables.value_or(0);
    totalPageCount = response.totalPages.value_or(0);
    currentPage = response.page.value_or(1);
    pageSize = response.limit.value_or(20);
    syncTablesToOtherControllers();
}

void TablesController::syncTablesToOtherControllers()
{
    // The sink gets the whole list, not the search result. Its exceptions must stop here: in
    // fetchPageData they would count as a failed load and set the status to offline.
    try {
        if (const auto &sink = counterTableSink())
            sink(tableList.value());
    } catch (...) {
        devLog(QStringLiteral("⚠️ Tables: the counter bill did not take the table list"));
    }
}

QCoro::Task<> TablesController::reloadTables(bool showLoader)
{
    return reloadFirstPage(showLoader);
}

// Looks for the text in the number and the location of the loaded tables, ignoring case. Below two
// characters after trimming the whole list shows: " T " filters nothing, while "t1" finds "T12"
// and "VIT10".
void TablesController::onSearch(const QString &text)
{
    const QString needle = text.trimmed().toLower();
    if (needle.size() < 2) {
        filteredTables = tableList.value();
        return;
    }
    QList<TableModel> matches;
    for (const TableModel &table : tableList.value())
        if (table.tableNumber.value_or(QString()).toLower().contains(needle) ||
            table.location.value_or(QString()).toLower().contains(needle))
            matches.append(table);
    filteredTables = matches;
}

// The caller's copy may be older than the list after a reload, so the entry with the same id wins.
// The test of entry.id matters because two missing ids would compare equal. A table that is not in
// the list comes back unchanged.
TableModel TablesController::currentVersionOf(const TableModel &table) const
{
    for (const TableModel &entry : tableList.value())
        if (entry.id && entry.id == table.id)
            return entry;
    return table;
}

// ---- The form -------------------------------------------------------------------------------------

void TablesController::clearErrors()
{
    tableNumberError = QString();
    statusError = QString();
}

// Number and status are both checked before returning, so both errors can show at once. A capacity
// below 1 is reported as a message, not as a field error. The price is not checked here;
// buildRequest rejects a bad one.
bool TablesController::validateTableForm()
{
    clearErrors();
    bool valid = true;
    if (tableNumberController.trimmed().isEmpty()) {
        tableNumberError = trKey(QStringLiteral("pleaseEnterTableNumber"));
        valid = false;
    }
    if (selectedStatus.value().value_or(QString()).isEmpty()) {
        statusError = trKey(QStringLiteral("pleaseSelectTableStatus"));
        valid = false;
    }
    if (capacity.value() < 1) {
        UserFeedback::instance().showMessage(trKey(QStringLiteral("pleaseEnterValidCapacity")));
        return false;
    }
    return valid;
}

CreateTableRequest TablesController::buildRequest() const
{
    CreateTableRequest request;
    request.tableNumber = tableNumberController.trimmed();
    request.qrCode = qrCodeList.value();
    request.location = locationController.trimmed();
    request.status = selectedStatus.value().value_or(QStringLiteral("available")).toLower();
    request.capacity = capacity.value();
    const QString price = pricePerHourController.trimmed();
    if (!price.isEmpty()) {
        bool ok = false;
        const double value = price.toDouble(&ok);
        if (!ok)
            throw std::invalid_argument("The price per hour is not a number");
        request.pricePerHour = value;
    }
    request.amenities = selectedAmenities.value();
    return request;
}

// Puts the form back to that of a new table and shows the whole list again. Clearing selectedTable
// also makes editTable return at once.
void TablesController::resetController()
{
    clearErrors();
    tableNumberController.clear();
    locationController.clear();
    pricePerHourController.clear();
    qrCodeList = QStringList();
    selectedAmenities = QStringList();
    selectedStatus = QStringLiteral("Available");
    capacity = 1;
    selectedTable = std::nullopt;
    filteredTables = tableList.value();
}

void TablesController::scheduleFormReset()
{
    // Only the latest reset takes effect. If two calls get the numbers 5 and 6, the first wakes
    // with 5, finds 6 and does nothing.
    const quint64 generation = ++_formGeneration;
    QPointer<TablesController> self(this);
    // The values are parameters and not captures: parameters are copied into the coroutine's
    // frame, while captures would die with the lambda when this method returns during the wait.
    auto later = [](QPointer<TablesController> self, Wait wait, quint64 generation) -> QCoro::Task<> {
        co_await wait(kFormResetDelay);
        if (self && self->_formGeneration == generation)
            self->resetController();
    };
    // The task is not awaited; it starts at once and goes on after the returned object is dropped.
    later(self, _options.wait, generation);
}

void TablesController::onEditTableTap(const TableModel &table)
{
    // A reset still waiting from an earlier form would otherwise wipe the fields filled in below.
    cancelPendingFormReset();
    const TableModel current = currentVersionOf(table);
    selectedTable = current;
    tableNumberController.setText(current.tableNumber.value_or(QString()));
    qrCodeList = QStringList(current.qrCode);
    locationController.setText(current.location.value_or(QString()));
    // Finds the option that equals the stored status apart from case, so "available" selects
    // "Available". A missing or unknown status falls back to "Available".
    QString status = QStringLiteral("Available");
    for (const QString &option : statusOptions.value())
        if (current.status && option.compare(*current.status, Qt::CaseInsensitive) == 0)
            status = option;
    selectedStatus = status;
    capacity = current.capacity.value_or(1);
    // A missing price gives an empty field, which buildRequest in turn sends as no price.
    pricePerHourController.setText(current.pricePerHour ? NumberText::plain(*current.pricePerHour)
                                                        : QString());
    selectedAmenities = QStringList(current.amenities);
    clearErrors();
    Navigator::instance().to(PageRoutes::addTable);
}

// Choosing an option twice adds it once, and removing one that is not chosen changes nothing.
void TablesController::setAmenityChosen(const QString &option, bool chosen)
{
    QStringList list = selectedAmenities.value();
    if (chosen && !list.contains(option))
        list.append(option);
    if (!chosen)
        list.removeAll(option);
    selectedAmenities = list;
}

void TablesController::onAddTableTap()
{
    cancelPendingFormReset();
    // Clears the values and selectedTable of an earlier edit before the page opens, so it starts
    // as the form of a new table.
    resetController();
    Navigator::instance().to(PageRoutes::addTable);
}

// ---- Create, edit, delete -------------------------------------------------------------------------

QCoro::Task<> TablesController::createTable()
{
    QPointer<TablesController> self(this);
    UserFeedback &feedback = UserFeedback::instance();
    Helpers::hideKeyboard();
    std::optional<TableModel> created;
    try {
        // Built inside the try block because a bad price throws; the form then stays filled and
        // the page open.
        const CreateTableRequest request = buildRequest();
        // The busy display ends with this block, also on an exception, so it is gone before an
        // error shows or the page closes.
        BusyScope busy(feedback);
        created = (co_await _api.createTable(request)).table;
    } catch (...) {
        feedback.showError(std::current_exception());
        co_return;
    }
    if (!self || !created)
        co_return;
    // The new row is added before resetController, which copies tableList into filteredTables, so
    // it shows at once. The reload then brings the server's version.
    tableList = tableList.value() + QList<TableModel>{*created};
    resetController();
    Navigator::instance().back();
    co_await reloadTables();
}

// Runs the request and sorts the result into three cases. Without a connection send is not called
// at all, and a connection lost on the way also counts as offline, so the caller can queue the
// change. For refused the error has been shown already and the caller has only to stop.
QCoro::Task<TablesController::SendOutcome> TablesController::trySend(std::function<QCoro::Task<void>()> send)
{
    UserFeedback &feedback = UserFeedback::instance();
    try {
        if (!Get::find<SyncController>()->isOnline())
            co_return SendOutcome::offline;
        BusyScope busy(feedback);
        co_await send();
        co_return SendOutcome::sent;
    } catch (...) {
        const auto error = std::current_exception();
        if (isConnectionLoss(error))
            co_return SendOutcome::offline;
        feedback.showError(error);
        co_return SendOutcome::refused;
    }
}

QCoro::Task<> TablesController::editTable(bool shouldNavigateBack)
{
    if (!selectedTable.value())
        co_return;
    QPointer<TablesController> self(this);
    Helpers::hideKeyboard();
    // Copied now because resetController clears selectedTable before the id is used for the queue.
    const QString id = selectedTable.value()->id.value_or(QString());
    CreateTableRequest request;
    try {
        request = buildRequest();
    } catch (...) {
        UserFeedback::instance().showError(std::current_exception());
        co_return;
    }
    ApiService *api = &_api;
    // The lambda below writes to this through a reference. That holds because this coroutine keeps
    // the variable in its frame and waits until trySend has finished.
    std::optional<TableModel> saved;
    // Named, not a temporary of the co_await expression (GCC 12 mishandles such temporaries).
    std::function<QCoro::Task<void>()> update = [api, id, request, &saved]() -> QCoro::Task<void> {
        saved = (co_await api->updateTable(id, request)).table;
    };
    const SendOutcome outcome = co_await trySend(std::move(update));
    if (!self || outcome == SendOutcome::refused)
        co_return;
    if (outcome == SendOutcome::sent) {
        if (!saved)
            co_return;
        QList<TableModel> list = tableList.value();
        for (TableModel &entry : list)
            if (entry.id && *entry.id == id)
                entry = *saved;
        tableList = list;
        resetController();
        if (shouldNavigateBack)
            Navigator::instance().back();
        co_await reloadTables();
        co_return;
    }
    // Offline, the row takes the form's values. This has to come before resetController, which
    // copies tableList into filteredTables; the request was built earlier and is not touched by
    // the reset.
    applyLocally(id, request);
    resetController();
    co_await queueOffline(QStringLiteral("PUT"), id, request.toJson(), shouldNavigateBack);
}

QCoro::Task<> TablesController::deleteTable(TableModel table)
{
    QPointer<TablesController> self(this);
    const QString id = table.id.value_or(QString());
    ApiService *api = &_api;
    std::function<QCoro::Task<void>()> remove = [api, id]() -> QCoro::Task<void> {
        co_await api->deleteTable(id);
    };
    const SendOutcome outcome = co_await trySend(std::move(remove));
    // After a refusal the list stays untouched; the row goes only when the request was sent or is
    // about to be queued.
    if (!self || outcome == SendOutcome::refused)
        co_return;
    removeLocally(id);
    if (outcome == SendOutcome::sent)
        co_await reloadTables();
    else
        co_await queueOffline(QStringLiteral("DELETE"), id, std::nullopt, false);
}

// Hands the request to the sync controller. If that fails, the error is shown and the page stays
// open, without the message that the change was saved. The message itself needs no controller, so
// it appears even when this one is gone.
QCoro::Task<> TablesController::queueOffline(QString method, QString id, std::optional<Json> body,
                                             bool navigateBack)
{
    QPointer<TablesController> self(this);
    UserFeedback &feedback = UserFeedback::instance();
    try {
        co_await Get::find<SyncController>()->enqueueHttp(QStringLiteral("table"), method, tablePath(id),
                                                          std::move(body));
    } catch (...) {
        feedback.showError(std::current_exception());
        co_return;
    }
    if (self && navigateBack)
        Navigator::instance().back();
    feedback.showMessage(kSavedOffline);
}

void TablesController::applyLocally(const QString &id, const CreateTableRequest &request)
{
    QList<TableModel> list = tableList.value();
    for (TableModel &entry : list) {
        if (!entry.id || *entry.id != id)
            continue;
        entry.tableNumber = request.tableNumber;
        entry.location = request.location;
        entry.status = request.status;
        entry.capacity = request.capacity;
        entry.pricePerHour = request.pricePerHour;
        // A request without amenities empties the row's list and does not keep the old values.
        entry.amenities = request.amenities.value_or(QList<QString>());
        break;
    }
    tableList = list;
}

// Both lists are changed because the offline path has no reload or reset that would renew
// filteredTables. Entries without an id are kept.
void TablesController::removeLocally(const QString &id)
{
    auto without = [&id](QList<TableModel> list) {
        list.removeIf([&id](const TableModel &entry) { return entry.id && *entry.id == id; });
        return list;
    };
    tableList = without(tableList.value());
    filteredTables = without(filteredTables.value());
}

// ---- QR tokens of the form ------------------------------------------------------------------------

QString TablesController::_extractQrToken(const QString &text)
{
    // A scanned text may be the bare token or a URL that carries it. A query "table=5&data=ABC"
    // gives "ABC", and plain "ABC" has no query and comes back as it is. A URL with no data value
    // is returned whole and is then left to the length check in addQrCodeToList.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return trimmed;
    const QUrl url(trimmed, QUrl::StrictMode);
    if (url.isValid() && url.hasQuery()) {
        const QString data =
            QUrlQuery(url).queryItemValue(QStringLiteral("data"), QUrl::FullyDecoded).trimmed();
        if (!data.isEmpty())
            return data;
    }
    return trimmed;
}

// Adds the token to the form only; it reaches the server with the next request. Each failed check
// shows its own message and returns false. The search for duplicates covers this form's tokens,
// not those of other tables.
bool TablesController::addQrCodeToList(const QString &text)
{
    const QString token = _extractQrToken(text);
    UserFeedback &feedback = UserFeedback::instance();
    if (token.isEmpty()) {
        feedback.showMessage(QStringLiteral("Invalid QR code format."));
        return false;
    }
    if (token.size() != kQrTokenLength) {
        feedback.showMessage(QStringLiteral("QR code token must be exactly 24 characters."));
        return false;
    }
    if (qrCodeList.value().contains(token)) {
        feedback.showMessage(QStringLiteral("This QR code is already added to this table."));
        return false;
    }
    qrCodeList = qrCodeList.value() + QStringList{token};
    return true;
}

QCoro::Task<> TablesController::scanOrUploadQrCode()
{
    QPointer<TablesController> self(this);
    UserFeedback &feedback = UserFeedback::instance();
    // The shared pointer keeps the decoder alive while it reads the image, even if the controller
    // is destroyed meanwhile.
    const auto decoder = _options.decoder;
    std::optional<QString> decoded;
    try {
        const std::optional<PickedImage> picked = co_await _options.pickImage();
        // No image means that nothing was picked, so the method ends without a message.
        if (!picked)
            co_return;
        BusyScope busy(feedback, QStringLiteral("Reading QR code..."));
        decoded = co_await decoder->decodeQrFromImage(*picked);
    } catch (...) {
        feedback.showMessage(QStringLiteral("Failed to select image. Please try again."));
        co_return;
    }
    if (!self)
        co_return;
    if (decoded && !decoded->isEmpty())
        addQrCodeToList(*decoded);
    else
        feedback.showMessage(
            QStringLiteral("Could not decode QR code from the selected image. Please upload a clear image."));
}

QCoro::Task<> TablesController::confirmAndRemoveQrCode(int index)
{
    // Checked here so that no question appears for a missing code. removeQrCodeFromList checks
    // again, as the list can become shorter while the question is open.
    if (index < 0 || index >= qrCodeList.value().size())
        co_return;
    QPointer<TablesController> self(this);
    // The user sees a count from 1: index 0 is asked about as "QR 1".
    const QString message = trKey(QStringLiteral("Are you sure you want to remove")) +
                            QStringLiteral(" QR ") + QString::number(index + 1) + QStringLiteral("?");
    const ConfirmButtons buttons{.confirm = trKey(QStringLiteral("Yes, Remove")), .cancel = {}};
    QCoro::Task<bool> question =
        UserFeedback::instance().confirm(trKey(QStringLiteral("Remove QR Code")), message, buttons);
    const bool confirmed = co_await std::move(question);
    if (self && confirmed)
        removeQrCodeFromList(index);
}

void TablesController::removeQrCodeFromList(int index)
{
    QStringList list = qrCodeList.value();
    if (index < 0 || index >= list.size())
        return;
    list.removeAt(index);
    qrCodeList = list;
}

void TablesController::copyQrCodeToClipboard(const QString &token)
{
    if (token.isEmpty())
        return;
    Helpers::copyToClipboard(token);
    UserFeedback::instance().showMessage(trKey(QStringLiteral("QR code copied!")));
}

// ---- The QR card ----------------------------------------------------------------------------------

QCoro::Task<> TablesController::captureAndSaveQr()
{
    QPointer<TablesController> self(this);
    UserFeedback &feedback = UserFeedback::instance();
    // A copy, because wait, sharePng and nowMs are used after an await, when the controller with
    // its own options may be gone.
    const Options options = _options;
    // Set before the wait, so widgets that follow this flag have 200 milliseconds to redraw before
    // the picture is taken.
    isCapturingQr = true;
    co_await options.wait(std::chrono::milliseconds(200));
    if (!self)
        co_return;
    QByteArray png;
    try {
        {
            // The inner block ends the busy display before the file is handed over. A missing card
            // or an empty picture throws and ends in the same error message as a failed hand-over.
            BusyScope busy(feedback, QStringLiteral("Capturing QR..."));
            if (!qrCaptureKey)
                throw std::runtime_error("No QR card to capture");
            png = WidgetPng::capture(qrCaptureKey.data());
            if (png.isEmpty())
                throw std::runtime_error("PNG encoding failed");
        }
        co_await options.sharePng(png, QStringLiteral("QR_%1.png").arg(options.nowMs()));
        feedback.showMessage(QStringLiteral("QR sent for download!"));
    } catch (...) {
        feedback.showMessage(QStringLiteral("Error saving QR"));
    }
    // Reached after success and failure alike, so the flag does not stay set.
    if (self)
        isCapturingQr = false;
}

// The asterisks make WhatsApp show the name in bold. An empty restaurant name is replaced by the
// app's name and a missing table number by "Table"; without a QR link its line stays empty.
QString TablesController::tableQrWhatsAppMessage(const TableModel &table, const QString &restaurantName)
{
    const QString name = restaurantName.isEmpty() ? trKey(QStringLiteral("appName")) : restaurantName;
    return QStringLiteral("🍽️ *") + name + QStringLiteral("* - ") +
           table.tableNumber.value_or(QStringLiteral("Table")) +
           QStringLiteral("\n\nScan QR or click link below to view menu & place your order:\n") +
           table.qrCodeUrl.value_or(QString()) +
           QStringLiteral("\n\nScan QR, Select Items & Place Order! 🚀\n\n") +
           trKey(QStringLiteral("poweredByTunzo")) + QStringLiteral("\n") +
           QString::fromUtf8(BuildConfig::webAddress);
}

// Table and name are taken by value, so they last as long as the coroutine. The empty first
// argument names no telephone number, only the text is given.
QCoro::Task<> TablesController::shareTableQrViaWhatsApp(TableModel table, QString restaurantName)
{
    const bool opened =
        co_await WhatsAppHelper::launchWhatsApp({}, tableQrWhatsAppMessage(table, restaurantName));
    if (!opened)
        UserFeedback::instance().showMessage(trKey(QStringLiteral("couldNotOpenWhatsApp")));
}
