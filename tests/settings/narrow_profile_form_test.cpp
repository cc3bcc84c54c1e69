// The narrow profile form at phone width: its fields in order under their headings, every field starred, the
// logo sized from the width, the checks' messages and the saved body on the wire; the switch to the wide form
// on a wide window.

#include "settings_fixture.h"

#include "features/admin/settings/view/edit_admin_info_desktop.h"
#include "features/admin/settings/view/edit_admin_info_mobile.h"
#include "features/admin/settings/view/logo_avatar.h"
#include "features/admin/settings/view/profile_picture_dialog.h"
#include "gui/kit/app_text_field.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "shell/app_routes.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <utility>

// Drives the profile form by mouse and keyboard and checks the widgets, the requests sent and the
// session. Most tests go through open(), which sizes the navigator's root, routes to the page and
// waits for loading to end; type() and save() then act on the fields by object name. Two tests
// build a form directly, to give it an exact width without the navigator. The controller's form
// fields outlive a page, so loops over several cases refill them from the session with
// initializeProfileControllers().
class NarrowProfileForm : public SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        // The fixture's pointer is emptied as the controller goes to Get; from here on the tests
        // look it up with Get::find.
        Get::put(std::exchange(controller, nullptr), true);
        declareAppRoutes();
    }

    // Opens the profile page in a window `width` wide, once the settings controller has filled the form.
    void open(int width)
    {
        QWidget *root = Navigator::instance().root();
        root->resize(width, 800);
        root->show();
        Navigator::instance().to(PageRoutes::editAdminInfo);
        // The request is the sign that loading is under way, and the pause lets its reply be
        // handled. Messages are cleared last, so a test that waits for one sees its own.
        ASSERT_TRUE(waitUntil([&] { return !requestsTo("/api/auth/settings/payment").isEmpty(); }));
        QTest::qWait(50);
        feedback->messages.clear();
    }

    // Looks on the current page at the time of the call, so call it again after a switch of forms
    // instead of keeping the pointer.
    template <class T = QWidget> static T *find(const QString &name) { return WidgetTest::onPage<T>(name); }

    // Replaces the text of the field named `field` (one line or several) as a user would.
    static void type(const char *field, const QString &text)
    {
        // The editor inside a field carries the field's name plus "Edit": "phoneField" holds
        // "phoneFieldEdit".
        auto *edit = find(QString::fromLatin1(field) + QStringLiteral("Edit"));
        ASSERT_TRUE(edit);
        edit->setFocus();
        // Selecting everything and pressing Backspace empties the field even when the new text is
        // empty, which the tests for missing values rely on. Real key events also pass through the
        // editor's own input handling, which setText would skip.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    static void save()
    {
        auto *button = find(QStringLiteral("subScreenSave"));
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
};

TEST_F(NarrowProfileForm, ShowsTheEightStarredFieldsUnderTheirHeadings)
{
    open(600);
    ASSERT_TRUE(find(QStringLiteral("editAdminInfoMobile")));
    EXPECT_FALSE(find(QStringLiteral("logoBox"))) << "the wide form's logo box";
    EXPECT_EQ(find<QLabel>(QStringLiteral("subScreenTitle"))->text(), "Edit Your Profile");

    // Reads the form in layout order, starting from the layout that holds the username field.
    // Labels are noted by their text and other widgets by object name; an item without a widget,
    // such as a spacer, is skipped.
    QLayout *form = find(QStringLiteral("usernameField"))->parentWidget()->layout();
    QStringList shown;
    for (int i = 0; i < form->count(); ++i) {
        QWidget *w = form->itemAt(i)->widget();
        if (auto *label = qobject_cast<QLabel *>(w))
            shown << label->text();
        else if (w)
            shown << w->objectName();
    }
    EXPECT_EQ(shown,
              (QStringList{"logoAvatar", "Tap To Change Logo", "Admin Information", "usernameField",
                           "emailField", "mobileField", "Restaurant Information", "restaurantNameField",
                           "phoneField", "addressField", "latitudeField", "longitudeField"}));
    // The filter keeps the eight names containing "Field" and drops the logo and the headings.
    for (const QString &name : shown.filter(QStringLiteral("Field"))) {
        QWidget *field = find(name);
        EXPECT_TRUE(field->findChild<QLabel *>(QStringLiteral("fieldCaptionStar"))) << name.toStdString();
        // The star is a label of its own, so a caption ending in one as well would show it twice.
        EXPECT_FALSE(field->findChild<QLabel *>(QStringLiteral("fieldCaptionText"))->text().endsWith(u'*'));
    }
    // A whole-number coordinate is shown with its decimal, "27.0" and not "27".
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("latitudeFieldEdit"))->text(), "27.0");
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("emailFieldEdit"))->placeholderText(), "Enter Email");
}

