// The support and About pages: the contact links handed to the URL launcher (percent-encoded), the error
// when no application takes a link, the card layout by available width, texts as written in Hindi too, and
// the version chip.

#include "features/admin/support/about_pages.h"
#include "features/admin/support/support_contact_cards.h"
#include "features/admin/support/support_pages.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "localization/app_translations.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "platform/url_launcher.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"

#include <QLabel>
#include <QLayout>
#include <QSet>

using namespace WidgetTest;

namespace
{

// Stands in for the platform's launcher so that no real application opens. canLaunchUrl answers
// from the set of schemes alone, and launchUrl records the link and reports success, so a test
// chooses between the working and the failing path by changing that set.
class RecordingUrlLauncher : public UrlLauncher
{
public:
    QCoro::Task<bool> canLaunchUrl(QUrl url) override { co_return schemes.contains(url.scheme()); }
    QCoro::Task<bool> launchUrl(QUrl url, LaunchMode, QString) override
    {
        // FullyEncoded keeps the percent escapes in the recorded text. The default form of
        // toString shows %20 as a space, so a link that was never encoded could look the same as a
        // correct one.
        launched << url.toString(QUrl::FullyEncoded);
        co_return true;
    }
    // The schemes that some application is taken to handle. Emptying the set makes canLaunchUrl
    // refuse every link.
    QSet<QString> schemes{QStringLiteral("tel"), QStringLiteral("mailto"), QStringLiteral("whatsapp")};
    QStringList launched;
};

// Written the way people type them: punctuation in the phone number, a WhatsApp number without a
// country code, a space in the mail address. The link tests depend on these irregularities being
// cleaned up or encoded.
const SupportContacts kContacts{QStringLiteral("+91 (900) 123-4567"), QStringLiteral("90001 23456"),
                                QStringLiteral("help desk@tunzo.in")};

class SupportPages : public testing::Test
{
protected:
    void SetUp() override
    {
        // The fixture keeps this pointer to read the recorded links and change the schemes, and
        // never deletes the object itself.
        launcher = new RecordingUrlLauncher;
        Get::put<UrlLauncher>(launcher, true);
        Translator::instance().setTable(AppTranslations::keys());
        Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
    }
    // The translator is one shared instance, so the table is emptied here to keep these texts from
    // reaching later tests.
    void TearDown() override { Translator::instance().setTable({}); }

    // Taps the card and waits for its action to end.
    void tap(QWidget *view, const QString &card, int launches)
    {
        QTest::mouseClick(named<QWidget>(view, card), Qt::LeftButton);
        // Either outcome ends the wait: enough recorded links, or an open snackbar for a refused
        // one. Both conditions look at state that outlives a single tap, so a caller that loops
        // must clear the list or close the snackbar first, or the wait ends before the new action
        // has run.
        waitUntil(
            [&] { return launcher->launched.size() >= launches || Navigator::instance().isSnackbarOpen(); });
    }

    RecordingUrlLauncher *launcher = nullptr;
};

} // namespace

TEST_F(SupportPages, EachCardHandsItsEncodedLinkToTheLauncher)
{
    // The phone link keeps the plus sign and the digits. The WhatsApp link has digits only: 90001
    // 23456 gains the prefix 91 and becomes 919000123456, while +44 7700 900123 keeps its own
    // country code and becomes 447700900123. In the mail address a space becomes %20 and an
    // ampersand %26, but the @ stays.
    const struct {
        const char *card;
        SupportContacts contacts;
        const char *link;
    } cases[] = {
        {"supportPhoneCard", kContacts, "tel:+919001234567"},
        {"supportWhatsAppCard", kContacts, "whatsapp://send?phone=919000123456"},
        {"supportWhatsAppCard",
         {{}, QStringLiteral("+44 7700 900123"), {}},
         "whatsapp://send?phone=447700900123"},
        {"supportEmailCard", kContacts,
         "mailto:help%20desk@tunzo.in?subject=Admin%20Support&body=Hello%2C%20I%20need%20help%20with..."},
        {"supportEmailCard",
         {{}, {}, QStringLiteral("a&b@x.in")},
         "mailto:a%26b@x.in?subject=Admin%20Support&body=Hello%2C%20I%20need%20help%20with..."},
    };
    for (const auto &c : cases) {
        // The launcher is shared by all the cases; a link left from the previous one would satisfy
        // the wait in tap at once.
        launcher->launched.clear();
        CustomerSupportDesktop page(true, c.contacts);
        showIn(&page, 1200);
        tap(&page, QString::fromLatin1(c.card), 1);
        EXPECT_EQ(launcher->launched, QStringList{QString::fromLatin1(c.link)}) << c.card;
    }
}

