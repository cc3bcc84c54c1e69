// The staff screens: the list's cards, badges and empty state, the form's rows and checks, and the form
// inside the settings panel saving, closing and deleting through the controller.

#include "staff_fixture.h"

#include "features/admin/staff/view/add_edit_waiter_screen.h"
#include "features/admin/staff/view/waiters_screen.h"
#include "features/admin/staff/view/waiters_screen_desktop.h"
#include "features/admin/staff/view/waiters_screen_mobile.h"
#include "features/admin/staff/widgets/waiter_card.h"
#include "gui/kit/app_text_field.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "localization/app_translations.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "support/widget_test_support.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace WidgetTest;

namespace
{

// Builds the staff list, the settings panel and the form as real widgets on the fixture's
// controller, presses their buttons and reads back texts, states and captured requests. Widgets
// are found by object name, a card by its account id. A save runs from the form through the
// controller to the scripted answer: success closes the panel's form and reloads the list, a
// refusal leaves the form open. Tests therefore script the answer before pressing, and wait for
// the closed form, a message or the finished load before they check.
QList<WaiterCard *> cardsIn(const QWidget *view)
{
    QList<WaiterCard *> shown;
    // isVisibleTo() asks whether the card would show if the view did, so the result does not
    // depend on the view itself being on screen.
    for (WaiterCard *card : view->findChildren<WaiterCard *>())
        if (card->isVisibleTo(view))
            shown << card;
    return shown;
}

WaiterCard *cardOf(const QWidget *view, const QString &id)
{
    for (WaiterCard *card : cardsIn(view))
        if (card->property("waiterId").toString() == id)
            return card;
    // The failure is recorded here with the id, so the test's output names the card that was not
    // found.
    ADD_FAILURE() << "no card of " << id.toStdString();
    return nullptr;
}

QStringList badgesOf(const WaiterCard *card)
{
    QStringList badges;
    // The prefix is followed by the permission's key, as in badge_manageTables; it keeps the
    // card's other labels, such as the name and the tag, out of the result.
    for (QLabel *label : card->findChildren<QLabel *>())
        if (label->objectName().startsWith(QStringLiteral("badge_")))
            badges << label->text();
    return badges;
}

QList<bool> ticks(const AddEditWaiterScreen *form)
{
    QList<bool> checked;
    // This order is the one the expected lists are written in: four order and invoice rights, then
    // the three modules. Ravi's {false, false, true, false, true, true, false} thus reads as
    // printInvoice, manageTables and manageMenu.
    for (const char *key : {"manageOrders", "editOrder", "printInvoice", "whatsappInvoice", "manageTables",
                            "manageMenu", "posBilling"})
        checked
            << named<QCheckBox>(form, QStringLiteral("permission_") + QString::fromLatin1(key))->isChecked();
    return checked;
}

QString errorUnder(const QWidget *form, const QString &field)
{
    // An empty result means that no error is shown: the label is either absent or hidden.
    auto *label = named<AppTextField>(form, field)->findChild<QLabel *>(QStringLiteral("textFieldError"));
    return label && label->isVisibleTo(form) ? label->text() : QString();
}

void type(const QWidget *form, const QString &field, const QString &text)
{
    // A field and its line edit share a base name, so "staffName" leads to "staffNameEdit". Key
    // clicks are used because setText() would not emit textEdited as real typing does.
    QLineEdit *edit = named<QLineEdit>(form, field + QStringLiteral("Edit"));
    edit->clear();
    QTest::keyClicks(edit, text);
}

} // namespace

class StaffViews : public StaffFixture
{
protected:
    void SetUp() override
    {
        StaffFixture::SetUp();
        // Waits for the first list, so each test starts with Ravi at index 0 and Kiran at index 1.
        putController();
        Translator::instance().setTable(AppTranslations::keys());
    }
    void TearDown() override
    {
        Translator::instance().setTable({});
        // The translator outlives the test, and one test switches it to Hindi, so the language is
        // put back as well as the table.
        Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
        StaffFixture::TearDown();
    }
};

