// Every page built so far, built with the language set to Hindi and the application's own translation
// table: each text the page translates shows in Hindi, and no text on the page is the English text of a
// table entry that has a Hindi text, unless the page shows that text as written by design.

#include "core/models/json_value.h"
#include "core/models/response_model/auth/password_recovery_responses.h"
#include "features/admin/analytics/widgets/sales_cards.h"
#include "features/admin/auth/controller/auth_controller.h"
#include "features/admin/auth/controller/auth_navigation.h"
#include "features/admin/dashboard/controller/dashboard_controller.h"
#include "features/admin/dashboard/view/admin_dashboard_screen.h"
#include "features/admin/invoice/controller/admin_invoice_controller.h"
#include "features/admin/invoice/view/custom_item_dialog.h"
#include "features/admin/invoice/view/invoice_paper_size_selector.h"
#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/view/add_charge_dialog.h"
#include "features/admin/manual_bill/view/custom_pos_item_dialog.h"
#include "features/admin/manual_bill/view/manage_charges_dialog.h"
#include "features/admin/orders/controller/order_details_data.h"
#include "features/admin/orders/widgets/order_details_cards.h"
#include "features/admin/orders/widgets/order_download_dialog.h"
#include "features/admin/orders/widgets/order_export_progress_dialog.h"
#include "features/admin/splash/splash_screen.h"
#include "features/app_update/app_update_dialog.h"
#include "features/tunzo_user/view/order_status_dialogs.h"
#include "features/tunzo_user/widgets/user_details_dialog.h"
#include "gui/frame/global_maintenance_dialog.h"
#include "gui/kit/confirmation_dialog.h"
#include "localization/app_translations.h"
#include "platform/connectivity_monitor.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "services/network/http_client.h"
#include "services/network/http_transfer.h"
#include "session/session_state.h"
#include "shell/app_routes.h"
#include "shell/guest_wiring.h"
#include "sync/sync_controller.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <gtest/gtest.h>

namespace
{

const auto &englishTexts()
{
    static const auto table = AppTranslations::keys().value(QStringLiteral("en_US"));
    return table;
}

const auto &hindiTexts()
{
    static const auto table = AppTranslations::keys().value(QStringLiteral("hi_IN"));
    return table;
}

// Every text a user reads on `page`: labels, buttons, placeholders and tool tips of the visible controls.
QStringList shownTexts(const QWidget *page)
{
    QStringList texts;
    const auto add = [&](const QString &text) {
        if (!text.trimmed().isEmpty())
            texts << text.trimmed();
    };
    for (const QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(page))
            continue;
        if (auto *label = qobject_cast<const QLabel *>(w))
            add(label->text());
        if (auto *button = qobject_cast<const QAbstractButton *>(w))
            add(button->text());
        if (auto *edit = qobject_cast<const QLineEdit *>(w))
            add(edit->placeholderText());
        add(w->toolTip());
    }
    return texts;
}

// The texts of the visible buttons on `page`, and the names a screen reader reads them by.
QStringList buttonTexts(const QWidget *page)
{
    QStringList texts;
    for (const QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(page))
            continue;
        for (const QString &text : {button->text(), button->accessibleName()}) {
            if (!text.trimmed().isEmpty())
                texts << text.trimmed();
        }
    }
    return texts;
}

// Texts shown in English although a Hindi text exists for them.
QStringList leftInEnglish(const QStringList &texts, const QSet<QString> &asWritten)
{
    QSet<QString> englishWithHindi;
    for (auto it = englishTexts().cbegin(); it != englishTexts().cend(); ++it) {
        const QString hindiText = hindiTexts().value(it.key());
        if (!hindiText.isEmpty() && hindiText != it.value())
            englishWithHindi.insert(it.value().trimmed());
    }
    QStringList found;
    for (const QString &text : texts)
        if (englishWithHindi.contains(text) && !asWritten.contains(text))
            found << text;
    return found;
}

struct PageCase {
    const char *name;
    std::function<QWidget *()> build; // the page (or dialog) to read, shown at the case's width
    int width;
    QStringList translatedKeys; // texts the page translates
    QSet<QString> asWritten;    // texts the page shows as written: shown, and English in both languages
};

class HindiPagesTest : public testing::TestWithParam<PageCase>
{
protected:
    void SetUp() override
    {
        Translator::instance().setTable(AppTranslations::keys());
        Translator::instance().setLocale(QStringLiteral("hi"), QStringLiteral("IN"));
        // The staff session the pages read; nothing reaches a network (a closed loopback port).
        auto *client = new HttpClient({.baseUrl = QStringLiteral("http://127.0.0.1:9")});
        auto *monitor = new ManualConnectivityMonitor({QStringLiteral("none")});
        auto *sync = new SyncController({.client = client, .monitor = monitor});
        client->setParent(sync);
        monitor->setParent(sync);
        Get::put(sync, true);
        Get::put(new DashboardController, true);
        Get::put(new AuthController(client, AuthController::Routing::manual), true);
        Navigator::instance().root()->resize(GetParam().width, 800);
        Navigator::instance().root()->show();
    }