TEST_F(SupportPages, ALinkNoApplicationTakesShowsTheCardsError)
{
    const struct {
        const char *card;
        const char *message;
    } cases[] = {
        {"supportPhoneCard", "Error\nCould not initiate call"},
        {"supportWhatsAppCard", "Error\nCould not open WhatsApp"},
        {"supportEmailCard", "Error\nCould not open email client"},
    };
    // With no scheme accepted, canLaunchUrl answers false for every card, so each must show its
    // own error and never reach launchUrl.
    launcher->schemes.clear();
    for (const auto &c : cases) {
        // A snackbar still open from the previous card would end the wait in tap early and leave
        // the old text to be compared.
        Navigator::instance().closeSnackbar();
        CustomerSupportMobile page(kContacts);
        showIn(&page, 800);
        tap(&page, QString::fromLatin1(c.card), 1);
        EXPECT_EQ(Navigator::instance().snackbarText(), QString::fromUtf8(c.message)) << c.card;
        EXPECT_TRUE(launcher->launched.isEmpty()) << c.card;
    }
}

TEST_F(SupportPages, TheCardsStandInARowOnlyWhereTheViewIsWideEnough)
{
    // The same view width of 900 gives a row when the first constructor argument is true and a
    // stack when it is false; the latter gets its row at 1400. The mobile page stays stacked even
    // at 1400.
    CustomerSupportDesktop panel(true, kContacts);
    showIn(&panel, 900);
    EXPECT_TRUE(named<SupportContactCards>(&panel, "supportContactCards")->isWide());

    CustomerSupportDesktop page(false, kContacts);
    showIn(&page, 900);
    EXPECT_FALSE(named<SupportContactCards>(&page, "supportContactCards")->isWide());
    // The page is shown again at a new width without being rebuilt, so the cards have to choose
    // their layout anew on a resize.
    showIn(&page, 1400);
    EXPECT_TRUE(named<SupportContactCards>(&page, "supportContactCards")->isWide());

    CustomerSupportMobile narrow(kContacts);
    showIn(&narrow, 1400);
    EXPECT_FALSE(named<SupportContactCards>(&narrow, "supportContactCards")->isWide());
}

TEST_F(SupportPages, TheSupportTextsAreThoseOfTheirKeysInEachLanguage)
{
    const struct {
        const char *language;
        const char *country;
    } languages[] = {{"en", "US"}, {"hi", "IN"}};
    for (const auto &l : languages) {
        // The locale is set before the page is built, so that the page and the expected texts are
        // both read in the same language.
        Translator::instance().setLocale(QString::fromLatin1(l.language), QString::fromLatin1(l.country));
        const auto text = [](const char *key) { return trKey(QString::fromLatin1(key)); };
        CustomerSupportDesktop page(true, kContacts);
        EXPECT_EQ(named<QLabel>(&page, "supportTitle")->text(), text("customerSupport")) << l.language;
        EXPECT_EQ(named<QLabel>(&page, "supportSubtitle")->text(), text("help247")) << l.language;
        EXPECT_TRUE(named<QWidget>(&page, "faqQuestion0")
                        ->property("text")
                        .toString()
                        .endsWith(text("faqUpdateQrUpi")))
            << l.language;
        EXPECT_EQ(named<QLabel>(&page, "faqAnswer5")->text(), text("faqCustomerComplaintsAnswer"))
            << l.language;
    }
    // The loop compares the page with the translation table, so a wrong entry in the table would
    // pass there. These literal texts pin the wording itself.
    CustomerSupportDesktop inHindi(true, kContacts);
    EXPECT_EQ(named<QLabel>(&inHindi, "supportSubtitle")->text(), "हम 24/7 आपकी मदद के लिए यहाँ हैं");
    Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
    CustomerSupportDesktop page(true, kContacts);
    EXPECT_EQ(named<QLabel>(&page, "supportSubtitle")->text(), "We're here to help you 24/7");
    EXPECT_TRUE(named<QWidget>(&page, "faqQuestion0")
                    ->property("text")
                    .toString()
                    .endsWith("How do I update QR / UPI?"));
}