TEST_F(NarrowProfileForm, LogoFollowsTheWidthAndWearsACameraBadge)
{
    // At 600 the radius of 65 makes the logo 2 * (65 + 3) = 136 wide with a badge of 22 + 10 = 32;
    // at 300 it is 2 * (54 + 3) = 114 with a badge of 28.
    const struct {
        int width;
        int radius;
        int badgeIcon;
    } cases[] = {{600, 65, 22}, {300, 54, 18}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        EditAdminInfoMobile page;
        page.resize(c.width, 800);
        page.show();
        auto *logo = page.findChild<LogoAvatar *>(QStringLiteral("logoAvatar"));
        EXPECT_EQ(logo->width(), 2 * (c.radius + 3)); // the circle inside a 3 px ring
        EXPECT_EQ(logo->badgeRect().width(), c.badgeIcon + 10);
        // The badge sits exactly in the logo's bottom right corner, whatever the size.
        EXPECT_EQ(logo->badgeRect().bottomRight(), logo->rect().bottomRight());
        EXPECT_EQ(logo->text(), "A") << "the username's first letter";
    }
    // Below any width the page can take, the smallest logo and badge.
    EXPECT_EQ(EditAdminInfoMobile::logoRadius(150), 40);
    EXPECT_EQ(EditAdminInfoMobile::badgeIconSize(40), 14);
}

TEST_F(NarrowProfileForm, TappingTheLogoOpensTheSheetOnAPhoneAndTheDialogOnADesktop)
{
    open(600);
    find<LogoAvatar>(QStringLiteral("logoAvatar"))->click();
    ASSERT_TRUE(Navigator::instance().isDialogOpen());
    EXPECT_EQ(Navigator::instance().topDialog()->name(), "logoSheet");
    // The sheet has to be gone before the second half, which checks that a desktop tap opens no
    // navigator dialog.
    Navigator::instance().closeDialog();

    Navigator::instance().root()->resize(1280, 800);
    // The narrow page is built by hand here, since the routed page changes to the wide form in a
    // window this wide. With the root as its parent it still belongs to the 1280 px window.
    EditAdminInfoMobile page(Navigator::instance().root());
    page.findChild<LogoAvatar *>(QStringLiteral("logoAvatar"))->click();
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
    // This dialog hangs under the root widget and is unknown to the navigator, so it is searched
    // for by type. It is still visible after click() has returned, so the tap does not block until
    // it is closed.
    auto *dialog = Navigator::instance().root()->findChild<ProfilePictureDialog *>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    dialog->reject();
}

TEST_F(NarrowProfileForm, SaveShowsTheFirstProblemAndSendsNothing)
{
    // One field is wrong per case. Three spaces count as an empty mobile number, and "12,5" is
    // refused because a comma does not stand for the decimal point.
    const struct {
        const char *field;
        QString text;
        QString message;
    } cases[] = {
        {"usernameField", QString(), QStringLiteral("Please enter your name")},
        {"mobileField", QStringLiteral("   "), QStringLiteral("Please enter mobile number")},
        {"phoneField", QString(), QStringLiteral("Please enter restaurant phone")},
        {"latitudeField", QStringLiteral("12,5"), QStringLiteral("Please enter a valid latitude")},
        {"longitudeField", QStringLiteral("east"), QStringLiteral("Please enter a valid longitude")},
    };
    open(600);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        // Refills the form from the session; otherwise the previous case's wrong field could still
        // be the first problem reported.
        Get::find<AdminProfileController>()->initializeProfileControllers();
        feedback->messages.clear();
        type(c.field, c.text);
        save();
        QTest::qWait(20);
        // Comparing the whole list also rules out a second message for the same save.
        EXPECT_EQ(feedback->messages, QStringList{c.message});
    }
    // Checked once after the loop, so a request sent by one of the five cases would show here.
    EXPECT_TRUE(requestsTo("/api/restaurant/profile").isEmpty());
    EXPECT_EQ(feedback->busyShown, 0);
}

