// The review page: the setup card, the statistics card, the help and the arrangement by window width.

#include "review_fixture.h"

#include "features/admin/review/view/google_review_screen.h"
#include "features/admin/review/view/review_stats_card.h"
#include "gui/kit/action_button_widget.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/reflow_grid.h"
#include "platform/navigator.h"
#include "support/await_task.h"
#include "support/pointer_gestures.h"
#include "support/switch_look.h"
#include "support/widget_test_support.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

// Shows the real review page over a controller that each test registers and fills with settings
// first, then finds the widgets by object name and checks what they show, where they stand and
// what a click or key sends. The page is held by a raw pointer that TearDown deletes, so a test
// that deletes it earlier must set the pointer to null. Tests that go through several cases also
// unregister the controller, after the page that uses it is gone. Changes that follow a backend
// answer are waited for, not expected at once.
class ReviewViews : public ReviewFixture
{
protected:
    // The page's controller with settings of `fields`, registered before the page looks for one.
    GoogleReviewController *controllerWith(Json fields)
    {
        controller = makeController(true);
        controller->_applySettings(GoogleReviewSettings::fromJson(settingsJson(std::move(fields))));
        return controller;
    }
    GoogleReviewScreen *showScreen(int width)
    {
        // The pointer is overwritten without deleting an earlier page, so a loop has to delete its
        // page before it comes here again.
        screen = new GoogleReviewScreen(true);
        WidgetTest::showIn(screen, width, 900);
        return screen;
    }
    bool shown(const char *name) const
    {
        // A part that was never built and one that is built but hidden both count as not shown, so
        // the tests don't depend on which way the page leaves a part out.
        QWidget *found = screen->findChild<QWidget *>(QString::fromLatin1(name));
        return found && found->isVisible();
    }
    void TearDown() override
    {
        // Deleting null does nothing, so tests that already removed their page pass through here
        // unharmed. The page goes before the base fixture takes down what it relies on.
        delete screen;
        ReviewFixture::TearDown();
    }

    GoogleReviewController *controller = nullptr;
    GoogleReviewScreen *screen = nullptr;
};

// Either a Place ID or a link is enough to bring out the test button, the QR switch, the
// statistics and the poster. Without both, the not-set-up notice takes their place.
TEST_F(ReviewViews, PartsThatNeedASetUpLinkShowOnlyWithOne)
{
    const struct {
        Json fields;
        bool configured;
    } cases[] = {{{{"placeId", "ChIJabc"}}, true},
                 {{{"reviewUrl", "https://g.page/r/x/review"}}, true},
                 {{{"placeId", nullptr}}, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fields.dump());
        controllerWith(c.fields);
        showScreen(1200);
        EXPECT_EQ(shown("grTestLink"), c.configured);
        EXPECT_EQ(shown("grEnableQr"), c.configured);
        EXPECT_EQ(shown("reviewStatsCard"), c.configured);
        EXPECT_EQ(shown("grNotSetUp"), !c.configured);
        EXPECT_EQ(shown("reviewPoster"), c.configured);
        delete screen;
        screen = nullptr;
        // The next case registers a controller of its own, so this one has to leave the registry.
        // The page is deleted first because it still uses the controller.
        Get::remove<GoogleReviewController>(true);
    }
}