TEST_F(SupportPages, AQuestionOpensItsAnswer)
{
    CustomerSupportDesktop page(true, kContacts);
    showIn(&page, 1200);
    QWidget *answer = named<QWidget>(&page, "faqAnswer4");
    // isVisibleTo asks whether the answer would show if the page did, so the result does not
    // depend on the window's own state.
    EXPECT_FALSE(answer->isVisibleTo(&page));
    QTest::mouseClick(named<QWidget>(&page, "faqQuestion4"), Qt::LeftButton);
    EXPECT_TRUE(answer->isVisibleTo(&page));
    EXPECT_FALSE(named<QWidget>(&page, "faqAnswer0")->isVisibleTo(&page));
}

TEST_F(SupportPages, TheAboutPageShowsTheProgramsVersion)
{
    AboutTunzoDesktop about(true);
    const QString chip = named<QLabel>(&about, "aboutVersion")->text();
    EXPECT_TRUE(chip.startsWith("Version ")) << chip.toStdString();
    // A plus sign sets off build metadata in a semantic version, as in 1.2.3+4; the chip must not
    // carry that part.
    EXPECT_FALSE(chip.contains(u'+')) << chip.toStdString();
    // Fails when the version is empty and the chip holds nothing but its prefix.
    EXPECT_GT(chip.size(), QStringLiteral("Version ").size());
}

TEST_F(SupportPages, TheAboutPhotoLeavesNoGapAboveTheStoryAtAnyWidth)
{
    // The photo frame is at most 600 wide; a wider panel used to ask for a frame as tall as its own width
    // would need and leave an empty band under the photo.
    for (const int width : {600, 822, 1200}) {
        SCOPED_TRACE(width);
        AboutTunzoDesktop about(true);
        // Tall enough for the whole page: the settings panel scrolls it.
        showIn(&about, width, 3000);
        const QWidget *photo = named<QWidget>(&about, "aboutPhoto");
        QWidget *story = nullptr;
        // The story card is found by its "section" property, not by object name. The assertion
        // after the loop stops the test before a null pointer would be used.
        for (QWidget *card : about.findChildren<QWidget *>())
            if (card->property("section").toString() == "aboutStory")
                story = card;
        ASSERT_TRUE(story);
        EXPECT_LE(photo->width(), 600);
        // The height follows the width at a fixed ratio and is cut to a whole pixel: a photo 600
        // wide gives 337.
        EXPECT_EQ(photo->height(), int(photo->width() / 1.7768331562167907));
        // Both edges are mapped into the page's coordinates, since positions relative to different
        // parents could not be subtracted.
        const int photoBottom = photo->mapTo(&about, QPoint(0, photo->height())).y();
        EXPECT_EQ(story->mapTo(&about, QPoint(0, 0)).y() - photoBottom,
                  story->parentWidget()->layout()->spacing());
        // The cards keep off the panel's edges.
        EXPECT_GT(story->mapTo(&about, QPoint(0, 0)).x(), 0);
        // The mapped point lies just past the card's last pixel, so a strict comparison demands at
        // least one free pixel at the right.
        EXPECT_LT(story->mapTo(&about, QPoint(story->width(), 0)).x(), about.width());
    }
}

TEST_F(SupportPages, TheAboutCardsAndMissionItemsShowTheirIcons)
{
    AboutTunzoDesktop about(true);
    const struct {
        const char *name;
        AppIcon icon;
    } cards[] = {{"aboutStoryIcon", AppIcon::menuBook},
                 {"aboutVisionIcon", AppIcon::visibility},
                 {"aboutMissionIcon", AppIcon::trackChanges}};
    for (const auto &c : cards)
        EXPECT_EQ(named<IconView>(&about, c.name)->icon(), c.icon) << c.name;
    const QList<IconView *> ticks = about.findChildren<IconView *>(QStringLiteral("missionTick"));
    // The count is asserted first because the loop below would pass without checking anything if
    // no tick were found.
    ASSERT_EQ(ticks.size(), 3);
    for (const IconView *tick : ticks) {
        EXPECT_EQ(tick->icon(), AppIcon::check);
        EXPECT_EQ(tick->colour(), AppTheme::materialGreen);
    }
}
