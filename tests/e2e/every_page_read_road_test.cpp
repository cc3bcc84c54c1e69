// Every staff and guest page, wide and narrow, in English and in Hindi, with the dialogs and pop-ups each
// offers opened in turn (the order details page from the board, the analytics date picker, the manager's
// staff shell, the password recovery, the staff's live notices, the guest's drawer, sheets and order and
// payment notices among them): a screen reader reads
// every control by the words a sighted user reads, in the page's language, and every switch says whether it
// is on.

#include "reader_audit.h"
#include "road_fixture.h"

#include "core/models/json_value.h"
#include "core/models/response_model/invoice/user_invoice_details_response.h"
#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/widgets/open_order_details.h"
#include "features/admin/orders/widgets/order_export_progress_dialog.h"
#include "features/admin/orders/widgets/order_sync_chip.h"
#include "features/app_update/app_update_dialog.h"
#include "features/tunzo_user/controller/order_history_controller.h"
#include "features/tunzo_user/controller/user_order_controller.h"
#include "features/tunzo_user/view/order_status_dialogs.h"
#include "features/tunzo_user/view/ordering_offline_dialog.h"
#include "features/tunzo_user/view/payment_status_dialog.h"
#include "features/tunzo_user/view/restaurant_payment_qr_dialog.h"
#include "features/tunzo_user/view/unavailable_items_dialog.h"
#include "gui/helpers/whatsapp_helper.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "services/network/http_transfer.h"
#include "support/wait_until.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <optional>