TEST_F(NarrowProfileForm, SaveSendsTheTypedProfile)
{
    // The reply is an empty object, so the new name and address found in the session below cannot
    // have come from it.
    server.reply("PUT", "/api/restaurant/profile", jsonReply(200, "{}"));
    open(600);
    // The outer spaces are trimmed on saving while the inner one stays: the body and the session
    // both hold "asha k".
    type("usernameField", QStringLiteral(" asha k "));
    type("addressField", QStringLiteral("2 Lake View"));
    type("latitudeField", QStringLiteral("26.85"));
    type("longitudeField", QString());
    save();
    ASSERT_TRUE(waitUntil([&] { return !requestsTo("/api/restaurant/profile").isEmpty(); }));
    const CapturedRequest sent = requestsTo("/api/restaurant/profile").first();
    EXPECT_EQ(sent.method, "PUT");
    // The cleared longitude is left out of the body, not sent as 0 or null. Fields that were not
    // typed into go along with their loaded values. Comparing the dumped text pins the order of
    // the keys too.
    EXPECT_EQ(bodyOf(sent).dump(),
              R"({"username":"asha k","email":"asha@example.com","mobile":"9000000001",)"
              R"("restaurantName":"Cafe Uno","address":"2 Lake View","phone":"020-1234","latitude":26.85})");
    ASSERT_TRUE(waitUntil([&] { return !feedback->messages.isEmpty(); }));
    EXPECT_EQ(SessionState::instance().currentUser()->username, "asha k");
    EXPECT_EQ(SessionState::instance().currentRestaurant()->address, "2 Lake View");
}

TEST_F(NarrowProfileForm, WideWindowShowsTheWideFormKeepingTheEdits)
{
    open(1280);
    EXPECT_FALSE(find(QStringLiteral("editAdminInfoMobile")));
    ASSERT_TRUE(find(QStringLiteral("logoBox")));
    type("usernameField", QStringLiteral("ravi"));

    // The edit has not been saved at this point, so "ravi" can survive the change of form only if
    // it is kept outside the wide form's widgets.
    Navigator::instance().root()->resize(600, 800);
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("editAdminInfoMobile")) != nullptr; }));
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("usernameFieldEdit"))->text(), "ravi");
}