    void TearDown() override
    {
        Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
        Translator::instance().setTable({});
    }
};

// Builds the case's page and reads it with `read`: each text the page translates is there in Hindi, each
// text it shows as written is there, and no other text is left in English.
void expectReadInHindi(const PageCase &c, QStringList (*read)(const QWidget *))
{
    QWidget *page = c.build();
    ASSERT_NE(page, nullptr);
    QApplication::processEvents();
    const QStringList texts = read(page);
    for (const QString &key : c.translatedKeys) {
        SCOPED_TRACE(key.toStdString());
        ASSERT_TRUE(hindiTexts().contains(key));
        EXPECT_TRUE(texts.contains(hindiTexts()[key].trimmed())) << "not shown in Hindi";
    }
    for (const QString &text : c.asWritten)
        EXPECT_TRUE(texts.contains(text)) << text.toStdString() << " is shown as written";
    EXPECT_EQ(leftInEnglish(texts, c.asWritten), QStringList())
        << "shown: " << texts.join(" | ").toStdString();
}

TEST_P(HindiPagesTest, ShowsItsTranslatedTextsInHindi)
{
    expectReadInHindi(GetParam(), shownTexts);
}

QWidget *openRoute(void (*open)())
{
    declareAppRoutes();
    open();
    return Navigator::instance().currentPage();
}

QWidget *openDialog(QWidget *content)
{
    return Navigator::instance().openDialog(content)->content();
}

QWidget *topDialog()
{
    QApplication::processEvents();
    return Navigator::instance().isDialogOpen() ? Navigator::instance().topDialog()->content() : nullptr;
}

const QString kUserNameLabel = QStringLiteral("Mobile Number / Username");
const QStringList kLoginKeys{
    "signIn", "manageRestaurantSubtitle", "password", "enterPassword", "rememberMe", "forgotPassword"};
const QStringList kEmailStageKeys{"forgotPassword", "emailHint", "sendOtp"};
const QSet<QString> kRecoveryAsWritten{"Email Address", "Back to Sign In"};
const QStringList kNewPasswordKeys{"setNewPassword", "newPassword", "password", "confirmPassword", "submit"};

const PageCase kPages[] = {
    // The user-name label stays English.
    {"SignInWide", [] { return openRoute(AuthNavigation::goToLogin); }, 1280, kLoginKeys, {kUserNameLabel}},
    {"SignInNarrow", [] { return openRoute(AuthNavigation::goToLogin); }, 800, kLoginKeys, {kUserNameLabel}},
    {"ForgotPassword", [] { return openRoute(AuthNavigation::openForgotPassword); }, 1280, kEmailStageKeys,
     kRecoveryAsWritten},
    {"ForgotPasswordVerification",
     [] {
         Get::find<AuthController>()->bindableOtpResponse().setValue(SendOtpResponse{});
         return openRoute(AuthNavigation::openForgotPassword);
     },
     800,
     {"forgotPassword", "emailHint", "enterOtp", "verifyOtp"},
     kRecoveryAsWritten},
    {"SetNewPassword",
     [] { return openRoute(AuthNavigation::openSetNewPassword); },
     1280,
     kNewPasswordKeys,
     {"Back to Sign In"}},
    {"Splash",
     [] {
         auto *splash = new SplashScreen(Navigator::instance().root());
         splash->show();
         return static_cast<QWidget *>(splash);
     },
     1280,
     {},
     {}},
    // The page frame: the header, the bottom bar's tabs and the header's icons.
    {"DashboardFrame",
     [] {
         Get::find<DashboardController>()->setIsInitialized(true);
         User admin;
         admin.role = QStringLiteral("admin");
         Get::find<AuthController>()->setCurrentUser(admin);
         Navigator::instance().addRoute(
             {"/AdminDashboardScreen", [] { return new AdminDashboardScreen; }, {}});
         Navigator::instance().offAll("/AdminDashboardScreen");
         return Navigator::instance().currentPage();
     },
     800,
     {"dashboard", "home", "pos", "orders", "settings", "notifications"},
     {}},
    {"Maintenance",
     [] {
         auto *lock = new GlobalMaintenanceDialog(QString(), {}, Navigator::instance().root());
         lock->show();
         return static_cast<QWidget *>(lock);
     },
     1280,
     {},
     {}},
    {"UpdateDialog",
     [] { return openDialog(new AppUpdateDialog("2.0.0", "1.0.0", QStringLiteral("Faster bills"))); },
     1280,
     {},
     {}},
    {"ConfirmationDefaults",
     [] { return openDialog(new ConfirmationDialog({.onConfirm = [] {}, .message = "?"})); },
     1280,
     {"confirmationTitle", "yes", "no"},
     {}},
    {"GuestDetails",
     [] {
         return showUserDetailsDialog(
             GuestWiring::guestReach(), trKey("toReceiveBill"), [](const QString &, const QString &) {},
             std::nullopt, std::nullopt);
     },
     800,
     {"name", "whatsAppNumber"},
     {}},
    {"OrderDelivered",
     [] {
         GuardedZone::spawn(OrderStatusDialogs::showDelivered());
         return topDialog();
     },
     800,
     {"Order Delivered! 😋", "Pay Bill 📄", "Skip"},
     {}},
    {"OrderCancelled",
     [] {
         GuardedZone::spawn(
             OrderStatusDialogs::showCancelled({12.0, "Kitchen closed", QStringLiteral("T2")}));
         return topDialog();
     },
     800,
     {"orderCancelled", "ok"},
     {"Amount", "Table"}},
};