namespace
{

using ReaderAudit::Language;

const QSize kWide(1280, 800);
const QSize kNarrow(600, 600);
// The board's column whose cells a click opens the order's details with (the first holds sync chips).
constexpr int kCustomerColumn = 1;

// A page and the controls on it (object names) that open a dialog, a pop-up or a page of their own; the
// arguments its route is opened with.
struct Page {
    QString route;
    QStringList openers;
    QVariant arguments = {};
};

// The staff pages an administrator reaches, opened by their routes.
const QList<Page> staffPages{
    {PageRoutes::adminDashboard, {"accountButton", "soundSettingsButton", "printerStatusBadge", "syncIcon"}},
    {PageRoutes::manualBilling, {}},
    {PageRoutes::orders, {"statusDropdown", "statusFilter", "downloadButton"}},
    {PageRoutes::tables, {"addTableButton", "tableStatusChip", "tableEdit", "tableQr"}},
    {PageRoutes::adminMenu, {"menuEditButton", "menuAddButton"}},
    {PageRoutes::categories, {"addCategoriesButton"}},
    {PageRoutes::inventory, {"inventoryAddItem"}},
    {PageRoutes::analytics, {}},
    {PageRoutes::settings, {}},
    {PageRoutes::adminInfo, {}},
    {PageRoutes::language, {}},
    {PageRoutes::qrUpload, {}},
    {PageRoutes::tableQrTheme, {}},
    {PageRoutes::operatingHours, {}},
    {PageRoutes::googleReview, {}},
    {PageRoutes::loyalty, {}},
    {PageRoutes::waiters, {"addStaffButton"}},
    {PageRoutes::adminSupport, {}},
    {PageRoutes::aboutTunzo, {}},
};

// A dialog, sheet, drawer or tab reached from a staff page by clicking controls in turn (object names, or
// the start of one; a menu's entry by its action's name; a switch named with "+" or "-" is clicked only
// when it is not already on or off). The last click opens a dialog, a pop-up or a page; or, with `shows`,
// it shows the widget of that name (a drawer, a sheet, or a tab itself, whose content fills the page), and
// the case is not offered at a size where it does not. The counter's menu is
// opened on table T2, the order details on an order without an invoice. Cases of one name are other ways to
// the same thing (a wide and a narrow card): each thing is read in each language by at least one of them.
struct Reach {
    QString what;
    QString route;
    QStringList path;
    QString shows = {};
};

const QList<Reach> staffDialogs{
    {"menu filter drawer", PageRoutes::adminMenu, {"menuFilterButton"}, "menuFilterDrawer"},
    {"menu item variants", PageRoutes::adminMenu, {"menuVariantTag"}},
    {"menu item delete", PageRoutes::adminMenu, {"menuDeleteButton"}},
    {"table delete", PageRoutes::tables, {"tableDelete"}},
    {"category delete", PageRoutes::categories, {"categoryDelete"}},
    {"staff account delete", PageRoutes::waiters, {"waiterDelete"}},
    {"inventory stock in", PageRoutes::inventory, {"tab_invStockIn"}, "tab_invStockIn"},
    {"inventory stock out", PageRoutes::inventory, {"tab_invStockOut"}, "tab_invStockOut"},
    {"inventory wastage", PageRoutes::inventory, {"tab_invWastage"}, "tab_invWastage"},
    {"inventory history", PageRoutes::inventory, {"tab_invHistory"}, "tab_invHistory"},
    {"inventory adjust sheet", PageRoutes::inventory, {"tab_invItems", "itemMenu", "adjust"}},
    {"inventory adjust sheet", PageRoutes::inventory, {"tab_invItems", "linkAdjust"}},
    {"inventory wastage sheet", PageRoutes::inventory, {"tab_invItems", "itemMenu", "wastage"}},
    {"inventory wastage sheet", PageRoutes::inventory, {"tab_invItems", "linkWastage"}},
    {"loyalty customer sheet", PageRoutes::loyalty, {"customersTabButton", "loyaltyCustomerTile"}},
    {"time picker", PageRoutes::operatingHours, {"-is24x7Switch", "+daySwitch0", "openTime"}},
    {"logo dialog", PageRoutes::adminInfo, {"userAvatar"}},
    {"logo dialog", PageRoutes::editAdminInfo, {"logoAvatar"}},
    {"logo sheet", PageRoutes::editAdminInfo, {"logoAvatar"}, "logoSheet"},
    {"logout question", PageRoutes::adminDashboard, {"accountButton", "accountMenu_4"}},
    // A narrow order card's dishes line opens the order's dishes.
    {"board order's dishes", PageRoutes::orders, {"items"}, "orderItemsDialog"},
    {"table QR colours", PageRoutes::tables, {"tableQr", "qrColours"}},
    {"table amenities sheet", PageRoutes::tables, {"addTableButton", "tableAmenitiesBox"}},
    {"review link help", PageRoutes::googleReview, {"grHowToFind"}},
    {"QR theme colour", PageRoutes::tableQrTheme, {"startColorTile"}},
    {"side menu", PageRoutes::adminDashboard, {"scaffoldMenuButton"}, "scaffoldDrawer"},
    // The menu form's one searchable drop-down is its category.
    {"menu form's category list", PageRoutes::adminMenu, {"menuAddButton", "dropdownField"}, "dropdownPanel"},
    {"menu form's category list", PageRoutes::adminMenu, {"menuAddButton", "dropdownMobileField"}},
    {"quick add-category dialog",
     PageRoutes::adminMenu,
     {"menuAddButton", "dropdownField", "dropdownAddNew"}},
    {"quick add-category dialog",
     PageRoutes::adminMenu,
     {"menuAddButton", "dropdownMobileField", "dropdownAddNew"}},
    {"loyalty free dish picker", PageRoutes::loyalty, {"freeItemField"}},
    {"counter category drawer",
     PageRoutes::manualBillingMenu,
     {"counterCategoryButton"},
     "manualMenuFilterDrawer"},
    {"counter variant chooser", PageRoutes::manualBillingMenu, {"menuCardVariantChip"}},
    {"counter custom item", PageRoutes::manualBillingMenu, {"counterCustom"}},
    {"counter charges", PageRoutes::manualBillingMenu, {"menuCardAddButton", "editChargesLink"}},
    {"counter new charge",
     PageRoutes::manualBillingMenu,
     {"menuCardAddButton", "editChargesLink", "addCustomChargeButton"}},
    {"counter invoice preview", PageRoutes::manualBillingMenu, {"menuCardAddButton", "viewInvoiceButton"}},
    {"counter invoice preview", PageRoutes::manualBillingMenu, {"menuCardAddButton", "billButton"}},
    {"invoice customer editor",
     PageRoutes::manualBillingMenu,
     {"menuCardAddButton", "viewInvoiceButton", "invoiceReceiptPaper"}},
    {"invoice customer editor",
     PageRoutes::manualBillingMenu,
     {"menuCardAddButton", "billButton", "invoiceReceiptPaper"}},
    {"invoice dish picker", PageRoutes::orderDetails, {"createInvoiceButton", "addItemToInvoice"}},
    {"invoice custom item",
     PageRoutes::orderDetails,
     {"createInvoiceButton", "addItemToInvoice", "addCustomItem"},
     "customItemAdd"},
};

// The demo's "Masala Dosa", of one portion, and its card on the guest's menu.
const QString kDosaCard = QStringLiteral("userFoodCard_665f00000000000000000302");

// An invoice of the guest's, as the backend sends it once a payment is verified.
QVariant guestInvoice()
{
    UserInvoiceDetailsResponse response;
    response.data = user_invoice_details_response::Data::fromJson(Json::parse(R"({
      "invoiceId": "ab12cd34ef", "invoiceDate": "2024-05-01T04:30:00.000Z",
      "customer": {"name": "Asha", "mobile": "9876543210"},
      "restaurant": {"_id": "r1", "name": "Spice Route", "address": "4 Station Lane", "phone": "90000"},
      "items": [{"name": "Masala Dosa", "quantity": 2, "priceAtOrderTime": 120, "total": 240}],
      "charges": {"subTotal": 240, "grandTotal": 252,
                  "appliedCharges": [{"name": "GST", "type": "percentage", "value": 5, "amount": 12}]},
      "payment": {"method": "upi"}})"));
    return QVariant::fromValue(response);
}

// The guest's pages, opened by their routes from the home, with the controls that open the variant sheet
// (the first dish has two portions), the dish's details and the assistance dialog (offered while the cart is
// empty).
const QList<Page> guestPages{
    {PageRoutes::customerHome, {"notificationBell", "addItemAdd", "userFoodCard_", "bottomAssistButton"}},
    {PageRoutes::fullMenu, {}},
    {PageRoutes::searchMenu, {}},
    {PageRoutes::myCart, {}},
    {PageRoutes::userNotifications, {}},
    {PageRoutes::userInvoices, {}},
    {PageRoutes::myRewards, {}},
    {PageRoutes::feedback, {}},
    {PageRoutes::orderProgress, {}},
    {PageRoutes::userPayment, {}},
    {PageRoutes::userInvoicePreview, {}, guestInvoice()},
    {PageRoutes::guestAbout, {}},
};

// The guest's cart with a dish in it, its note sheet and the details asked before a first order.
const QList<Page> guestCart{{PageRoutes::myCart, {"cartAddNote", "cartPlaceOrder"}}};

class EveryPageRead : public Road
{
protected:
    void readEveryStaffDialog(Language language);

