// The page frame (side menu, bottom bar, header), the settings list and the order board's column headings
// follow a language switch: each page is built in English, the language is switched to Hindi as the
// language toggle does, and every text of the table is then read on the rebuilt widgets.

#include "features/admin/orders/controller/order_board_model.h"
#include "features/admin/orders/view/desktop/order_table_model.h"
#include "features/admin/settings/controller/admin_profile_controller.h"
#include "gui/frame/left_menu_drawer.h"
#include "localization/app_translations.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "services/network/http_client.h"
#include "session/session_state.h"
#include "shell/app_routes.h"
#include "support/admin_session.h"
#include "support/recording_user_feedback.h"
#include "support/widget_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace
{

QString hindi(const char *key)
{
    return AppTranslations::keys().value(QStringLiteral("hi_IN")).value(QString::fromLatin1(key));
}

// A text shown on the page: the control by its object name, the part of it that is read, and the key it is
// looked up by (with its "@name" filled in, when it has one).
struct ShownText {
    enum Part { text, toolTip };
    const char *object;
    const char *key;
    Part part = text;
    const char *name = nullptr;
};

QString expected(const ShownText &shown)
{
    QString text = hindi(shown.key);
    if (shown.name)
        text.replace(QStringLiteral("@name"), QString::fromUtf8(shown.name));
    return text;
}

// What a user reads on the control: a button's or label's text (a menu row without its chevron, "&&" as
// the "&" it shows), the label inside a bottom-bar tab, or the tool tip.
QString readOn(const QWidget *control, ShownText::Part part)
{
    if (part == ShownText::toolTip)
        return control->toolTip();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text()
            .remove(QStringLiteral("  ›"))
            .replace(QStringLiteral("&&"), QStringLiteral("&"));
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    const auto *inner = control->findChild<QLabel *>();
    return inner ? inner->text() : QString();
}

void expectShown(const QWidget *page, const std::vector<ShownText> &texts)
{
    for (const ShownText &shown : texts) {
        SCOPED_TRACE(shown.object);
        const auto *control = page->findChild<QWidget *>(QString::fromLatin1(shown.object));
        ASSERT_NE(control, nullptr) << "not on the page";
        ASSERT_FALSE(expected(shown).isEmpty()) << shown.key << " has no Hindi text";
        EXPECT_EQ(readOn(control, shown.part), expected(shown));
    }
}

const char *const kRestaurant = "Cafe Uno";

// The side menu of an administrator.
const std::vector<ShownText> kSideMenu{
    {"drawerEntry_dashboard", "dashboard"},
    {"drawerEntry_pos", "sideMenuPosBilling"},
    {"drawerEntry_order", "orders"},
    {"drawerEntry_tables", "tables"},
    {"drawerEntry_menu", "menu"},
    {"drawerEntry_inventory", "inventory"},
    {"drawerEntry_analytics", "analyticsheader"},
    {"drawerEntry_settings", "settings"},
};

// The wide settings page: the full header bar, the sidebar with its group headings and the panel.
const std::vector<ShownText> kWideSettings{
    {"headerTitle", "welcomeName", ShownText::toolTip, kRestaurant},
    {"accountButton", "account", ShownText::toolTip},
    {"soundSettingsButton", "notifications", ShownText::toolTip},
    {"settingsGroupHeading", "settings"},
    {"accountGroupHeading", "account"},
    {"sectionProfileSettings", "profileSettings"},
    {"sectionQrAndUpi", "qrAndUpi"},
    {"sectionTableQrTheme", "tableQrTheme"},
    {"sectionGoogleReview", "grTitle"},
    {"sectionLoyalty", "lyTitle"},
    {"sectionOperatingHours", "operatingHours"},
    {"sectionWaitersAndStaff", "waitersAndStaff"},
    {"sectionLanguage", "language"},
    {"sectionSupport", "customerSupport"},
    {"sectionAboutTunzo", "aboutTunzo"},
    {"sectionUserDetails", "userDetails"},
    {"panelTitle", "profileSettings"},
};

// The narrow settings page: the app bar, the bottom bar and the menu rows.
const std::vector<ShownText> kNarrowSettings{
    {"scaffoldMenuButton", "menu", ShownText::toolTip},
    {"headerTitle", "settings"},
    {"navHome", "home"},
    {"navPos", "pos"},
    {"navOrders", "orders"},
    {"navSettings", "settings"},
    {"rowProfileSettings", "profileSettings"},
    {"rowQrAndUpi", "settingsRowQrUpi"},
    {"rowTableQrTheme", "tableQrTheme"},
    {"rowGoogleReview", "grTitle"},
    {"rowLoyalty", "lyTitle"},
    {"rowUserDetails", "userDetails"},
    {"rowOperatingHours", "operatingHours"},
    {"rowWaitersAndStaff", "waitersAndStaffManagement"},
    {"rowSupport", "customerSupport"},
    {"rowAboutTunzo", "aboutTunzo"},
};

class HindiFrameTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Translator::instance().setTable(AppTranslations::keys());
        RecordingUserFeedback::install();
        signInAdminSession(HomeScreenType::settings);
        SessionState::instance().setCurrentRestaurant(
            CommonRestaurant::fromJson(Json{{"_id", "r1"}, {"name", kRestaurant}}));
        // The settings forms read their controller; nothing reaches a network (a closed loopback port).
        auto *client = new HttpClient({.baseUrl = QStringLiteral("http://127.0.0.1:9")});
        auto *profile = Get::put(new AdminProfileController(client), true);
        client->setParent(profile);
        declareAppRoutes();
    }

    void TearDown() override
    {
        Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
        Translator::instance().setTable({});
    }

    static QWidget *openSettings(int width)
    {
        WidgetTest::windowOfWidth(width)->show();
        Navigator::instance().to(PageRoutes::settings);
        settle();
        return Navigator::instance().currentPage();
    }

    // Switches to Hindi as the language toggle does; the navigator builds the pages anew.
    static QWidget *switchToHindi()
    {
        Translator::instance().setLocale(QStringLiteral("hi"), QStringLiteral("IN"));
        settle();
        return Navigator::instance().currentPage();
    }

    static void settle()
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    static void openDrawer(const QWidget *page)
    {
        auto *menu = page->findChild<QAbstractButton *>(QStringLiteral("scaffoldMenuButton"));
        ASSERT_NE(menu, nullptr);
        menu->click();
        settle();
    }
};