// The highest count fills its bar to 1000 and the others are scaled to it: with 10 picks for five
// stars, the 5 picks for four stars give 5 / 10, or 500. The bars don't show shares of the total,
// where four stars would come to a third.
TEST_F(ReviewViews, StarBarsAreRelativeToTheMostPickedRating)
{
    controllerWith({{"placeId", "ChIJabc"}});
    showScreen(1200);
    // Set after the page is on screen and read back without waiting, so the card has to follow the
    // value directly. Ratings 3, 2 and 1 are absent from the distribution and must show as zero.
    controller->stats = GoogleReviewStats::fromJson(
        Json{{"scans", 40}, {"copied", 9}, {"redirected", 8}, {"starDistribution", {{"5", 10}, {"4", 5}}}});
    const int expected[][2] = {{5, 1000}, {4, 500}, {3, 0}, {2, 0}, {1, 0}};
    for (const auto &[stars, value] : expected) {
        SCOPED_TRACE(stars);
        EXPECT_EQ(WidgetTest::named<QProgressBar>(screen, QStringLiteral("grStarBar%1").arg(stars))->value(),
                  value);
        EXPECT_EQ(WidgetTest::named<QLabel>(screen, QStringLiteral("grStarCount%1").arg(stars))->text(),
                  QString::number(stars == 5   ? 10
                                  : stars == 4 ? 5
                                               : 0));
    }
    const char *figures[][2] = {{"grScans", "40"}, {"grCopied", "9"}, {"grRedirected", "8"}};
    for (const auto &[name, figure] : figures)
        EXPECT_EQ(WidgetTest::named<QLabel>(screen, QString::fromLatin1(name))->text(), figure);
    // With no ratings at all the highest count is 0, and the fraction must come out as 0 instead
    // of dividing by it.
    EXPECT_EQ(ReviewStatsCard::barFraction(0, 0), 0.0);
}

TEST_F(ReviewViews, IconsStandWhereTheCardsAndTheHelpShowThem)
{
    controllerWith({{"placeId", "ChIJabc"}});
    showScreen(1200);
    auto *refresh = WidgetTest::named<QToolButton>(screen, QStringLiteral("grStatsRefresh"));
    EXPECT_FALSE(refresh->icon().isNull());
    EXPECT_TRUE(refresh->text().isEmpty());
    // The button has an icon and no text, so the accessible name is what tells a screen reader
    // what it is.
    EXPECT_EQ(refresh->accessibleName(), QStringLiteral("Last 30 days"));
    for (int stars = 1; stars <= 5; ++stars)
        EXPECT_EQ(WidgetTest::named<IconView>(screen, QStringLiteral("grStarIcon%1").arg(stars))->icon(),
                  AppIcon::star);

    WidgetTest::named<QPushButton>(screen, QStringLiteral("grHowToFind"))->click();
    // The help is a dialog with a content widget of its own, so its parts are looked up from there
    // and not from the page. The assertion comes first because the next line needs a dialog on
    // top.
    ASSERT_TRUE(Navigator::instance().isDialogOpen());
    QWidget *help = Navigator::instance().topDialog()->content();
    auto *finder = WidgetTest::named<QPushButton>(help, QStringLiteral("grOpenPlaceIdFinder"));
    EXPECT_FALSE(finder->icon().isNull());
    EXPECT_EQ(finder->text(), QStringLiteral("Open Place ID Finder"));

    const struct {
        QWidget *root;
        const char *note;
        AppIcon icon;
    } notes[] = {{screen, "grPolicyNote", AppIcon::shield}, {help, "grBusinessIdNote", AppIcon::info}};
    for (const auto &n : notes) {
        SCOPED_TRACE(n.note);
        auto *note = WidgetTest::named<QLabel>(n.root, QString::fromLatin1(n.note));
        // Room for the icon has to come from the label's indent, not from spaces put in front of
        // the text.
        EXPECT_FALSE(note->text().startsWith(u' '));
        auto *icon = note->findChild<IconView *>();
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->icon(), n.icon);
        // The text starts after the icon.
        EXPECT_GE(note->indent(), icon->width());
        EXPECT_TRUE(note->hasHeightForWidth()) << "the note still wraps to its width";
    }
}

TEST_F(ReviewViews, SwitchMovesOnlyWhenTheBackendAnswers)
{
    controllerWith({{"placeId", "ChIJabc"}, {"isEnabled", true}});
    showScreen(1200);
    replySettings("PUT", settingsJson({{"placeId", "ChIJabc"}, {"isEnabled", false}}));
    auto *toggle = WidgetTest::named<QCheckBox>(screen, QStringLiteral("grEnableQr"));
    toggle->click();
    // A QCheckBox flips itself on a click, so being still checked here means the page holds it to
    // the controller's value. It moves only once the answer with isEnabled false has come in.
    EXPECT_TRUE(toggle->isChecked());
    ASSERT_TRUE(waitUntil([&] { return !toggle->isChecked(); }));
    EXPECT_EQ(Json::parse(requestsTo("/api/review/settings").at(0).body.toStdString()),
              (Json{{"isEnabled", false}}));
}