    void check(const QString &where, bool waitForLateParts = true)
    {
        // Whatever loads late is there.
        if (waitForLateParts)
            QTest::qWait(200);
        const QStringList faults = ReaderAudit::faults(_language);
        EXPECT_TRUE(faults.isEmpty()) << where.toStdString() << "\n" << faults.join(u'\n').toStdString();
    }

    QString where(const QString &what) const
    {
        return QStringLiteral("%1 at %2 in %3")
            .arg(what)
            .arg(program->window()->width())
            .arg(_language == Language::hindi ? QStringLiteral("Hindi") : QStringLiteral("English"));
    }

    void setLanguage(Language language)
    {
        _language = language;
        _usedOpeners.clear();
        if (language == Language::hindi)
            Translator::instance().setLocale(QStringLiteral("hi"), QStringLiteral("IN"));
        else
            Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
        QTest::qWait(100);
    }

    // The first shown widget of that object name (or whose name starts with it) on the window or a pop-up.
    static QWidget *shown(const QString &name)
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            for (QWidget *widget : top->findChildren<QWidget *>()) {
                if (widget->isVisible() && widget->objectName().startsWith(name) && !widget->rect().isEmpty())
                    return widget;
            }
        }
        return nullptr;
    }

    // The first shown widget of exactly that object name.
    static QWidget *shownNamed(const QString &name)
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            for (QWidget *widget : top->findChildren<QWidget *>(name)) {
                if (widget->isVisible())
                    return widget;
            }
        }
        return nullptr;
    }

    // Clicks the opener, reads what it opened (a pop-up, a dialog or a page) and closes it again. A pop-up
    // may run its own event loop inside the click: it is read and closed from inside that loop. An opener
    // not offered at this size (a narrow page folds it into another control) is left; one offered at no
    // size is a fault (see expectEveryOpenerUsed).
    void openAndCheck(const QString &opener, const QString &page)
    {
        QWidget *control = nullptr;
        if (!waitUntil([&] { return (control = shown(opener)) != nullptr; }, 2000))
            return;
        _usedOpeners << page + u' ' + opener;
        const QString route = RunningProgram::route();
        const QString what = where(page + QStringLiteral(" → ") + opener);
        bool popupRead = false;
        QTimer popupWatch;
        popupWatch.setInterval(100);
        QObject::connect(&popupWatch, &QTimer::timeout, [&] {
            QWidget *popup = QApplication::activePopupWidget();
            if (!popup || popupRead)
                return;
            popupRead = true;
            check(what, false);
            popup->close();
        });
        popupWatch.start();
        QTest::mouseClick(control, Qt::LeftButton);
        const bool opened = waitUntil(
            [&] {
                return popupRead || Navigator::instance().isDialogOpen() || RunningProgram::route() != route;
            },
            3000);
        popupWatch.stop();
        ASSERT_TRUE(opened) << what.toStdString() << " opened nothing";
        if (popupRead)
            return;
        check(what);
        if (Navigator::instance().isDialogOpen())
            Navigator::instance().cancelTop();
        else
            Navigator::instance().back();
        EXPECT_TRUE(waitUntil([&] {
            return !Navigator::instance().isDialogOpen() && RunningProgram::route() == route;
        })) << opener.toStdString();
    }

    // Every opener of the pages was clicked at one size or another in this language.
    void expectEveryOpenerUsed(const QList<Page> &pages)
    {
        for (const Page &page : pages) {
            for (const QString &opener : page.openers)
                EXPECT_TRUE(_usedOpeners.contains(page.route + u' ' + opener))
                    << where(page.route + QStringLiteral(" → ") + opener).toStdString()
                    << ": the opener is offered at no size";
        }
    }

    void walk(const QList<Page> &pages)
    {
        for (const Page &page : pages) {
            Navigator::instance().offAll(page.route, page.arguments);
            ASSERT_TRUE(RunningProgram::waitForRoute(page.route)) << RunningProgram::route().toStdString();
            check(where(page.route));
            for (const QString &opener : page.openers)
                ASSERT_NO_FATAL_FAILURE(openAndCheck(opener, page.route));
        }
    }

    enum class Answer { none, read, chose };

    // Clicks `control` as a user does. A menu it opens is answered from inside the menu's own event loop: by
    // choosing the entry of action name `entry`, or, with none, by reading the menu and closing it; so is a
    // dialog that runs its own loop (read and closed).
    Answer clickThrough(QWidget *control, const QString &entry, const QString &what)
    {
        bool chosen = false;
        bool choseEntry = false;
        QTimer watch;
        watch.setInterval(50);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (QWidget *modal = QApplication::activeModalWidget(); modal && !chosen) {
                chosen = true; // a dialog running its own event loop
                check(what, false);
                modal->close();
                return;
            }
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu || chosen)
                return;
            chosen = true;
            QAction *choice = nullptr;
            for (QAction *action : menu->actions())
                choice = action->objectName() == entry && !entry.isEmpty() ? action : choice;
            if (!choice)
                check(what, false);
            menu->close();
            if (choice) {
                choseEntry = true;
                choice->trigger();
            }
        });
        watch.start();
        QTest::mouseClick(control, Qt::LeftButton);
        // A menu popped up without an event loop of its own (the header's) is answered once it shows.
        if (!entry.isEmpty())
            waitUntil([&] { return chosen; }, 500);
        return choseEntry ? Answer::chose : chosen ? Answer::read : Answer::none;
    }

    // The counter's menu for table T2. The table page starts a new bill once it has settled, which drops a
    // table chosen before that: T2 is chosen after it.
    void openTheCounterMenu()
    {
        Navigator::instance().offAll(PageRoutes::manualBilling);
        ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::manualBilling));
        QTest::qWait(100);
        ASSERT_TRUE(screen.click(QStringLiteral("T2"))) << ScreenUser::describeScreen().toStdString();
        ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::manualBillingMenu));
        ASSERT_TRUE(waitUntil([] { return shown(QStringLiteral("manualMenuCard")) != nullptr; }))
            << "the counter's menu shows no dish";
        ASSERT_EQ(RunningProgram::route(), PageRoutes::manualBillingMenu);
    }

    // Follows the path from its page and reads what its last click opened: a pop-up or modal dialog while it
    // is open (it is closed again), else the window with its dialogs. False when a control of the path is
    // not offered at this size; a last click that opens nothing is a fault.
    bool reach(const Reach &reach)
    {
        if (reach.route == PageRoutes::manualBillingMenu || reach.route == PageRoutes::orderDetails) {
            if (reach.route == PageRoutes::manualBillingMenu)
                openTheCounterMenu();
            else
                openAnOrderWithoutInvoice();
            if (testing::Test::HasFatalFailure())
                return false;
        } else {
            Navigator::instance().offAll(reach.route);
            if (!RunningProgram::waitForRoute(reach.route))
                return false;
        }
        const QString what = where(reach.what);
        for (int step = 0; step < reach.path.size(); ++step) {
            QString name = reach.path[step];
            const std::optional<bool> on = name.startsWith(u'+')   ? std::optional(true)
                                           : name.startsWith(u'-') ? std::optional(false)
                                                                   : std::nullopt;
            if (on)
                name.remove(0, 1);
            QWidget *control = nullptr;
            if (!waitUntil([&] { return (control = shown(name)) != nullptr; }, 2000))
                return false;
            if (auto *toggle = qobject_cast<QAbstractButton *>(control);
                on && toggle && toggle->isChecked() == *on)
                continue;
            const QString entry = step + 1 == reach.path.size() ? QString() : reach.path[step + 1];
            const QString route = RunningProgram::route();
            const int dialogs = Navigator::instance().dialogCount();
            const Answer answer = clickThrough(control, entry, what);
            if (answer == Answer::chose)
                ++step;
            if (step + 1 == reach.path.size() && !reach.shows.isEmpty()) {
                // What this size shows instead (a dialog for a sheet) is read by a case of its own.
                if (!waitUntil([&] { return shown(reach.shows) != nullptr; }, 2000)) {
                    closeAll();
                    return false;
                }
            } else if (step + 1 == reach.path.size()) {
                EXPECT_TRUE(answer == Answer::read || waitUntil([&] {
                                return QApplication::activePopupWidget() ||
                                       QApplication::activeModalWidget() ||
                                       Navigator::instance().dialogCount() > dialogs ||
                                       RunningProgram::route() != route;
                            }))
                    << what.toStdString() << ": its last click opened nothing";
            }
            QTest::qWait(300); // a drawer slides in, a tab fills
        }
        check(what);
        closeAll();
        return true;
    }

    // Closes the open pop-up, modal dialog and the navigator's dialogs.
    static void closeAll()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
        while (Navigator::instance().isDialogOpen())
            Navigator::instance().cancelTop();
    }

    // The counter's menu and bill of table T2 (its dialogs are read with the other staff dialogs).
    void walkTheCounter()
    {
        ASSERT_NO_FATAL_FAILURE(openTheCounterMenu());
        check(where(PageRoutes::manualBillingMenu));
    }

    // The order details page, opened from the board's first order: a row of the table, or a card on a narrow
    // window. The board's table stays under the page and none of its cells is read as shown.
    void walkTheOrderDetails()
    {
        Navigator::instance().offAll(PageRoutes::orders);
        ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::orders));
        QPointer<QTableView> table;
        QWidget *card = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] {
                table = qobject_cast<QTableView *>(shown(QStringLiteral("orderTable")));
                card = shownNamed(QStringLiteral("orderCard"));
                return (table && table->model()->rowCount() > 0) || card;
            },
            5000))
            << "the board lists no order";
        if (table && table->model()->rowCount() > 0)
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                              table->visualRect(table->model()->index(0, kCustomerColumn)).center());
        else
            QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(12, 12));
        ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::orderDetails))
            << RunningProgram::route().toStdString();
        check(where(PageRoutes::orderDetails));
        if (QAccessibleTableInterface *cells =
                table ? QAccessible::queryAccessibleInterface(table)->tableInterface() : nullptr) {
            for (int row = 0; row < cells->rowCount(); ++row)
                EXPECT_TRUE(cells->cellAt(row, 0)->state().invisible) << "the hidden board's row " << row;
        }
    }

    // The details page of the board's first live order without an invoice (bills rung up at the counter
    // have one), opened as its row's details button opens it.
    static void openAnOrderWithoutInvoice()
    {
        Navigator::instance().offAll(PageRoutes::orders);
        ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::orders));
        auto *board = Get::find<AdminOrderController>();
        std::optional<AdminOrder> open;
        ASSERT_TRUE(waitUntil(
            [&] {
                for (const AdminOrder &order : board->orders()) {
                    if (order.status != OrderStatus::cancelled &&
                        (!order.invoiceId || order.invoiceId->isEmpty()))
                        open = open ? open : order;
                }
                return open.has_value();
            },
            5000))
            << "the board lists no order without an invoice";
        OrderDetailsNavigation::openOrderDetails(*open, board);
        ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::orderDetails))
            << RunningProgram::route().toStdString();
    }

    // The analytics date chip's picker, read while open; a page change closes it.
    void walkTheAnalyticsDatePicker()
    {
        Navigator::instance().offAll(PageRoutes::analytics);
        ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::analytics));
        QWidget *chip = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (chip = shown(QStringLiteral("dateFilterChip"))) != nullptr; }));
        QTest::mouseClick(chip, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([] { return shown(QStringLiteral("dateRangePickerOverlay")) != nullptr; }));
        check(where(PageRoutes::analytics + QStringLiteral(" → date picker")));
        Navigator::instance().offAll(PageRoutes::adminDashboard);
        ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::adminDashboard));
        EXPECT_TRUE(waitUntil([] { return shown(QStringLiteral("dateRangePickerOverlay")) == nullptr; }))
            << "the picker stays over the next page";
    }

    // Each tab of the staff shell, chosen by its control.
    void walkTheStaffShell()
    {
        Navigator::instance().offAll(PageRoutes::waiterDashboard);
        ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::waiterDashboard));
        QStringList tabs;
        ASSERT_TRUE(waitUntil([&] {
            tabs.clear();
            for (QWidget *top : QApplication::topLevelWidgets()) {
                for (auto *tab : top->findChildren<QAbstractButton *>(QRegularExpression("^staffTab\\d+$")))
                    tabs << tab->objectName();
            }
            return !tabs.isEmpty();
        })) << "the staff shell shows no tab";
        for (const QString &tab : tabs) {
            QWidget *control = shown(tab);
            ASSERT_NE(control, nullptr) << tab.toStdString();
            QTest::mouseClick(control, Qt::LeftButton);
            check(where(PageRoutes::waiterDashboard + QStringLiteral(" → ") + tab));
        }
    }

    // Reads the dialog `open` shows and closes it again.
    void openAndCheckDialog(const QString &what, const std::function<void()> &open)
    {
        open();
        ASSERT_TRUE(waitUntil([] { return Navigator::instance().isDialogOpen(); }, 3000))
            << what.toStdString();
        check(where(what));
        // A notice the guest must answer keeps Esc from closing it.
        Navigator::instance().closeDialog();
        EXPECT_TRUE(waitUntil([] { return !Navigator::instance().isDialogOpen(); })) << what.toStdString();
    }

    // Types `text` into the shown field of that object name as a user does.
    static void typeInto(const QString &field, const QString &text)
    {
        QWidget *box = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (box = shown(field)) != nullptr; })) << field.toStdString();
        auto *edit = qobject_cast<QLineEdit *>(box);
        edit = edit ? edit : box->findChild<QLineEdit *>();
        ASSERT_NE(edit, nullptr) << field.toStdString();
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    // Clicks the shown control of that object name.
    static void click(const QString &name)
    {
        QWidget *control = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (control = shown(name)) != nullptr; })) << name.toStdString();
        QTest::mouseClick(control, Qt::LeftButton);
    }

    // The demo account's password recovery from the sign-in page: the e-mail page, the code asked next and
    // the new password's page, each read; the sign-in page is shown again at the end.
    void walkThePasswordRecovery()
    {
        ASSERT_NO_FATAL_FAILURE(click(QStringLiteral("forgotPasswordButton")));
        ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::forgotPassword));
        check(where(PageRoutes::forgotPassword));
        ASSERT_NO_FATAL_FAILURE(
            typeInto(QStringLiteral("forgotEmailField"), QStringLiteral("demo@example.com")));
        ASSERT_NO_FATAL_FAILURE(click(QStringLiteral("submitButton")));
        ASSERT_TRUE(waitUntil([] { return shown(QStringLiteral("otpField")) != nullptr; }, 5000))
            << "no code is asked";
        check(where(PageRoutes::forgotPassword + QStringLiteral(" → code")));
        ASSERT_NO_FATAL_FAILURE(typeInto(QStringLiteral("otpField"), QStringLiteral("123456")));
        ASSERT_NO_FATAL_FAILURE(click(QStringLiteral("submitButton")));
        ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::setNewPassword));
        check(where(PageRoutes::setNewPassword));
        Navigator::instance().offAll(PageRoutes::login);
        ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::login));
    }

    // Whether the program's live connection is in the staff's room, where new orders are announced.
    bool inTheStaffRoom()
    {
        for (const Json &client : backend.clients()) {
            for (const Json &room : client.value("rooms", Json::array()))
                if (room == "staff")
                    return true;
        }
        return false;
    }

    // The dialogs the staff program opens by itself: a guest's new order and a burst of them announced by
    // the backend, the WhatsApp number asked for an order without one, a failed order's sync actions, the
    // orders download under way and the mandatory update; each read, then closed.
    void walkTheStaffNotices()
    {
        ASSERT_TRUE(waitUntil([&] { return inTheStaffRoom(); }, 10000)) << backend.clients().dump();
        const auto announce = [this](int orders) {
            for (int order = 0; order < orders; ++order)
                ASSERT_TRUE(backend.post(QStringLiteral("/__control/new_order"), Json::object()));
            ASSERT_TRUE(waitUntil([] { return shown(QStringLiteral("newOrderDialog")) != nullptr; }, 5000))
                << "no new order is shown";
        };
        const QList<std::pair<QString, std::function<void()>>> notices = {
            {QStringLiteral("the new order pop-up"), [&] { announce(1); }},
            // The orders that arrive while one is shown wait, and are shown together once it closes.
            {QStringLiteral("the new orders pop-up"),
             [&] {
                 ASSERT_NO_FATAL_FAILURE(announce(3));
                 Navigator::instance().closeDialog();
                 ASSERT_TRUE(
                     waitUntil([] { return shown(QStringLiteral("newOrdersSummary")) != nullptr; }, 5000))
                     << "the waiting orders are not shown together";
             }},
            {QStringLiteral("the WhatsApp number dialog"),
             [] { WhatsAppHelper::showMobileNumberInputDialog([](const QString &) {}); }},
            {QStringLiteral("the order sync actions"),
             [] {
                 OrderSyncChip::showActions(nullptr, QStringLiteral("dev-1"), QStringLiteral("OFFLINE-7"));
             }},
            {QStringLiteral("the orders download"),
             [] {
                 Navigator::instance().openDialog(
                     new OrderExportProgressDialog(std::make_shared<HttpTransfer>()));
             }},
            {QStringLiteral("the app update dialog"),
             [] {
                 GuardedZone::spawn(AppUpdateDialog::show(QStringLiteral("1.4.0"), QStringLiteral("1.5.0"),
                                                          QStringLiteral("Faster bills")));
             }},
        };
        for (const auto &[what, open] : notices) {
            Navigator::instance().offAll(PageRoutes::adminDashboard);
            ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::adminDashboard));
            ASSERT_NO_FATAL_FAILURE(openAndCheckDialog(what, open));
            // Whatever a burst left queued is closed as well.
            QTest::qWait(300);
            closeAll();
        }
    }

    // The guest's cart emptied, as at the start of a visit.
    static void emptyTheCart()
    {
        auto *visit = Get::maybeFind<UserOrderController>();
        ASSERT_NE(visit, nullptr);
        visit->cart().removeCartLines(visit->cart().cartItems());
    }

    // The guest's drawer; the cart with a dish, its note sheet and the details asked before a first order;
    // and the notices the live connection and the order history show: each read, then closed.
    void walkTheGuestDialogs()
    {
        Navigator::instance().offAll(PageRoutes::customerHome);
        ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::customerHome));
        QWidget *menu = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (menu = shown(QStringLiteral("userAppBarMenu"))) != nullptr; }));
        QTest::mouseClick(menu, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([] { return shown(QStringLiteral("userDrawer")) != nullptr; }));
        QTest::qWait(400); // it slides in
        check(where(QStringLiteral("the guest's drawer")));
        Navigator::instance().cancelTop();

        // A dish in the cart (left there from the last round, else added from its card).
        QWidget *card = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (card = shown(kDosaCard)) != nullptr; }))
            << "the menu shows no dosa";
        if (QWidget *add = card->findChild<QWidget *>(QStringLiteral("addItemAdd")); add && add->isVisible())
            QTest::mouseClick(add, Qt::LeftButton);
        ASSERT_NO_FATAL_FAILURE(walk(guestCart));

        auto *visit = Get::maybeFind<UserOrderController>();
        ASSERT_NE(visit, nullptr);
        OrderHistory cancelled = OrderHistory::fromJson(Json::parse(
            R"({"_id":"o1","orderNumber":"A12","status":"cancelled","charges":{"grandTotal":120}})"));
        const OrderHistory preparing =
            OrderHistory::fromJson(Json::parse(R"({"_id":"o2","orderNumber":"A13","status":"preparing"})"));
        const QList<std::pair<QString, std::function<void()>>> notices = {
            {QStringLiteral("the delivered notice"),
             [] { GuardedZone::spawn(OrderStatusDialogs::showDelivered()); }},
            {QStringLiteral("the cancelled notice"),
             [] {
                 GuardedZone::spawn(OrderStatusDialogs::showCancelled(
                     {120.0, QStringLiteral("Out of stock"), QStringLiteral("2")}));
             }},
            {QStringLiteral("the cancelled order's pop-up"),
             [&] { Get::find<OrderHistoryController>()->handleOrderStatusDialog(cancelled); }},
            {QStringLiteral("the preparing order's pop-up"),
             [&] { Get::find<OrderHistoryController>()->handleOrderStatusDialog(preparing); }},
            {QStringLiteral("the payment under review notice"),
             [] {
                 GuardedZone::spawn(PaymentStatusDialog::show(
                     {QStringLiteral("Checking"), QStringLiteral("pending"), {}, {}}));
             }},
            {QStringLiteral("the payment rejected notice"),
             [] {
                 GuardedZone::spawn(PaymentStatusDialog::show({QStringLiteral("No payment"),
                                                               QStringLiteral("rejected"),
                                                               QStringLiteral("Amount short"),
                                                               {}}));
             }},
            {QStringLiteral("the ordering offline notice"),
             [] {
                 OrderingOfflineDialog::showUnlessDialogOpen(QStringLiteral("Closed for a private event"));
             }},
            {QStringLiteral("the unavailable dishes"),
             [visit] { UnavailableItemsDialog::open(&visit->cart(), visit->cart().cartItems()); }},
            {QStringLiteral("the restaurant's payment QR code"),
             [visit] { showRestaurantPaymentQrDialog(&visit->visit(), {}); }},
        };
        for (const auto &[what, open] : notices) {
            Navigator::instance().offAll(PageRoutes::customerHome);
            ASSERT_TRUE(RunningProgram::waitForRoute(PageRoutes::customerHome));
            ASSERT_NO_FATAL_FAILURE(openAndCheckDialog(what, open));
        }
    }

    Language _language = Language::english;
    // The openers of pages clicked in this language, by page and object name.
    QSet<QString> _usedOpeners;
};

