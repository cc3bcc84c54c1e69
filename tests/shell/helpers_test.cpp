/*
 * Drives the interface helpers against a real 1280 by 720 root widget registered with the shared
 * Navigator. Snackbars and dialogs are opened and closed through Helpers, and the tests read the
 * result back from the Navigator. Because Navigator and Translator are single shared instances,
 * TearDown puts both back for the next test. Address formatting and the clipboard need no root and
 * are tested outside the fixture.
 */
#include "app_services/system_status_controller.h"
#include "build_config.h"
#include "gui/helpers/helpers.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

class HelpersTest : public testing::Test
{
protected:
    void SetUp() override
    {
        root = new QWidget;
        root->resize(1280, 720);
        nav().setRoot(root);
        root->show();
    }
    void TearDown() override
    {
        // The navigator lets go of the root before the root is deleted, so it is not left with a
        // pointer to a destroyed widget.
        nav().reset();
        delete root;
        Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
        Translator::instance().setTable({});
    }
    static Navigator &nav() { return Navigator::instance(); }
    QWidget *root = nullptr;
};

TEST_F(HelpersTest, EmptySnackbarMessageShowsTheTranslatedGenericText)
{
    // The table holds this one text for hi_IN alone, so the expected message can come just from
    // the lookup for the locale set next.
    Translator::instance().setTable(
        {{"hi_IN", {{QStringLiteral("someThingWentWrong"), QStringLiteral("कुछ गलत हो गया")}}}});
    Translator::instance().setLocale(QStringLiteral("hi"), QStringLiteral("IN"));
    Helpers::showSnackBar(QString());
    ASSERT_TRUE(nav().isSnackbarOpen());
    EXPECT_EQ(nav().snackbarText(), QStringLiteral("कुछ गलत हो गया"));

    Helpers::showSnackBar(QStringLiteral("Saved"));
    EXPECT_EQ(nav().snackbarText(), "Saved");
}

TEST_F(HelpersTest, SnackbarClosesAfterItsDuration)
{
    Helpers::showSnackBar(QStringLiteral("Saved"), 1);
    EXPECT_TRUE(nav().isSnackbarOpen());
    // qWaitFor keeps the event loop running, without which the closing timer could not fire. The
    // limit of 3000 ms leaves room beyond the requested duration.
    EXPECT_TRUE(QTest::qWaitFor([] { return !Navigator::instance().isSnackbarOpen(); }, 3000));
}

TEST_F(HelpersTest, LoadingDialogIsNotClosedByATapOutside)
{
    Helpers::showLoading(QStringLiteral("Saving..."));
    ASSERT_EQ(nav().dialogCount(), 1);
    // The content's parent is the surface around the dialog, and (5, 5) is a point in its corner,
    // away from the content.
    auto *barrier = nav().topDialog()->content()->parentWidget();
    QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(nav().dialogCount(), 1);
    EXPECT_EQ(nav().topDialog()->content()->findChild<QLabel *>(QStringLiteral("loadingText"))->text(),
              "Saving...");
}

TEST_F(HelpersTest, DismissLoadingClosesOnlyTheLoadingDialog)
{
    // An unrelated dialog below and one opened above the loading dialog both survive.
    nav().openDialog(new QLabel(QStringLiteral("below")));
    Helpers::showLoading();
    // With the loading dialog in the middle of three, closing simply the top one or all of them
    // would fail the checks below.
    auto *above = nav().openDialog(new QLabel(QStringLiteral("confirm")));
    ASSERT_EQ(nav().dialogCount(), 3);

    Helpers::dismissLoadingWidget();
    EXPECT_EQ(nav().dialogCount(), 2);
    EXPECT_EQ(nav().topDialog(), above);
    EXPECT_FALSE(Helpers::isLoadingShown());

    // With no loading dialog open, nothing is closed.
    Helpers::dismissLoadingWidget();
    EXPECT_EQ(nav().dialogCount(), 2);
}

TEST_F(HelpersTest, DismissLoadingClosesEveryLoadingDialogStillOpen)
{
    Helpers::showLoading();
    Helpers::showLoading();
    EXPECT_EQ(nav().dialogCount(), 2);
    // One dismissal clears both, so calls to showLoading and dismissLoadingWidget need not be
    // paired.
    Helpers::dismissLoadingWidget();
    EXPECT_EQ(nav().dialogCount(), 0);
}

TEST_F(HelpersTest, HideKeyboardClosesTheSnackbarAndDropsFocus)
{
    auto *field = new QLineEdit(root);
    field->show();
    // A widget reports focus just while its window is active, so the window is activated first and
    // the focus is waited for. Otherwise the final check could pass without focus ever having been
    // there.
    QApplication::setActiveWindow(root);
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 1000));
    Helpers::showSnackBar(QStringLiteral("hello"));

    Helpers::hideKeyboard();
    EXPECT_FALSE(nav().isSnackbarOpen());
    EXPECT_FALSE(field->hasFocus());
}