TEST_F(StaffViews, TheListShowsEachAccountWithTheBadgesOfItsModulesAndTheEmptyState)
{
    WaitersScreen screen(true);
    showIn(&screen, 1200);
    ASSERT_EQ(cardsIn(&screen).size(), 2);
    // Ravi may also print invoices, but that right has no badge; "Orders" is missing because his
    // manageOrders is off.
    EXPECT_EQ(badgesOf(cardOf(&screen, "w1")), (QStringList{"Tables", "Menu"}));
    EXPECT_EQ(badgesOf(cardOf(&screen, "w2")), QStringList{"Orders"}); // no permissions: the defaults
    // Each badge's tick is drawn in its module's colour.
    const struct {
        const char *card;
        const char *badge;
        QColor colour;
    } ticks[] = {
        {"w1", "badge_manageTables", AppTheme::materialGreen},
        {"w1", "badge_manageMenu", AppTheme::orange},
        {"w2", "badge_manageOrders", AppTheme::blue},
    };
    for (const auto &t : ticks) {
        SCOPED_TRACE(t.badge);
        // The tick is not inside the named text label but beside it, so the search starts from the
        // label's parent.
        auto *tick = named<QLabel>(cardOf(&screen, t.card), t.badge)->parentWidget()->findChild<IconView *>();
        ASSERT_TRUE(tick);
        EXPECT_EQ(tick->icon(), AppIcon::check);
        EXPECT_EQ(tick->colour(), t.colour);
    }
    // The person's name; the user name only for an account without one.
    EXPECT_EQ(named<QLabel>(cardOf(&screen, "w1"), "waiterName")->text(), "Ravi Kumar");
    EXPECT_EQ(named<QLabel>(cardOf(&screen, "w2"), "waiterName")->text(), "Kiran");
    EXPECT_EQ(named<QLabel>(cardOf(&screen, "w2"), "waiterTag")->text(), "WAITER / STAFF");

    server.reply("GET", QStringLiteral("/api/restaurant/waiters"), jsonReply(200, R"({"waiters":[]})"));
    await(controller->fetchWaiters());
    // Lets the screen finish its work on the new list before the cards are counted.
    QApplication::processEvents();
    EXPECT_TRUE(cardsIn(&screen).isEmpty());
    EXPECT_EQ(named<QLabel>(&screen, "staffEmptyTitle")->text(), "No Staff Members Added Yet");
    EXPECT_EQ(named<IconView>(&screen, "staffEmptyIcon")->icon(), AppIcon::badge);
}

TEST_F(StaffViews, TheListsAndTheFormShowTheirIcons)
{
    WaitersScreenDesktop desktop(false);
    WaitersScreenMobile mobile;
    // No account is passed, so this is the form for a new one, hence the person-add icon expected
    // below. Nothing is pressed, so the callback can stay empty.
    AddEditWaiterScreen form(std::nullopt, {}, true);
    const struct {
        QWidget *view;
        const char *icon;
        AppIcon expected;
    } cases[] = {
        {&desktop, "staffHeaderIcon", AppIcon::badge},
        {&mobile, "staffHeaderIcon", AppIcon::badge},
        {&form, "staffFormIcon", AppIcon::personAdd},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.icon);
        EXPECT_EQ(named<IconView>(c.view, c.icon)->icon(), c.expected);
    }
    // The "Add Staff" buttons carry the person-add icon beside their bare text.
    for (QWidget *view : {static_cast<QWidget *>(&desktop), static_cast<QWidget *>(&mobile)}) {
        const auto *add = named<QPushButton>(view, "addStaffButton");
        EXPECT_FALSE(add->icon().isNull());
        // The text must equal the translated words exactly, so a symbol placed in the text in
        // place of a real icon would fail.
        EXPECT_EQ(add->text(), trKey(QStringLiteral("addStaff")));
        EXPECT_EQ(add->accessibleName(), trKey(QStringLiteral("addStaff")));
    }
}