TEST_F(HindiFrameTest, WideSettingsPageAndSideMenuShowHindiAfterTheSwitch)
{
    const QWidget *english = openSettings(1280);
    ASSERT_NE(english->findChild<QWidget *>(QStringLiteral("drawerEntry_settings")), nullptr);
    EXPECT_EQ(english->findChild<QAbstractButton *>(QStringLiteral("drawerEntry_settings"))->text(),
              "Settings");
    EXPECT_EQ(english->findChild<QLabel *>(QStringLiteral("panelTitle"))->text(), "Profile Settings");

    const QWidget *page = switchToHindi();
    expectShown(page, kWideSettings);
    expectShown(page, kSideMenu);
}

TEST_F(HindiFrameTest, NarrowSettingsPageBottomBarAndDrawerShowHindiAfterTheSwitch)
{
    const QWidget *english = openSettings(600);
    ASSERT_NE(english->findChild<QWidget *>(QStringLiteral("navSettings")), nullptr);
    EXPECT_EQ(readOn(english->findChild<QWidget *>(QStringLiteral("navSettings")), ShownText::text),
              "Settings");

    const QWidget *page = switchToHindi();
    expectShown(page, kNarrowSettings);
    openDrawer(page);
    expectShown(page, kSideMenu);
}

TEST_F(HindiFrameTest, AWaitersLogoutEntryAndItsQuestionShowHindi)
{
    SessionState::User waiter;
    waiter.role = QStringLiteral("waiter");
    SessionState::instance().setCurrentUser(waiter);
    Translator::instance().setLocale(QStringLiteral("hi"), QStringLiteral("IN"));
    auto *menu = new LeftMenuDrawer;
    WidgetTest::showIn(menu, 600);
    expectShown(menu, {{"drawerEntry_logout", "logoutAction"}});

    menu->findChild<QAbstractButton *>(QStringLiteral("drawerEntry_logout"))->click();
    settle();
    ASSERT_TRUE(Navigator::instance().isDialogOpen());
    const QWidget *dialog = Navigator::instance().topDialog()->content();
    QStringList shown;
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        shown << label->text();
    for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        shown << button->text();
    for (const char *key : {"logoutAccountTitle", "logoutAccountMessage", "logoutAction", "cancel"})
        EXPECT_TRUE(shown.contains(hindi(key))) << key << " in " << shown.join(" | ").toStdString();
}

TEST_F(HindiFrameTest, OrderBoardColumnHeadingsShowHindi)
{
    Translator::instance().setLocale(QStringLiteral("hi"), QStringLiteral("IN"));
    OrderBoardModel board;
    const OrderTableModel model(&board);
    const std::pair<int, const char *> headings[] = {
        {OrderTableModel::orderId, "orderId"}, {OrderTableModel::customer, "customer"},
        {OrderTableModel::table, "table"},     {OrderTableModel::items, "items"},
        {OrderTableModel::total, "total"},     {OrderTableModel::status, "status"},
        {OrderTableModel::time, "time"},       {OrderTableModel::dueIn, "dueIn"},
        {OrderTableModel::actions, "actions"},
    };
    for (const auto &[column, key] : headings)
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), hindi(key).toUpper()) << key;
}

} // namespace