INSTANTIATE_TEST_SUITE_P(WaveOne, HindiPagesTest, testing::ValuesIn(kPages),
                         [](const auto &info) { return std::string(info.param.name); });

// A page of the staff side whose labels are read on a Hindi page: a card or a row of its own, shown alone.
QWidget *shownAlone(QWidget *part)
{
    part->setParent(Navigator::instance().root());
    part->show();
    return part;
}

OrderDetailsData orderWithGst()
{
    OrderDetailsData shown;
    shown.statusText = QStringLiteral("Pending");
    shown.customerName = QStringLiteral("Asha");
    shown.tableTitle = QStringLiteral("T2");
    shown.paymentAmount = QStringLiteral("₹ 250.0");
    shown.gstNumber = QStringLiteral("22AAAAA0000A1Z5");
    return shown;
}

const PageCase kStaffParts[] = {
    // The order's status word stays as the order names it.
    {"OrderDetailsHeader",
     [] { return shownAlone(OrderDetailsCards::headerCard(orderWithGst(), false, nullptr)); },
     1280,
     {"orderStatus", "paymentDetails", "gstNumberLabel", "pending"},
     {"Pending"}},
    {"InvoicePaperSizes",
     [] { return shownAlone(new InvoicePaperSizeSelector(nullptr)); },
     1280,
     {"paperSizeLabel", "paperSizeOther"},
     {}},
    {"SalesSummaryCard",
     [] { return shownAlone(new SalesTrendCard); },
     1280,
     {"salesSummary", "totalRevenue", "avgOrderValueShort"},
     {}},
    {"TopSellingCard",
     [] { return shownAlone(new TopSellingCard); },
     1280,
     {"topSellingItems", "topSellingSubtitle"},
     {}},
};

INSTANTIATE_TEST_SUITE_P(StaffParts, HindiPagesTest, testing::ValuesIn(kStaffParts),
                         [](const auto &info) { return std::string(info.param.name); });

// The dialogs of the counter, the invoice form and the board, opened on a Hindi page: their buttons say
// the table's Hindi words, and a screen reader reads them so.
class HindiDialogButtonsTest : public HindiPagesTest
{
};

TEST_P(HindiDialogButtonsTest, ItsButtonsSayTheirWordsInHindi)
{
    expectReadInHindi(GetParam(), buttonTexts);
}

// A counter bill that lives as long as the dialog it is opened with.
QWidget *withBill(const std::function<void(CounterBill &)> &open)
{
    auto *bill = new CounterBill;
    open(*bill);
    QWidget *dialog = topDialog();
    bill->setParent(dialog);
    return dialog;
}

QWidget *onInvoiceForm(const std::function<void(AdminInvoiceController &)> &open)
{
    SessionState::instance().setCurrentRestaurant(
        CommonRestaurant::fromJson(Json::parse(R"({"name":"spice hub"})")));
    open(*Get::put(new AdminInvoiceController));
    return topDialog();
}

const PageCase kDialogs[] = {
    {"InvoiceCustomItem",
     [] { return onInvoiceForm([](AdminInvoiceController &c) { CustomItemDialog::open(c.form(), {}); }); },
     1280,
     {"cancel", "invAddItem"},
     {}},
    {"BoardDownload",
     [] {
         OrderDownloadDialog::open(nullptr, true);
         return topDialog();
     },
     1280,
     {"downloadExcel"},
     {QStringLiteral("Cancel")}}, // the dialog's other texts are shown as written
    {"BoardExportProgress",
     [] { return openDialog(new OrderExportProgressDialog(std::make_shared<HttpTransfer>())); },
     1280,
     {"cancel"},
     {}},
    {"CounterAddCharge",
     [] { return withBill([](CounterBill &bill) { showAddChargeDialog(bill); }); },
     1280,
     {"cancel", "addCharge"},
     {}},
    {"CounterManageCharges",
     [] { return withBill([](CounterBill &bill) { showManageChargesDialog(bill, [] {}); }); },
     1280,
     {"cancel", "done"},
     {}},
    {"CounterCustomItem",
     [] { return withBill([](CounterBill &bill) { showCustomPOSItemDialog(bill); }); },
     1280,
     {},
     {QStringLiteral("Cancel"), QStringLiteral("Add to Cart")}}, // every text shown as written
};

INSTANTIATE_TEST_SUITE_P(Dialogs, HindiDialogButtonsTest, testing::ValuesIn(kDialogs),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
