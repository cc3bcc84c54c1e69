/*
 * Checks what the confirmation, common and loading dialogs show and how they close, by finding
 * their children by object name, sending clicks and keys, and then reading the navigator and the
 * callbacks' counters. ConfirmFixture puts one confirmation dialog on screen for most of the tests
 * of that dialog. A dialog whose answer arrives later is started first, then driven, and its
 * result is read through what start() returned. Navigator and Translator are single shared
 * instances, so the test that switches the language puts locale and table back at its end.
 */
#include "gui/helpers/widget_user_feedback.h"
#include "gui/kit/confirmation_dialog.h"
#include "gui/kit/loading_dialog.h"
#include "gui/kit/user_common_dialog.h"
#include "localization/app_translations.h"
#include "platform/translator.h"
#include "support/widget_test_support.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace WidgetTest;

namespace
{

// Opens one confirmation dialog and records what its action saw. The callback writes through the
// fixture's own address, so a fixture must stay in place, neither copied nor moved, while its
// dialog can still be confirmed.
struct ConfirmFixture {
    int confirms = 0;
    bool dialogGoneWhenConfirmed = false;
    DialogHandle *handle = nullptr;
    ConfirmationDialog *dialog = nullptr;

    explicit ConfirmFixture(ConfirmationDialog::Options options = {})
    {
        windowOfWidth(1280)->show();
        // Only an empty message is replaced; title and button texts stay as the test gave them, so
        // the dialog's own defaults can be tested.
        options.message = options.message.isEmpty() ? QStringLiteral("Delete this table?") : options.message;
        options.onConfirm = [this] {
            ++confirms;
            // Sampled inside the action, because afterwards the dialog is gone in either order. An
            // action that ran before the close would still find the dialog open and leave this
            // false.
            dialogGoneWhenConfirmed = !Navigator::instance().isDialogOpen();
        };
        dialog = new ConfirmationDialog(options);
        handle = Navigator::instance().openDialog(dialog);
        QApplication::processEvents();
    }
};

} // namespace

TEST(ConfirmationDialog, DefaultTextsAreLookedUpUnderTheirKeys)
{
    Translator::instance().setTable(AppTranslations::keys());
    // The expected Hindi texts are read from the same table the translator uses, so rewording a
    // translation does not break the test, while looking up a wrong key does.
    const auto hindi = AppTranslations::keys().value("hi_IN");
    struct Case {
        const char *language;
        const char *country;
        QString title, confirm, cancel;
    };
    for (const Case &c : {Case{"en", "US", "Confirmation", "Yes", "No"},
                          Case{"hi", "IN", hindi["confirmationTitle"], hindi["yes"], hindi["no"]}}) {
        SCOPED_TRACE(c.language);
        Translator::instance().setLocale(c.language, c.country);
        ConfirmFixture f;
        EXPECT_EQ(named<QLabel>(f.dialog, "confirmationTitle")->text(), c.title);
        EXPECT_EQ(named<QPushButton>(f.dialog, "confirmationConfirm")->text(), c.confirm);
        EXPECT_EQ(named<QPushButton>(f.dialog, "confirmationCancel")->text(), c.cancel);
        EXPECT_EQ(f.dialog->findChild<QWidget *>("confirmationCard")->width(),
                  ConfirmationDialog::kCardWidth);
        // Clears the navigator before the next language, so the second dialog is not opened on top
        // of the first.
        Navigator::instance().reset();
    }
    // The translator outlives this test; without these two lines later tests would run with the
    // table still loaded and in Hindi.
    Translator::instance().setLocale("en", "US");
    Translator::instance().setTable({});
}

TEST(ConfirmationDialog, ConfirmClosesFirstThenRunsTheAction)
{
    ConfirmFixture f({.title = QString("Delete Table"), .confirmText = QString("Yes, Remove")});
    EXPECT_EQ(named<QLabel>(f.dialog, "confirmationTitle")->text(), "Delete Table");
    // The click has to run the action before it returns, as the count is read without waiting for
    // events.
    QTest::mouseClick(named<QPushButton>(f.dialog, "confirmationConfirm"), Qt::LeftButton);
    EXPECT_EQ(f.confirms, 1);
    EXPECT_TRUE(f.dialogGoneWhenConfirmed);
}

TEST(ConfirmationDialog, CancelOutsideTapAndBackCloseWithoutTheAction)
{
    using Close = std::function<void(ConfirmFixture &)>;
    // Each way gets a fresh fixture and must do two things: close the dialog at once and leave the
    // confirm count at 0.
    const QList<std::pair<const char *, Close>> ways{
        {"cancel",
         [](ConfirmFixture &f) {
             QTest::mouseClick(named<QPushButton>(f.dialog, "confirmationCancel"), Qt::LeftButton);
         }},
        {"outside tap",
         [](ConfirmFixture &f) {
             // This dialog's own barrier: a closed dialog's barrier may still wait for its deletion.
             QWidget *barrier = f.dialog->parentWidget();
             ASSERT_EQ(barrier->objectName(), "dialogBarrier");
             // A point near the barrier's corner, away from the card, so that the click counts as
             // outside.
             QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(3, 3));
         }},
        {"back key", [](ConfirmFixture &f) { QTest::keyClick(f.dialog, Qt::Key_Escape); }},
    };
    for (const auto &[name, close] : ways) {
        ConfirmFixture f;
        ASSERT_TRUE(Navigator::instance().isDialogOpen());
        close(f);
        EXPECT_FALSE(Navigator::instance().isDialogOpen()) << name;
        EXPECT_EQ(f.confirms, 0) << name;
        QApplication::processEvents();
    }
}