TEST_F(HelpersTest, WidthBreakpoints)
{
    struct Case {
        int width;
        bool mobile, tablet, desktop;
    };
    // The widths stand on each side of the two limits. Tablet runs from 700 to 1023 and lies
    // within mobile, so 700 is both; desktop begins at 1024 and excludes the others.
    const Case cases[] = {{699, true, false, false},
                          {700, true, true, false},
                          {1023, true, true, false},
                          {1024, false, false, true}};
    for (const auto &c : cases) {
        root->resize(c.width, 600);
        EXPECT_EQ(Helpers::width(), c.width);
        EXPECT_EQ(Helpers::isMobile(), c.mobile) << c.width;
        EXPECT_EQ(Helpers::isTablet(), c.tablet) << c.width;
        EXPECT_EQ(Helpers::isDesktop(), c.desktop) << c.width;
        // The child is never resized, so answers that change with c.width must come from the
        // window around it and not from its own size.
        auto *child = new QWidget(root);
        EXPECT_EQ(Responsive::isMobile(child), c.mobile) << c.width;
        EXPECT_EQ(Responsive::isTablet(child), c.tablet) << c.width;
        EXPECT_EQ(Responsive::isDesktop(child), c.desktop) << c.width;
        delete child;
    }
}

TEST_F(HelpersTest, MaintenanceSwitches)
{
    // Without the controller both switches do nothing.
    Helpers::showMaintenanceDialog(QStringLiteral("Down"));
    Helpers::dismissMaintenanceDialog();
    EXPECT_FALSE(nav().isSnackbarOpen());

    auto *status = Get::put(new SystemStatusController, true);
    int changes = 0;
    // The returned handler must stay in scope, since destroying it ends the subscription and
    // `changes` would stop counting.
    auto watch = status->bindableIsMaintenance().onValueChanged([&] { ++changes; });

    Helpers::showMaintenanceDialog(QStringLiteral("Server migration"));
    EXPECT_TRUE(status->isMaintenance());
    EXPECT_EQ(status->maintenanceMessage(), "Server migration");
    Helpers::showMaintenanceDialog(QString()); // keeps the previous message
    EXPECT_EQ(status->maintenanceMessage(), "Server migration");

    Helpers::dismissMaintenanceDialog();
    EXPECT_FALSE(status->isMaintenance());
    EXPECT_EQ(nav().snackbarText(), "System is back online!");
    // The first notice is closed so that an open snackbar after the next call could only be a
    // second one.
    nav().closeSnackbar();
    Helpers::dismissMaintenanceDialog(); // already off: no second notice
    EXPECT_FALSE(nav().isSnackbarOpen());
    // One change for switching on and one for switching off; the repeated show and the repeated
    // dismissal add none.
    EXPECT_EQ(changes, 2);
}

TEST(FormatImageUrl, NormalisesAddresses)
{
    // The configured address may end in slashes, which are cut here so that the expected values
    // don't get a double slash before the path.
    QString base = QString::fromUtf8(BuildConfig::apiBaseUrl);
    while (base.endsWith(u'/'))
        base.chop(1);
    // Foreign hosts are replaced by the base for /uploads/ paths and kept otherwise. Surrounding
    // quotes and spaces go, http becomes https, and of two schemes in a row one https remains.
    // Text that is neither an address nor a known path comes back unchanged.
    const std::pair<const char *, QString> cases[] = {
        {"", QString()},
        {"   ", QString()},
        {"https://cdn.example.com/uploads/menu/a.png", base + "/uploads/menu/a.png"},
        {"uploads/menu/a.png", base + "/uploads/menu/a.png"},
        {"\"/uploads/x.png\"", base + "/uploads/x.png"},
        {"'https://img.example.com/a.png'", "https://img.example.com/a.png"},
        {"/images/a.png", base + "/images/a.png"},
        {"http://img.example.com/a.png", "https://img.example.com/a.png"},
        {"https://http://img.example.com/a.png", "https://img.example.com/a.png"},
        {"http://https://img.example.com/a.png", "https://img.example.com/a.png"},
        {"  https://img.example.com/a.png  ", "https://img.example.com/a.png"},
        {"data-without-scheme", "data-without-scheme"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(Helpers::formatImageUrl(QString::fromLatin1(in)), out) << in;
}

TEST(Clipboard, CopiesText)
{
    Helpers::copyToClipboard(QStringLiteral("TABLE-7"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "TABLE-7");
}

} // namespace