TEST_F(EveryPageRead, TheSignInPageAndThePasswordRecoveryNameEveryControlInBothLanguages)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    for (const Language language : {Language::english, Language::hindi}) {
        setLanguage(language);
        for (const QSize size : {kWide, kNarrow}) {
            program->resize(size.width(), size.height());
            check(where(PageRoutes::login));
            ASSERT_NO_FATAL_FAILURE(walkThePasswordRecovery());
        }
    }
}

TEST_F(EveryPageRead, EveryStaffPageItsDialogsAndPopUpsNameEveryControlInBothLanguages)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(signInAsAdmin());
    for (const Language language : {Language::english, Language::hindi}) {
        setLanguage(language);
        for (const QSize size : {kWide, kNarrow}) {
            program->resize(size.width(), size.height());
            ASSERT_NO_FATAL_FAILURE(walk(staffPages));
            ASSERT_NO_FATAL_FAILURE(walkTheCounter());
            ASSERT_NO_FATAL_FAILURE(walkTheOrderDetails());
            ASSERT_NO_FATAL_FAILURE(walkTheAnalyticsDatePicker());
        }
        expectEveryOpenerUsed(staffPages);
    }
}

// One language a test: the dialogs are many, and the two languages run side by side as two entries.
void EveryPageRead::readEveryStaffDialog(Language language)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(signInAsAdmin());
    setLanguage(language);
    QSet<QString> read;
    for (const QSize size : {kWide, kNarrow}) {
        program->resize(size.width(), size.height());
        for (const Reach &dialog : staffDialogs) {
            if (reach(dialog))
                read << dialog.what;
        }
    }
    for (const Reach &dialog : staffDialogs)
        EXPECT_TRUE(read.contains(dialog.what)) << where(dialog.what).toStdString() << " was never reached";
    for (const QSize size : {kWide, kNarrow}) {
        program->resize(size.width(), size.height());
        ASSERT_NO_FATAL_FAILURE(walkTheStaffNotices());
    }
}