TEST(ConfirmationDialog, AQuestionCarriesItsOwnButtonCaptions)
{
    windowOfWidth(1280)->show();
    WidgetUserFeedback feedback;
    for (const bool yes : {true, false}) {
        // The answer is an optional that stays empty until a button is clicked: confirming must
        // fill it with true, cancelling with false, which differs from having no answer.
        const auto answer = start(
            feedback.confirm(QStringLiteral("Cancel Order"), QStringLiteral("Sure?"),
                             {.confirm = QStringLiteral("Yes Cancel"), .cancel = QStringLiteral("No")}));
        QApplication::processEvents();
        DialogHandle *open = Navigator::instance().topDialog();
        ASSERT_TRUE(open);
        EXPECT_EQ(named<QPushButton>(open->content(), "confirmationConfirm")->text(), "Yes Cancel");
        EXPECT_EQ(named<QPushButton>(open->content(), "confirmationCancel")->text(), "No");
        QTest::mouseClick(
            named<QPushButton>(open->content(), yes ? "confirmationConfirm" : "confirmationCancel"),
            Qt::LeftButton);
        QApplication::processEvents();
        // Checked before the value is read, since dereferencing an empty optional is undefined.
        ASSERT_TRUE(answer->has_value());
        EXPECT_EQ(**answer, yes);
    }
}

TEST(UserCommonDialog, HeaderLinesAndButtonsFollowTheOptions)
{
    struct Case {
        const char *name;
        QString title, message, emoji;
        std::optional<AppIcon> icon;
        bool showSecondary;
        QString secondaryText;
        bool expectEmoji, expectIcon, expectTitle, expectMessage, expectSecondary;
    };
    // The values follow the order of Case's fields: five inputs after the name, then
    // title-independent expectations for emoji, icon, title, message and secondary button. In the
    // fourth row showSecondary is true but its text is empty, so no button is expected; the fifth
    // differs only in having the text "Later".
    const QList<Case> cases{
        {"icon when emoji empty", "T", "M", "", AppIcon::check, false, "", false, true, true, true, false},
        {"emoji wins over icon", "T", "M", "🎉", AppIcon::check, false, "", true, false, true, true, false},
        {"no title or message", "", "", "", std::nullopt, false, "", false, false, false, false, false},
        {"secondary needs a text", "T", "M", "", std::nullopt, true, "", false, false, true, true, false},
        {"secondary shown", "T", "M", "", std::nullopt, true, "Later", false, false, true, true, true},
    };
    for (const Case &c : cases) {
        // The dialog is built on the stack and never shown. The checks look for whether a child
        // exists at all, so a part that was created but hidden would count as present.
        UserCommonDialog d(c.title, c.message, "OK", [] {},
                           {.emoji = c.emoji,
                            .icon = c.icon,
                            .showSecondaryButton = c.showSecondary,
                            .secondaryButtonText = c.secondaryText});
        EXPECT_EQ(d.findChild<QWidget *>("dialogEmojiBadge") != nullptr, c.expectEmoji) << c.name;
        EXPECT_EQ(d.findChild<QWidget *>("dialogIconBadge") != nullptr, c.expectIcon) << c.name;
        EXPECT_EQ(d.findChild<QLabel *>("userDialogTitle") != nullptr, c.expectTitle) << c.name;
        EXPECT_EQ(d.findChild<QLabel *>("userDialogMessage") != nullptr, c.expectMessage) << c.name;
        EXPECT_EQ(d.findChild<QPushButton *>("userDialogSecondary") != nullptr, c.expectSecondary) << c.name;
    }
}

TEST(UserCommonDialog, OnlyItsActionsCloseIt)
{
    windowOfWidth(1280)->show();
    int primary = 0;
    auto closed =
        start(UserCommonDialog::show("Order delivered", "Enjoy", "OK", [&] { ++primary; },
                                     {.showSecondaryButton = true, .secondaryButtonText = "Close"}));
    ASSERT_TRUE(Navigator::instance().isDialogOpen());
    auto *dialog = Navigator::instance().topDialog()->content();
    // Neither this key nor the barrier click is checked on its own. If either closed the dialog,
    // the isDialogOpen() check after the primary click would fail.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTest::mouseClick(dialog->parentWidget(), Qt::LeftButton, {}, QPoint(3, 3)); // the barrier
    QTest::mouseClick(named<QPushButton>(dialog, "userDialogPrimary"), Qt::LeftButton);
    EXPECT_EQ(primary, 1);
    EXPECT_TRUE(Navigator::instance().isDialogOpen()); // the primary action did not close it
    // A secondary button without its own action closes the dialog.
    QTest::mouseClick(named<QPushButton>(dialog, "userDialogSecondary"), Qt::LeftButton);
    // The result is waited for with events running, as it need not be there when the click
    // returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed->has_value(); }));
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
}

TEST(LoadingDialog, TextLineOnlyWhenGiven)
{
    LoadingDialog bare;
    // Without a text the label must be missing altogether, not merely empty.
    EXPECT_EQ(bare.findChild<QLabel *>("loadingText"), nullptr);
    EXPECT_EQ(named<QLabel>(&bare, "loadingImage")->size(), QSize(100, 100));
    LoadingDialog withText("Saving...");
    EXPECT_EQ(named<QLabel>(&withText, "loadingText")->text(), "Saving...");
}
