// Every dialog, sheet and drawer of the program, staff and guest, leaves on Esc as a cancel: wherever the
// keyboard focus is, nothing is chosen and the page beneath gets no key. What has no cancel (the loading
// overlay, the guest's message dialog that asks for an answer, the mandatory update) stays. A double click
// on a dialog's button never reaches the page beneath.

#include "core/models/response_model/user_order/socket_order_model.h"
#include "features/admin/categories/view/add_category_dialog.h"
#include "features/admin/invoice/controller/admin_invoice_controller.h"
#include "features/admin/invoice/view/invoice_edit_dialogs.h"
#include "features/admin/invoice/view/menu_search_dialog.h"
#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/view/custom_pos_item_dialog.h"
#include "features/admin/orders/widgets/new_order_dialog_widget.h"
#include "features/admin/tables/widgets/table_qr_dialog.h"
#include "features/app_update/app_update_dialog.h"
#include "features/tunzo_user/view/guest_page_links.h"
#include "features/tunzo_user/view/unavailable_items_dialog.h"
#include "features/tunzo_user/widgets/food_detail_bottom_sheet.h"
#include "features/tunzo_user/widgets/select_item_variant_bottom_sheet_widget.h"
#include "features/tunzo_user/widgets/user_details_dialog.h"
#include "gui/frame/printer_settings_modal.h"
#include "gui/helpers/helpers.h"
#include "gui/helpers/whatsapp_helper.h"
#include "gui/kit/confirmation_dialog.h"
#include "gui/kit/user_common_dialog.h"
#include "platform/guarded_zone.h"
#include "session/session_state.h"
#include "shell/guest_wiring.h"
#include "support/widget_test_support.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWindow>

using namespace WidgetTest;

namespace
{

// Portions are named "portion 0", "portion 1" and so on, at 100, 101 and upwards, so no two are
// alike. Zero gives a dish without variants.
MenuItem dishWithPortions(int portions)
{
    MenuItem dish;
    dish.id = QStringLiteral("m1");
    dish.name = QStringLiteral("paneer tikka");
    for (int i = 0; i < portions; ++i)
        dish.variants.append(MenuVariants{QStringLiteral("portion %1").arg(i), QString(), 100.0 + i});
    return dish;
}

// A page that counts the Esc presses that reach it.
class EscCountingPage : public QWidget
{
public:
    int escapes = 0;

protected:
    // Sees the key when the page has the focus, and also when a child widget leaves the event
    // unhandled and Qt passes it up to the parent.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape)
            ++escapes;
        // The base class still gets the event, so apart from the counting the page treats keys
        // like a plain widget.
        QWidget::keyPressEvent(event);
    }
};

// The name becomes part of the test's name, so it has to be unique and made of letters, digits and
// underscores. A dialog that must survive Esc sets `closes` to false.
struct EscapeCase {
    const char *name;
    std::function<void()> open;
    bool closes = true;
};