// The wide form keeps two fields to a row while the row is at least 560 wide and stacks them below that.
TEST_F(NarrowProfileForm, TheWideFormStacksItsRowsBelow560)
{
    // 560 is the narrowest row that still keeps its pairs, so the limit itself is tested as well
    // as a width below it.
    const struct {
        int width;
        bool paired;
    } cases[] = {{900, true}, {560, true}, {540, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        EditAdminInfoDesktop form(true);
        form.resize(c.width + 40, 1400); // the form's own margins
        form.show();
        QCoreApplication::processEvents();
        const auto *row = form.findChild<QWidget *>(QStringLiteral("profileRow2"));
        ASSERT_NE(row, nullptr);
        // Guards the 40 px added for the margins: a 560 px row needs a form of 600. If the margins
        // change, the test stops here instead of judging the wrong width.
        ASSERT_EQ(row->width(), c.width);
        for (const auto &[left, right] :
             {std::pair{"usernameField", "emailField"}, std::pair{"phoneField", "addressField"},
              std::pair{"latitudeField", "longitudeField"}}) {
            const QWidget *first = form.findChild<QWidget *>(QString::fromLatin1(left));
            const QWidget *second = form.findChild<QWidget *>(QString::fromLatin1(right));
            // Positions are mapped to the form, because a field's own y is relative to its parent
            // and the two could not be compared safely otherwise.
            const QPoint a = first->mapTo(&form, QPoint(0, 0));
            const QPoint b = second->mapTo(&form, QPoint(0, 0));
            EXPECT_EQ(a.y() == b.y(), c.paired) << left;
            // Different tops alone would also fit two overlapping fields; stacked means that the
            // second starts at or below the bottom of the first.
            EXPECT_EQ(b.y() >= a.y() + first->height(), !c.paired) << left;
        }
    }
}

// The address takes two lines (and keeps a line break); the coordinates offer a number pad with a decimal
// point, on both forms.
TEST_F(NarrowProfileForm, AddressTakesTwoLinesAndCoordinatesTakeDecimals)
{
    for (const int width : {600, 1280}) {
        SCOPED_TRACE(width);
        open(width);
        auto *address = find<QPlainTextEdit>(QStringLiteral("addressFieldEdit"));
        ASSERT_NE(address, nullptr);
        EXPECT_EQ(address->toPlainText(), "1 Main Road");
        // Two lines have to fit and three must not: with a line spacing of 16 px the height may
        // run from 32 to 55.
        EXPECT_GE(address->height(), 2 * address->fontMetrics().lineSpacing());
        EXPECT_LT(address->height(), 3 * address->fontMetrics().lineSpacing() + 8);
        type("addressField", QStringLiteral("2 Lake View"));
        QTest::keyClick(address, Qt::Key_Return);
        QTest::keyClicks(address, QStringLiteral("Pune"));
        // Read from the controller, not the widget, so the line break is shown to reach the text
        // that gets saved.
        EXPECT_EQ(Get::find<AdminProfileController>()->addressCtrl.text(), "2 Lake View\nPune");

        for (const char *name : {"latitudeField", "longitudeField"}) {
            auto *edit = find<QLineEdit>(QString::fromLatin1(name) + QStringLiteral("Edit"));
            ASSERT_NE(edit, nullptr);
            EXPECT_TRUE(edit->inputMethodHints().testFlag(Qt::ImhFormattedNumbersOnly)) << name;
            EXPECT_TRUE(edit->inputMethodHints().testFlag(Qt::ImhPreferNumbers)) << name;
        }
        Navigator::instance().back();
        // Brings "1 Main Road" back for the next width, which would otherwise start with the
        // address typed here.
        Get::find<AdminProfileController>()->initializeProfileControllers();
    }
}

// A coordinate south of the equator or west of Greenwich keeps its sign through every edit and is saved as it
// reads, on both forms.
TEST_F(NarrowProfileForm, NegativeCoordinatesKeepTheirSignWhenEditedAndSaved)
{
    server.reply("PUT", "/api/restaurant/profile", jsonReply(200, "{}"));
    Json restaurant = restaurantJson();
    restaurant["latitude"] = -33.86;
    restaurant["longitude"] = -70.5;
    SessionState::instance().setCurrentRestaurant(CommonRestaurant::fromJson(restaurant));
    // The session is changed first, because this call copies the session's values into the form.
    Get::find<AdminProfileController>()->initializeProfileControllers();
    const struct {
        int width;
        const char *typedLongitude;
        double savedLatitude, savedLongitude;
    } cases[] = {{600, "-12.25", -33.861, -12.25}, {1280, "-8", -33.861, -8}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        open(c.width);
        // Requests pile up over the two cases, so the wait below looks for more than this count;
        // testing for a non-empty list would pass at once in the second case.
        const qsizetype saves = requestsTo("/api/restaurant/profile").size();
        auto *latitude = find<QLineEdit>(QStringLiteral("latitudeFieldEdit"));
        ASSERT_NE(latitude, nullptr);
        EXPECT_EQ(latitude->text(), "-33.86");
        latitude->setFocus();
        // With the cursor at the end, the typed 1 turns "-33.86" into "-33.861", an edit that
        // leaves the sign and the other digits alone.
        QTest::keyClick(latitude, Qt::Key_End);
        QTest::keyClicks(latitude, QStringLiteral("1"));
        EXPECT_EQ(latitude->text(), "-33.861");
        type("longitudeField", QString::fromLatin1(c.typedLongitude));
        EXPECT_EQ(find<QLineEdit>(QStringLiteral("longitudeFieldEdit"))->text(), c.typedLongitude);
        save();
        ASSERT_TRUE(waitUntil([&] { return requestsTo("/api/restaurant/profile").size() > saves; }));
        const Json body = bodyOf(requestsTo("/api/restaurant/profile").last());
        EXPECT_EQ(body["latitude"], c.savedLatitude);
        EXPECT_EQ(body["longitude"], c.savedLongitude);
        // The session is read after the save has reported back; the request going out does not yet
        // mean that the new values are stored.
        ASSERT_TRUE(waitUntil([&] { return !feedback->messages.isEmpty(); }));
        EXPECT_EQ(SessionState::instance().currentRestaurant()->latitude, c.savedLatitude);
        Navigator::instance().back();
        // The save left -33.861 in the session. Without this reset the 1280 case would fail its
        // check for "-33.86".
        SessionState::instance().setCurrentRestaurant(CommonRestaurant::fromJson(restaurant));
        Get::find<AdminProfileController>()->initializeProfileControllers();
    }
}
