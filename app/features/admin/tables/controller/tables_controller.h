#pragma once
// The one owner of the restaurant's tables on the staff side: the paged table list (cache first, then the
// backend), its search, the add/edit form of one table, creating (online only), editing and deleting
// (offline through the outbox), the printed-QR tokens of the table in the form, and the table's QR card
// (saved as PNG or shared by WhatsApp). Registered by type; the tables pages, the form, the cards and the
// staff shell read and drive this one instance.
//
//   auto *tables = Get::find<TablesController>();
//   tables->onSearch("t1");                       // filteredTables follows
//   co_await tables->deleteTable(table);          // online at once, else queued and removed locally

#include "app_services/qr_decoder_service.h"
#include "core/models/request_model/table/create_table_request.h"
#include "core/models/response_model/table/table_response.h"
#include "core/utils/pagination_mixin.h"
#include "gui/kit/text_field_controller.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QProperty>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <qcorotask.h>

class ApiService;
class QWidget;

class TablesController : public QObject, public PaginationMixin
{
    Q_OBJECT
public:
    using Wait = std::function<QCoro::Task<void>(std::chrono::milliseconds)>;
    using PickImage = std::function<QCoro::Task<std::optional<PickedImage>>()>;
    using SharePng = std::function<QCoro::Task<void>(QByteArray png, QString fileName)>;
    using TableListSink = std::function<void(const QList<TableModel> &)>;
    struct Options {
        ApiService *api = nullptr;                 // the shared client's when none
        Wait wait;                                 // a real timer when none
        PickImage pickImage;                       // the file dialog when none
        std::shared_ptr<QrDecoderService> decoder; // QrDecoderServiceImpl when none
        SharePng sharePng;                         // saved into the Downloads folder when none
        std::function<qint64()> nowMs;             // the clock's milliseconds when none
        bool loadWhenReady = true;                 // onInit schedules onReady's first load
    };

    static inline const QString kSavedOffline =
        QStringLiteral("Saved offline — will sync when you're back online");
    static constexpr int kQrTokenLength = 24;
    static constexpr std::chrono::milliseconds kFormResetDelay{300};

    explicit TablesController(QObject *parent = nullptr);
    explicit TablesController(Options options, QObject *parent = nullptr);
    ~TablesController() override;

    // The counter bill takes every applied table list while it is registered (an empty sink stops it).
    static void setCounterTableSink(TableListSink sink);

    // The list.
    QProperty<QList<TableModel>> tableList;
    QProperty<QList<TableModel>> filteredTables;
    // The form.
    QProperty<QStringList> qrCodeList;
    QProperty<std::optional<TableModel>> selectedTable;
    TextFieldController tableNumberController;
    TextFieldController locationController;
    TextFieldController pricePerHourController;
    TextFieldController searchController;
    QProperty<std::optional<QString>> selectedStatus{QStringLiteral("Available")};
    QProperty<int> capacity{1};
    QProperty<QStringList> selectedAmenities;
    // Adds the amenity to the form's choice (at the end) or takes it out.
    void setAmenityChosen(const QString &option, bool chosen);
    QProperty<QStringList> amenityOptions{QStringList{QStringLiteral("AC"), QStringLiteral("WiFi"),
                                                      QStringLiteral("TV"), QStringLiteral("Window View"),
                                                      QStringLiteral("Private"), QStringLiteral("Outdoor")}};
    QProperty<QStringList> statusOptions{
        QStringList{QStringLiteral("Available"), QStringLiteral("Occupied"), QStringLiteral("Reserved")}};
    QProperty<QString> tableNumberError;
    QProperty<QString> statusError;
    // The QR card.
    QProperty<bool> isCapturingQr{false};
    // The boundary around the QR card that captureAndSaveQr renders; the QR dialog sets it.
    QPointer<QWidget> qrCaptureKey;

    void onInit();  // schedules onReady for the next turn of the event loop
    void onReady(); // loads the first page with the loader
    void onClose();

    QCoro::Task<> fetchPageData(int page, int limit) override;
    // Page 1 again because the tables changed, after the load under way when one runs.
    QCoro::Task<> reloadTables(bool showLoader = true);
    void onSearch(const QString &text);

    bool validateTableForm();
    CreateTableRequest buildRequest() const;
    QCoro::Task<> createTable();
    QCoro::Task<> editTable(bool shouldNavigateBack = true);
    QCoro::Task<> deleteTable(TableModel table);

    // Fills the form from the table and opens the add/edit page on top.
    void onEditTableTap(const TableModel &table);
    // Empties the form and opens the add/edit page in add mode.
    void onAddTableTap();
    void resetController();
    void clearErrors();
    // The add/edit page was left: empties the form after kFormResetDelay, unless the form is opened again
    // meanwhile (a pending reset never empties a form opened after it was asked for).
    void scheduleFormReset();

    // The form's QR tokens.
    static QString _extractQrToken(const QString &text);
    bool addQrCodeToList(const QString &text);
    QCoro::Task<> scanOrUploadQrCode();
    QCoro::Task<> confirmAndRemoveQrCode(int index);
    void removeQrCodeFromList(int index);
    void copyQrCodeToClipboard(const QString &token);

    // The QR card.
    QCoro::Task<> captureAndSaveQr();
    QCoro::Task<> shareTableQrViaWhatsApp(TableModel table, QString restaurantName = {});
    static QString tableQrWhatsAppMessage(const TableModel &table, const QString &restaurantName);

    // The current version of a table: the entry of tableList with its id, or the table itself.
    TableModel currentVersionOf(const TableModel &table) const;

private:
    void applyTableResponse(const TableResponse &response, bool fromCache);
    void syncTablesToOtherControllers();
    void applyLocally(const QString &id, const CreateTableRequest &request);
    void removeLocally(const QString &id);
    void cancelPendingFormReset() { ++_formGeneration; }
    enum class SendOutcome { sent, offline, refused };
    // Sends while online behind the loading dialog. No connection, or a failure that lost it, is offline;
    // any other failure is reported and refused.
    static QCoro::Task<SendOutcome> trySend(std::function<QCoro::Task<void>()> send);
    QCoro::Task<> queueOffline(QString method, QString id, std::optional<Json> body, bool navigateBack);

    ApiService &_api;
    Options _options;
    quint64 _formGeneration = 0;
};