const std::vector<EscapeCase> &escapeCases()
{
    // Only functions are stored, so building the list creates no widget; a dialog comes into being
    // when a test calls open().
    static const std::vector<EscapeCase> cases{
        // Staff.
        {"Confirmation",
         [] {
             Navigator::instance().openDialog(new ConfirmationDialog({.message = QStringLiteral("Delete?")}));
         }},
        {"NewOrderPopUp",
         [] {
             SocketOrderModel order;
             order.orderId = QStringLiteral("o1");
             // Started and not waited for: the test needs to go on and press Esc while the dialog
             // is still open.
             GuardedZone::spawn(NewOrderDialogWidget::open(order));
         }},
        {"EditCustomerDetails",
         [] {
             auto invoice = std::make_shared<InvoiceEditDialogs::Invoice>();
             invoice->id = QStringLiteral("inv-1");
             // Finds the controller that SetUp registered, so this case depends on that step, as
             // does the menu search below.
             InvoiceEditDialogs::editCustomer(nullptr, Get::find<AdminInvoiceController>()->previewLinks(),
                                              invoice);
         }},
        {"MenuSearch", [] { MenuSearchDialog::open(Get::find<AdminInvoiceController>()->form()); }},
        {"TableQr",
         [] {
             TableQrDialog::open(TableModel::fromJson(Json::parse(R"({"_id":"a","tableNumber":"T1"})")),
                                 TableQrPoster::Variant::desktop);
         }},
        {"PrinterSettings", [] { Navigator::instance().openDialog(new PrinterSettingsModal); }},
        {"CustomPosItem",
         [] {
             auto *bill = new CounterBill; // lives as long as the dialog
             // The dialog is opened with a reference to the bill first, then the bill becomes a
             // child of what the call returns and is deleted along with it. Without a parent
             // nothing would free it.
             bill->setParent(showCustomPOSItemDialog(*bill));
         }},
        {"AddCategory",
         [] { GuardedZone::spawn([]() -> QCoro::Task<void> { co_await showAddCategoryDialog(); }()); }},
        {"WhatsAppNumber", [] { WhatsAppHelper::showMobileNumberInputDialog({}); }},
        // Guest.
        {"DishDetailsSheet", [] { FoodDetailBottomSheet::open(dishWithPortions(1), nullptr); }},
        {"VariantSheet",
         [] {
             // The lambda must capture nothing. Its closure is a temporary that is gone at the end
             // of this statement, while the coroutine lives on until the sheet closes, so a
             // capture would dangle when it resumes.
             GuardedZone::spawn([]() -> QCoro::Task<void> {
                 co_await SelectItemVariantBottomSheetWidget::choose(dishWithPortions(3), std::nullopt);
             }());
         }},
        {"AssistanceModal",
         [] {
             // Without a visit: no table named, no staff call.
             showNeedAssistanceModal(Navigator::instance().currentPage(),
                                     {.showPaymentQr = GuestPageLinks::showPaymentQr(nullptr)});
         }},
        {"PaymentQrDialog", [] { GuestPageLinks::showPaymentQr(nullptr)(); }},
        {"GuestDetailsDialog",
         [] {
             showUserDetailsDialog(GuestWiring::guestReach(), QStringLiteral("to receive bill"), {}, {}, {});
         }},
        {"UnavailableItems",
         [] {
             CartMenuItem line;
             line.id = QStringLiteral("m1");
             line.name = QStringLiteral("paneer tikka");
             UnavailableItemsDialog::open(nullptr, {line});
         }},
        // What has no cancel stays.
        {"LoadingOverlay", [] { Helpers::showLoading(QStringLiteral("Loading Invoice")); }, false},
        {"GuestMessageDialog",
         [] {
             GuardedZone::spawn([]() -> QCoro::Task<void> {
                 co_await UserCommonDialog::show(QStringLiteral("Order Delivered! 😋"),
                                                 QStringLiteral("Pay now?"), QStringLiteral("Pay Bill"),
                                                 [] {}, {});
             }());
         },
         false},
        {"MandatoryUpdate",
         [] {
             GuardedZone::spawn(AppUpdateDialog::show(QStringLiteral("1.0.0"), QStringLiteral("2.0.0"), {}));
         },
         false},
    };
    return cases;
}

class DialogEscapeTest : public testing::TestWithParam<EscapeCase>
{
protected:
    // The restaurant and the controller come before the page and the dialogs, as some of the cases
    // look the controller up while opening.
    void SetUp() override
    {
        SessionState::instance().setCurrentRestaurant(
            CommonRestaurant::fromJson(Json::parse(R"({"name":"spice hub"})")));
        Get::put(new AdminInvoiceController);
        openPage();
    }

    // Called again after each round of the test, since reset() ends the navigation state. It
    // leaves a new, shown page at the top with no dialog over it.
    void openPage()
    {
        // The route's builder also records the page it makes, so `page` follows whichever instance
        // the navigator asked for last.
        Navigator::instance().addRoute(
            {QStringLiteral("/page"), [this] { return page = new EscCountingPage; }});
        QWidget *root = windowOfWidth(1280, 800);
        root->show();
        Navigator::instance().to(QStringLiteral("/page"));
        QApplication::processEvents();
    }