TEST_F(StaffViews, OnAPhoneTheAddButtonStandsAboveTheBottomBar)
{
    // The administrator's home is up, so the page frame shows its bottom bar.
    SessionState::instance().setHasAdminHome(true);
    SessionState::instance().setAdminHomeInitialized(true);
    SessionState::instance().setSelectedScreen(HomeScreenType::settings);
    WaitersScreenMobile screen;
    showIn(&screen, 600);
    QApplication::processEvents();
    const auto *add = named<QPushButton>(&screen, "addStaffButton");
    const auto *bar = named<QWidget>(&screen, "adminBottomNavBar");
    const auto *settingsTab = named<QWidget>(bar, "navSettings");
    ASSERT_TRUE(add->isVisible() && settingsTab->isVisible());
    // Both rectangles are mapped to the screen's coordinates first, since a widget's own position
    // is relative to its parent and the two could not be compared.
    const QRect button(add->mapTo(&screen, QPoint(0, 0)), add->size());
    const QRect barArea(bar->mapTo(&screen, QPoint(0, 0)), bar->size());
    // An empty rectangle intersects nothing, so the overlap check below only means something for a
    // bar with a real height.
    EXPECT_GT(barArea.height(), 0);
    EXPECT_FALSE(button.intersects(barArea))
        << "button " << button.y() << "+" << button.height() << ", bar " << barArea.y();
    // A button below the bar or pushed off the top would not overlap it either; these two checks
    // place it above the bar and inside the screen.
    EXPECT_LE(button.bottom(), barArea.top());
    EXPECT_GE(button.top(), 0);
}

TEST_F(StaffViews, TheFormStartsFromTheAccountOrTheNewAccountDefaults)
{
    const WaiterModel ravi = controller->waiters().at(0);
    const WaiterModel kiran = controller->waiters().at(1);
    const struct {
        const char *name;
        std::optional<WaiterModel> account;
        // In the order of ticks(). A new account and one without permissions start alike, with the
        // order and invoice rights on and the modules off.
        QList<bool> ticked;
        const char *nameText;
        const char *title;
        const char *save;
    } cases[] = {
        {"new account",
         std::nullopt,
         {true, true, true, true, false, false, false},
         "",
         "Add New Staff Member",
         "Save Staff Member"},
        {"account without permissions",
         kiran,
         {true, true, true, true, false, false, false},
         "Kiran",
         "Edit Staff Account",
         "Update Staff Member"},
        {"account with permissions",
         ravi,
         {false, false, true, false, true, true, false},
         "Ravi Kumar",
         "Edit Staff Account",
         "Update Staff Member"},
    };
    for (const auto &c : cases) {
        AddEditWaiterScreen form(
            c.account, [] {}, true);
        EXPECT_EQ(ticks(&form), c.ticked) << c.name;
        EXPECT_EQ(named<QLineEdit>(&form, "staffNameEdit")->text(), c.nameText) << c.name;
        // The password starts empty for a known account too; left that way, an update sends none.
        EXPECT_TRUE(named<QLineEdit>(&form, "staffPasswordEdit")->text().isEmpty()) << c.name;
        EXPECT_EQ(named<QLineEdit>(&form, "staffPasswordEdit")->echoMode(), QLineEdit::Password) << c.name;
        EXPECT_EQ(named<QLabel>(&form, "staffFormTitle")->text(), c.title) << c.name;
        EXPECT_EQ(named<QPushButton>(&form, "staffFormSave")->text(), c.save) << c.name;
        EXPECT_EQ(named<QCheckBox>(&form, "permission_posBilling")->accessibleName(), "POS & Manual Billing")
            << c.name;
    }
}