TEST_F(EveryPageRead, EveryStaffDialogSheetAndDrawerNamesEveryControlInEnglish)
{
    readEveryStaffDialog(Language::english);
}

TEST_F(EveryPageRead, EveryStaffDialogSheetAndDrawerNamesEveryControlInHindi)
{
    readEveryStaffDialog(Language::hindi);
}

TEST_F(EveryPageRead, TheManagersStaffShellNamesEveryControlInBothLanguages)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(
        signIn(QStringLiteral("manager"), QStringLiteral("manager1234"), PageRoutes::waiterDashboard));
    for (const Language language : {Language::english, Language::hindi}) {
        setLanguage(language);
        for (const QSize size : {kWide, kNarrow}) {
            program->resize(size.width(), size.height());
            ASSERT_NO_FATAL_FAILURE(walkTheStaffShell());
        }
    }
}

TEST_F(EveryPageRead, EveryGuestPageNamesEveryControlInBothLanguages)
{
    // The demo's table T2.
    ASSERT_NO_FATAL_FAILURE(startAsGuest(QStringLiteral("665f00000000000000000202")));
    for (const Language language : {Language::english, Language::hindi}) {
        setLanguage(language);
        for (const QSize size : {kWide, kNarrow}) {
            program->resize(size.width(), size.height());
            ASSERT_NO_FATAL_FAILURE(emptyTheCart());
            ASSERT_NO_FATAL_FAILURE(walk(guestPages));
            ASSERT_NO_FATAL_FAILURE(walkTheGuestDialogs());
        }
        expectEveryOpenerUsed(guestPages);
        expectEveryOpenerUsed(guestCart);
    }
}

} // namespace