    static void pressEsc(QWidget *at)
    {
        // keyClick sends the key to the widget it is given, so the press starts at `at` even if
        // the focus change did not take effect, for example in a window that is not active.
        at->setFocus();
        QTest::keyClick(at, Qt::Key_Escape);
        QApplication::processEvents();
    }

    // Not owned here. Between reset() and the next openPage() it may point to a page already
    // deleted.
    EscCountingPage *page = nullptr;
};

} // namespace

TEST_P(DialogEscapeTest, EscCancelsItWhereverTheFocusIs)
{
    // Two full rounds, each with its own dialog and page. The second puts the focus back on the
    // page, as when a dialog opens without taking it.
    for (const bool focusBeneath : {false, true}) {
        SCOPED_TRACE(focusBeneath ? "focus left on the page" : "focus in the dialog");
        GetParam().open();
        QApplication::processEvents();
        // Has to stop the round on failure, because topDialog() is dereferenced next.
        ASSERT_TRUE(Navigator::instance().isDialogOpen());
        QWidget *content = Navigator::instance().topDialog()->content();
        // The focus may be nowhere or still on the page. The key then goes to the dialog's
        // content, so this round really starts inside the dialog.
        QWidget *inside = QApplication::focusWidget();
        if (!inside || !content->isAncestorOf(inside))
            inside = content;
        page->escapes = 0;

        pressEsc(focusBeneath ? page : inside);

        // For a dialog that closes, the expected value is false; for one without a cancel it is
        // true, so a dialog that wrongly vanishes fails as well.
        EXPECT_EQ(Navigator::instance().isDialogOpen(), !GetParam().closes);
        // Must hold for the dialogs that stay too, and even when the key was sent to the page
        // itself: it has to be caught before the page handles it.
        EXPECT_EQ(page->escapes, 0) << "the page beneath got the key";
        Navigator::instance().reset();
        // processEvents() does not reliably run deletions queued by deleteLater(), so they are
        // delivered by hand here. Otherwise widgets of this round could linger into the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        openPage();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogEscapeTest, testing::ValuesIn(escapeCases()),
                         [](const testing::TestParamInfo<EscapeCase> &info) { return info.param.name; });

// A double click on a dialog's button: the first click closes the dialog, the second reaches nothing.
TEST(DialogClick, ADoubleClickOnAClosingButtonNeverActsOnThePageBeneath)
{
    QWidget *root = windowOfWidth(1280, 800);
    int pageClicks = 0;
    // The page is the button itself, so a click that falls through onto it is counted wherever on
    // the button it lands.
    Navigator::instance().addRoute({QStringLiteral("/button"), [&pageClicks] {
                                        auto *button = new QPushButton(QStringLiteral("beneath"));
                                        QObject::connect(button, &QPushButton::clicked,
                                                         [&pageClicks] { ++pageClicks; });
                                        return button;
                                    }});
    root->show();
    // The clicks below go through the native window, which has to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(root));
    Navigator::instance().to(QStringLiteral("/button"));
    int confirmed = 0;
    Navigator::instance().openDialog(new ConfirmationDialog(
        {.onConfirm = [&confirmed] { ++confirmed; }, .message = QStringLiteral("Go?")}));
    QApplication::processEvents();
    auto *confirm = Navigator::instance().topDialog()->content()->findChild<QAbstractButton *>(
        QStringLiteral("confirmationConfirm"));
    ASSERT_NE(confirm, nullptr);
    const QPoint at = confirm->mapTo(root, confirm->rect().center());

    // Sent to the window and not to the dialog's button, so Qt looks up the widget under the point
    // for each event. With the dialog closed by the first click, the second could then land on the
    // page, which is the case under test.
    QTest::mouseDClick(root->windowHandle(), Qt::LeftButton, {}, at);
    QApplication::processEvents();

    EXPECT_FALSE(Navigator::instance().isDialogOpen());
    // Exactly one: the second click must not confirm again either.
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(pageClicks, 0);
}