// On a Hindi page the form shows and reads its titles, fields, permissions, buttons and checks in Hindi.
TEST_F(StaffViews, TheFormReadsInThePagesLanguage)
{
    // The language is set before the form is built, so its texts are made in Hindi from the start.
    Translator::instance().setLocale(QStringLiteral("hi"), QStringLiteral("IN"));
    AddEditWaiterScreen form(
        std::nullopt, [] {}, true);
    showIn(&form, 1200);
    const auto hindi = [](const char *text) { return QString::fromUtf8(text); };
    EXPECT_EQ(named<QLabel>(&form, "staffFormTitle")->text(), hindi("नया स्टाफ सदस्य जोड़ें"));
    EXPECT_EQ(named<QLineEdit>(&form, "staffNameEdit")->accessibleName(), hindi("स्टाफ का नाम"));
    EXPECT_EQ(named<QLineEdit>(&form, "staffMobileEdit")->accessibleName(), hindi("मोबाइल नंबर (लॉगिन आईडी)"));
    EXPECT_EQ(named<QCheckBox>(&form, "permission_manageOrders")->accessibleName(), hindi("ऑर्डर प्रबंधित करें"));
    EXPECT_EQ(named<QCheckBox>(&form, "permission_posBilling")->accessibleName(),
              hindi("पीओएस और मैनुअल बिलिंग"));
    EXPECT_EQ(named<QLabel>(&form, "permissionDetail_manageTables")->text(),
              hindi("टेबल की स्थिति, लेआउट और असाइनमेंट देखें"));
    EXPECT_EQ(named<QToolButton>(&form, "staffFormBack")->accessibleName(), hindi("स्टाफ सूची पर वापस जाएँ"));
    // Saving the empty form brings up the name check, so the message under the field can be read
    // in Hindi too.
    named<QPushButton>(&form, "staffFormSave")->click();
    EXPECT_EQ(named<QPushButton>(&form, "staffFormSave")->text(), hindi("स्टाफ सदस्य सहेजें"));
    EXPECT_EQ(errorUnder(&form, "staffName"), hindi("नाम आवश्यक है"));
}

TEST_F(StaffViews, TheFormsFieldsAndSubtitleKeepTheirHeightAtEveryWidth)
{
    for (const int width : {1200, 600, 420}) {
        AddEditWaiterScreen form(
            controller->waiters().at(1), [] {}, true);
        showIn(&form, width, 2000); // room for the whole form, as the panel's scroll view gives
        for (const char *field : {"staffNameEdit", "staffMobileEdit", "staffPasswordEdit"}) {
            const auto *edit = named<QLineEdit>(&form, QString::fromLatin1(field));
            // A layout short of room can squeeze a widget below its hint, which would cut the text
            // in the field.
            EXPECT_GE(edit->height(), edit->minimumSizeHint().height()) << field << " at " << width;
        }
        const auto *subtitle = named<QLabel>(&form, "staffFormSubtitle");
        // The height a wrapped text needs depends on its width, so it is asked for at the width
        // the label was really given.
        EXPECT_GE(subtitle->height(), subtitle->heightForWidth(subtitle->width())) << "cut at " << width;
    }
}