TEST_F(ReviewViews, TheLinkButtonsAndTheQrActionsLineUp)
{
    controllerWith({{"placeId", "ChIJabc"}});
    QList<int> columnCounts;
    for (const int width : {1024, 600}) {
        SCOPED_TRACE(width);
        showScreen(width);
        // Positions are taken relative to the page, since the widgets compared sit in different
        // parents. The lambda reads the screen member on every call, so it always measures the
        // current page.
        const auto at = [this](const QWidget *w) { return w->mapTo(screen, QPoint(0, 0)); };
        // Test link is as tall as the Save pill and level with it.
        const auto *save = WidgetTest::named<ActionButtonWidget>(screen, QStringLiteral("grSave"));
        const auto *test = WidgetTest::named<QWidget>(screen, QStringLiteral("grTestLink"));
        // The Save widget is larger than the pill drawn inside it, so its margins come off before
        // it is compared with the plain button.
        const QRect pill = QRect(at(save), save->size()).marginsRemoved(ActionButtonWidget::faceMargins());
        EXPECT_EQ(QRect(at(test), test->size()).top(), pill.top());
        EXPECT_EQ(test->height(), pill.height());
        // The actions fill their columns, so the buttons of one column line up on two rows.
        QList<QRect> actions;
        for (const char *name : {"grDownload", "grShare", "grPrint", "grCopyLink"}) {
            const auto *button = WidgetTest::named<QWidget>(screen, QString::fromLatin1(name));
            actions << QRect(at(button), button->size());
        }
        const int columns = WidgetTest::named<ReflowGrid>(screen, QStringLiteral("grQrActions"))->columns();
        columnCounts << columns;
        // Each action is compared with the one straight above it. With two columns, items 2 and 3
        // are held against 0 and 1; with four there is a single row and nothing to compare.
        for (int i = columns; i < actions.size(); ++i) {
            EXPECT_EQ(actions[i].left(), actions[i - columns].left()) << i;
            EXPECT_EQ(actions[i].width(), actions[i - columns].width()) << i;
        }
        // The QR switch is drawn as a switch.
        EXPECT_TRUE(
            WidgetTest::drawnAsSwitch(WidgetTest::named<QCheckBox>(screen, QStringLiteral("grEnableQr"))));
        delete screen;
        screen = nullptr;
    }
    // The narrow QR card beside the link card puts the actions two by two; the full-width one in a row.
    EXPECT_EQ(columnCounts, (QList<int>{2, 4}));
}

// Starts from a page that isn't set up, so the controller can only become configured through the
// answer to the save that Enter starts.
TEST_F(ReviewViews, EnterInTheFieldSavesTheLink)
{
    controllerWith({{"placeId", nullptr}});
    showScreen(1200);
    replySettings("PUT", settingsJson({{"placeId", "ChIJnew"}}));
    auto *edit = WidgetTest::named<QLineEdit>(screen, QStringLiteral("grInputEdit"));
    edit->setText(QStringLiteral("ChIJnew"));
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return controller->isConfigured(); }));
    EXPECT_EQ(Json::parse(requestsTo("/api/review/settings").at(0).body.toStdString()),
              (Json{{"input", "ChIJnew"}}));
    // The page may redraw after the controller has changed, so the button is waited for
    // separately.
    EXPECT_TRUE(waitUntil([&] { return shown("grTestLink"); }));
}