TEST_F(StaffViews, SavingShowsTheChecksUnderTheFieldsAndSendsNothing)
{
    int closed = 0;
    AddEditWaiterScreen form(
        std::nullopt, [&closed] { ++closed; }, true);
    showIn(&form, 1200);
    // Drops the opening list load, so a request found later can only come after this point.
    server.clearRequests();
    // Each entry breaks its own field's rule: blanks only, nine digits, three characters. All
    // three messages must show at once, not just the first.
    type(&form, "staffName", "  ");
    type(&form, "staffMobile", "900000000");
    type(&form, "staffPassword", "abc");
    named<QPushButton>(&form, "staffFormSave")->click();
    EXPECT_EQ(errorUnder(&form, "staffName"), "Name is required");
    EXPECT_EQ(errorUnder(&form, "staffMobile"), "Enter a valid 10-digit mobile number");
    EXPECT_EQ(errorUnder(&form, "staffPassword"), "Password must be at least 4 characters");
    // Gives a request that was wrongly started the time to reach the server before its absence is
    // checked.
    QTest::qWait(30);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(closed, 0);

    // The eye is read by what a press does, in the page's language.
    auto *eye = named<QToolButton>(&form, "staffPasswordVisibility");
    eye->click();
    // The second press returns the field to hidden, so the label read next has been through a
    // change and back and is not just the starting one.
    eye->click();
    EXPECT_EQ(eye->accessibleName(), "Show password");
    // Icons have no comparison of their own, so both states are drawn at the same size and
    // compared as images.
    const QImage hiddenEye = eye->icon().pixmap(20).toImage();
    eye->click();
    EXPECT_EQ(named<QLineEdit>(&form, "staffPasswordEdit")->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(eye->accessibleName(), "Hide password");
    Translator::instance().setTable({});
    // The button shows only its icon; the words are carried by the accessible name.
    EXPECT_TRUE(eye->text().isEmpty());
    EXPECT_NE(eye->icon().pixmap(20).toImage(), hiddenEye) << "the open eye replaces the crossed-out one";
}

TEST_F(StaffViews, AnEditInThePanelSavesWithoutThePasswordClosesAndReloads)
{
    server.reply("PUT", QStringLiteral("/api/restaurant/waiters/w2"), jsonReply(200, "{}"));
    WaitersScreenDesktop panel(true);
    showIn(&panel, 1200);
    named<QToolButton>(cardOf(&panel, "w2"), "waiterEdit")->click();
    QApplication::processEvents();
    ASSERT_TRUE(panel.isFormShown());
    auto *form = panel.findChild<AddEditWaiterScreen *>();
    ASSERT_NE(form, nullptr);
    type(form, "staffName", "Kiran S");
    // Kiran has the default permissions, where posBilling is off, so a single click grants it.
    named<QCheckBox>(form, "permission_posBilling")->click();
    // Cleared only once the form is open and filled in, so that what follows belongs to the save.
    server.clearRequests();
    named<QPushButton>(form, "staffFormSave")->click();

    // The form closes only after a successful answer, so once it is gone the PUT has been captured
    // and can be read.
    ASSERT_TRUE(waitUntil([&] { return !panel.isFormShown(); }));
    const QList<CapturedRequest> puts = requestsTo("/api/restaurant/waiters/w2");
    ASSERT_EQ(puts.size(), 1);
    const Json body = bodyOf(puts.first());
    EXPECT_FALSE(body.contains("password"));
    EXPECT_EQ(body["name"], "Kiran S");
    // The mobile number was not touched, yet it is sent along with the changed name.
    EXPECT_EQ(body["mobile"], "9000000004");
    EXPECT_EQ(body["permissions"]["posBilling"], true);
    EXPECT_TRUE(waitUntil([this] { return listLoads() >= 1 && !controller->isLoading(); }));
}

TEST_F(StaffViews, UpdatingAnUnchangedAccountSendsThePersonsOwnName)
{
    // Saved as they stand, an account with a name keeps it and one without keeps its user name: an unchanged
    // form never renames the person to the login.
    const struct {
        const char *id;
        // Serves twice: as the text the form must open with and as the name the update must send.
        const char *sentName;
    } cases[] = {{"w1", "Ravi Kumar"}, {"w2", "Kiran"}};
    for (const auto &c : cases) {
        const QString path = QStringLiteral("/api/restaurant/waiters/") + QString::fromLatin1(c.id);
        server.reply("PUT", path, jsonReply(200, "{}"));
        WaitersScreenDesktop panel(true);
        showIn(&panel, 1200);
        named<QToolButton>(cardOf(&panel, QString::fromLatin1(c.id)), "waiterEdit")->click();
        QApplication::processEvents();
        auto *form = panel.findChild<AddEditWaiterScreen *>();
        ASSERT_NE(form, nullptr) << c.id;
        EXPECT_EQ(named<QLineEdit>(form, "staffNameEdit")->text(), c.sentName) << c.id;
        server.clearRequests();
        named<QPushButton>(form, "staffFormSave")->click();
        ASSERT_TRUE(waitUntil([&] { return !panel.isFormShown(); })) << c.id;
        const QList<CapturedRequest> puts = server.requestsTo(path);
        ASSERT_EQ(puts.size(), 1) << c.id;
        EXPECT_EQ(bodyOf(puts.first())["name"], c.sentName) << c.id;
        // The reload ends within its own round, so the next panel is not built while the list is
        // still changing.
        ASSERT_TRUE(waitUntil([this] { return !controller->isLoading(); }));
    }
}

TEST_F(StaffViews, AFailedSaveKeepsTheFormWithItsEntries)
{
    server.reply("POST", QStringLiteral("/api/restaurant/waiters"),
                 jsonReply(400, R"({"message":"Invalid"})"));
    WaitersScreenDesktop panel(true);
    showIn(&panel, 1200);
    named<QPushButton>(&panel, "addStaffButton")->click();
    QApplication::processEvents();
    auto *form = panel.findChild<AddEditWaiterScreen *>();
    ASSERT_NE(form, nullptr);
    type(form, "staffName", "Asha");
    type(form, "staffMobile", "9123456789");
    type(form, "staffPassword", "s3cret");
    named<QPushButton>(form, "staffFormSave")->click();
    // The message is the sign that the refusal has arrived. Events are then run once more, so a
    // form about to close would have done so before the check.
    ASSERT_TRUE(waitUntil([this] { return !feedback->messages.isEmpty(); }));
    QApplication::processEvents();
    EXPECT_TRUE(panel.isFormShown());
    EXPECT_EQ(named<QLineEdit>(form, "staffNameEdit")->text(), "Asha");

    // Cancel closes the form even though nothing was saved.
    named<QPushButton>(form, "staffFormCancel")->click();
    QApplication::processEvents();
    EXPECT_FALSE(panel.isFormShown());
}

TEST_F(StaffViews, TheOwnAccountsPermissionRowsAreLocked)
{
    // Only the id differs between the two forms below; the permissions are Ravi's in both. The
    // lock must therefore come from the id matching the signed-in account.
    WaiterModel own = controller->waiters().at(0);
    own.id = QStringLiteral("a1"); // the signed-in administrator
    AddEditWaiterScreen form(
        own, [] {}, true);
    EXPECT_FALSE(named<QCheckBox>(&form, "permission_manageMenu")->isEnabled());
    EXPECT_EQ(named<QLabel>(&form, "ownPermissionsNote")->text(),
              WaiterManagementController::kOwnPermissions);
    AddEditWaiterScreen other(
        controller->waiters().at(0), [] {}, true);
    EXPECT_TRUE(named<QCheckBox>(&other, "permission_manageMenu")->isEnabled());
}

TEST_F(StaffViews, DeletingAsksFirstThenDeletesAndReloads)
{
    server.reply("DELETE", QStringLiteral("/api/restaurant/waiters/w1"),
                 ScriptedReply{204, {}, {}, 0, false});
    WaitersScreen screen(true);
    showIn(&screen, 1200);
    server.clearRequests();
    // The press only opens the question; the account is deleted after the confirmation.
    named<QToolButton>(cardOf(&screen, "w1"), "waiterDelete")->click();
    Navigator &navigator = Navigator::instance();
    // The next lines read the top dialog, so the test stops here if there is none.
    ASSERT_EQ(navigator.dialogCount(), 1);
    EXPECT_EQ(named<QLabel>(navigator.topDialog()->content(), "confirmationMessage")->text(),
              "Are you sure you want to delete account for \"Ravi Kumar\" (9000000002)?");
    named<QPushButton>(navigator.topDialog()->content(), "confirmationConfirm")->click();
    // The dialog is gone as soon as it is confirmed, without waiting for the server's answer.
    EXPECT_EQ(navigator.dialogCount(), 0);
    ASSERT_TRUE(waitUntil([this] { return listLoads() == 1 && !controller->isLoading(); }));
    EXPECT_EQ(requestsTo("/api/restaurant/waiters/w1").size(), 1);
    // A 204 answer has no body to take a message from, so the controller's own text is shown.
    EXPECT_EQ(feedback->messages, QStringList{"Waiter removed successfully"});
}