// The finder has to work before anything is set up, as that is when an owner needs it. Opening the
// browser must leave the help open behind it.
TEST_F(ReviewViews, HelpOpensTheFinderAndStaysOpen)
{
    controllerWith({{"placeId", nullptr}});
    showScreen(1200);
    WidgetTest::named<QPushButton>(screen, QStringLiteral("grHowToFind"))->click();
    ASSERT_TRUE(Navigator::instance().isDialogOpen());
    QWidget *help = Navigator::instance().topDialog()->content();
    WidgetTest::named<QPushButton>(help, QStringLiteral("grOpenPlaceIdFinder"))->click();
    ASSERT_TRUE(waitUntil([&] { return launcher->opened.size() == 1; }));
    EXPECT_TRUE(Navigator::instance().isDialogOpen());
}

TEST_F(ReviewViews, NarrowWindowStacksSetupQrAndStatisticsWideOnePutsTheQrRight)
{
    controllerWith({{"placeId", "ChIJabc"}});
    showScreen(800);
    const auto at = [this](const char *name) {
        QWidget *w = screen->findChild<QWidget *>(QString::fromLatin1(name));
        return w->mapTo(screen, QPoint(0, 0));
    };
    EXPECT_LT(at("reviewLinkSetupCard").y(), at("reviewQrCard").y());
    EXPECT_LT(at("reviewQrCard").y(), at("reviewStatsCard").y());
    // The same page is shown again at the new width, so this also checks that an open page
    // rearranges itself when its window grows.
    WidgetTest::showIn(screen, 1300, 900);
    EXPECT_GT(at("reviewQrCard").x(), at("reviewLinkSetupCard").x());
    EXPECT_EQ(at("reviewQrCard").y(), at("reviewLinkSetupCard").y());
    EXPECT_LT(at("reviewLinkSetupCard").y(), at("reviewStatsCard").y());
}

// The page finds the controller already registered by the test, so removing it is not the page's
// business: deleting the page must leave it in place for others.
TEST_F(ReviewViews, ScreenLeavesAControllerItDidNotRegister)
{
    controllerWith({{"placeId", "ChIJabc"}});
    showScreen(1200);
    delete screen;
    screen = nullptr;
    EXPECT_TRUE(Get::isRegistered<GoogleReviewController>());
}

// Both clicks of a double click on Save, or Enter pressed on the field and then Save, reach the page before
// the backend answers: the link is sent once.
TEST_F(ReviewViews, ALinkIsSentOnceHoweverFastItIsSaved)
{
    const struct {
        const char *name;
        std::function<void(QWidget *)> press;
    } cases[] = {
        {"a double click on Save",
         [](QWidget *screen) { doubleClick(WidgetTest::named<QWidget>(screen, QStringLiteral("grSave"))); }},
        {"Enter, then Save",
         [](QWidget *screen) {
             QTest::keyClick(WidgetTest::named<QLineEdit>(screen, QStringLiteral("grInputEdit")),
                             Qt::Key_Return);
             QTest::mouseClick(WidgetTest::named<QWidget>(screen, QStringLiteral("grSave")), Qt::LeftButton);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        controllerWith({{"placeId", "ChIJabc"}});
        replySettings("PUT", settingsJson({{"reviewUrl", "https://g.page/r/new/review"}}));
        replyStats({{"scans", 12}});
        showScreen(1200);
        // Requests pile up on the server over both cases, so only those captured from this point
        // on are counted.
        const qsizetype before = requestsTo("/api/review/settings").size();
        controller->inputCtrl.setText(QStringLiteral("https://g.page/r/new/review"));
        c.press(screen);
        ASSERT_TRUE(waitUntil([&] { return feedback->messages.contains("Google review link saved"); }));
        // The message tells only that one save is through. The short wait gives a second request,
        // if one was sent, time to arrive and be counted.
        QTest::qWait(50);
        int puts = 0;
        // Only PUTs count, so a load of the settings from the same path would not be taken for a
        // second save.
        for (const CapturedRequest &request : requestsTo("/api/review/settings").mid(before))
            puts += request.method == "PUT";
        EXPECT_EQ(puts, 1);
        // A message left over from this case would end the next case's wait before its own save
        // had finished.
        feedback->messages.clear();
        delete screen;
        screen = nullptr;
        Get::remove<GoogleReviewController>(true);
    }
}
