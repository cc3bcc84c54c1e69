// The image field: what it shows for stored and picked images, the image limit (also for a pick that
// returns after the lists changed), one platform picker at a time, removing shown images, and how the cards
// and the pick bar answer the mouse.

#include "support/widget_test_support.h"

#include "gui/kit/custom_image_picker.h"
#include "gui/kit/hover_card.h"
#include "gui/kit/image_preview_card.h"
#include "gui/kit/image_remove_button.h"
#include "gui/theme/app_theme.h"
#include "localization/app_translations.h"
#include "platform/guarded_zone.h"
#include "platform/image_picker.h"
#include "platform/translator.h"
#include "support/recording_user_feedback.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <qcorotimer.h>

using WidgetTest::named;

namespace
{

// Answers each pick with the next prepared list; holds the answer back while `hold` is set.
class ScriptedImagePicker : public ImagePicker
{
public:
    // Delegates to pickImages, so a single pick is also counted in `opened` and also waits on
    // `hold`. An empty answer becomes nullopt, as when the user cancels.
    QCoro::Task<std::optional<QString>> pickImage(int) override
    {
        const QStringList paths = co_await pickImages();
        co_return paths.isEmpty() ? std::nullopt : std::optional<QString>(paths.first());
    }
    // A coroutine that runs straight to its first suspension, so `opened` has already risen when
    // the caller gets the task back. The tests rely on this when they read the counter right after
    // a spawn.
    QCoro::Task<QStringList> pickImages() override
    {
        ++opened;
        // Polls instead of waiting on a signal: a test clears `hold` and must then run the event
        // loop, and the pick goes on at the next wake, up to about 10 ms later. `answer` is read
        // only after this loop, so it may still change during the hold.
        while (hold)
            co_await QCoro::sleepFor(std::chrono::milliseconds(10));
        QStringList chosen = answer; // a copy: GCC 12 moves from the operand of co_return
        co_return chosen;
    }
    QStringList answer;
    bool hold = false;
    int opened = 0;
};

// Stands in for the form that owns the images. It is a QObject because the field takes one as its
// owner, and the field reads and edits these two properties through pointers.
struct ImageLists : QObject {
    QProperty<QStringList> existing;
    QProperty<QList<PickedImage>> picked;
};

// Each test fills `lists`, calls build and then drives the field directly. The lists and the
// scripted picker have to outlive the field, which holds pointers to the lists.
class CustomImagePickerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Translator::instance().setTable(AppTranslations::keys());
        feedback = &RecordingUserFeedback::install();
        picker = new ScriptedImagePicker;
        // build hands the field no picker, so this registration is how a pick reaches the scripted
        // one. It has to be in place before a test starts a pick.
        Get::put<ImagePicker>(picker, true);
    }
    void TearDown() override
    {
        // The field goes first, while the lists and the registered picker still exist. Deleting
        // null does nothing, so a test that never built a field, or deleted it and cleared the
        // pointer, also ends well here.
        delete field;
        Get::remove<ImagePicker>(true);
    }

    // Only the newest field is remembered for TearDown. A test that builds a second one must
    // delete the first itself, as the removal test does.
    CustomImagePicker *build(bool single)
    {
        field = new CustomImagePicker({.owner = &lists,
                                       .existingImageUrls = &lists.existing,
                                       .pickedFiles = &lists.picked,
                                       .onFilesChanged =
                                           [this](QList<PickedImage> files) {
                                               // Counts the reports and then stores the new list,
                                               // as an owner would. Lists that the field or a test
                                               // changes directly do not pass here, so `changes`
                                               // tells a reported change from one made in place.
                                               ++changes;
                                               lists.picked = files;
                                           },
                                       .title = QStringLiteral("Food Image"),
                                       .isSingle = single,
                                       .maxImages = 5});
        return field;
    }

    // Writes img0.png, img1.png and so on, one byte each, and returns their paths. A repeated call
    // reuses the same names, so the first path of files(1) and of files(4) is the same file. The
    // content is not a decodable image.
    QStringList files(int count)
    {
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            const QString path = folder.filePath(QStringLiteral("img%1.png").arg(i));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write("x");
            paths << path;
        }
        return paths;
    }

    // The fixed name p.png differs from the names on disk, so a test can tell an image prepared
    // here from one the field built out of a picked path.
    static PickedImage pickedAt(const QString &path)
    {
        return PickedImage{path, QStringLiteral("p.png"), 1, "x"};
    }

    // Deletes the written files when the fixture is destroyed, so the paths are good only within
    // one test.
    QTemporaryDir folder;
    ImageLists lists;
    RecordingUserFeedback *feedback = nullptr;
    ScriptedImagePicker *picker = nullptr;
    CustomImagePicker *field = nullptr;
    int changes = 0;
};

// Three stored and one picked image make 4 of 5, so only the first of the four answered files fits
// and the other three are dropped with a message.
TEST_F(CustomImagePickerTest, MultipleModeAddsOnlyWhatFitsAndSaysSo)
{
    lists.existing = QStringList{"http://h/a.jpg", "http://h/b.jpg", "http://h/c.jpg"};
    lists.picked = QList<PickedImage>{pickedAt(files(1).first())};
    build(false);
    // The first answered path is img0.png, which is already in the picked list. The field still
    // adds it, so a repeated path takes up a place of its own.
    picker->answer = files(4);

    // spawn starts the pick without waiting for it. qWaitFor then runs the event loop until the
    // owner's callback has been called.
    GuardedZone::spawn(field->_pickImages());
    ASSERT_TRUE(QTest::qWaitFor([&] { return changes == 1; }));

    ASSERT_EQ(lists.picked.value().size(), 2);
    EXPECT_EQ(lists.picked.value().at(1).path, picker->answer.first());
    // For a picked path the field takes the name from the file name and reads the bytes from disk.
    EXPECT_EQ(lists.picked.value().at(1).name, QStringLiteral("img0.png"));
    EXPECT_EQ(lists.picked.value().at(1).bytes, "x");
    EXPECT_TRUE(feedback->messages.contains(QStringLiteral("Only 1 more image(s) could be added (Max 5).")));
    EXPECT_EQ(field->displayItems().size(), 5);
    EXPECT_EQ(named<QLabel>(field, QStringLiteral("imageCountBadge"))->property("tone").toString(),
              QStringLiteral("cancelled"))
        << "five images turn the badge red";

    // No wait follows this spawn: at the limit the refusal and its message come before the pick
    // first suspends, so both can be checked at once.
    GuardedZone::spawn(field->_pickImages());
    EXPECT_EQ(picker->opened, 1) << "at the limit the platform picker stays closed";
    EXPECT_TRUE(feedback->messages.contains(
        QStringLiteral("Maximum 5 images allowed. Please remove an image first.")));
}

TEST_F(CustomImagePickerTest, OverlappingPicksOpenOnePickerAndKeepTheLimitCountedOnReturn)
{
    build(false);
    picker->hold = true;
    picker->answer = files(3);

    GuardedZone::spawn(field->_pickImages());
    // The first pick is still held inside the scripted picker, so this one must end without
    // opening another.
    GuardedZone::spawn(field->_pickImages());
    EXPECT_EQ(picker->opened, 1);
    // Meanwhile the owner's lists fill up (another pick path, a form being edited).
    lists.existing = QStringList{"http://h/a.jpg", "http://h/b.jpg", "http://h/c.jpg", "http://h/d.jpg"};
    // At opening there was room for 5, but with four stored images now in the list only 5 - 4 = 1
    // place is left. Of the three files returned one is kept, which shows that the room is counted
    // after the picker answers.
    picker->hold = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return changes == 1; }));

    EXPECT_EQ(lists.picked.value().size(), 1);
    EXPECT_EQ(field->displayItems().size(), 5);
}

// Single mode has a limit of one picked image whatever `maxImages` says; the refusal below names 1
// although build passes 5.
TEST_F(CustomImagePickerTest, SingleModeShowsThePickOverTheStoredImageAndRefusesASecond)
{
    lists.existing = QStringList{"uploads/cat.jpg"};
    build(true);
    EXPECT_EQ(field->displayItems().size(), 1);
    picker->answer = files(1);

    GuardedZone::spawn(field->_pickImages());
    ASSERT_TRUE(QTest::qWaitFor([&] { return changes == 1; }));
    // One item is shown although both lists now hold one: the pick covers the stored image without
    // removing it from its list.
    const QList<CustomImagePicker::DisplayItem> shown = field->displayItems();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(std::holds_alternative<PickedImage>(shown.first()));
    EXPECT_EQ(lists.existing.value(), QStringList{"uploads/cat.jpg"});

    // Refused because a picked image is present. The stored image alone did not block the first
    // pick.
    GuardedZone::spawn(field->_pickImages());
    EXPECT_EQ(picker->opened, 1);
    EXPECT_TRUE(feedback->messages.contains(
        QStringLiteral("Maximum 1 images allowed. Please remove an image first.")));
}

TEST_F(CustomImagePickerTest, RemovingTakesTheShownImageFromTheOwnersLists)
{
    const QStringList paths = files(2);
    lists.existing = QStringList{"http://h/a.jpg", "http://h/b.jpg", "http://h/c.jpg"};
    lists.picked = QList<PickedImage>{pickedAt(paths.at(0)), pickedAt(paths.at(1))};
    build(false);

    // Shown positions run through the stored images first and then the picked ones: a, b, c are 0
    // to 2 and the picks 3 and 4. Position 1 is therefore b.
    field->removeAt(1);
    EXPECT_EQ(lists.existing.value(), (QStringList{"http://h/a.jpg", "http://h/c.jpg"}));
    // With b gone, two stored images come before the picks, so position 3 is picked index 3 - 2 =
    // 1, the second file.
    field->removeAt(3);
    ASSERT_EQ(lists.picked.value().size(), 1);
    EXPECT_EQ(lists.picked.value().first().path, paths.at(0));
    EXPECT_EQ(changes, 0) << "multiple mode changes the lists in place";
    // Runs pending deferred deletions, so that cards waiting to be deleted are not found as
    // children. Two stored and one picked image leave three cards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(field->findChildren<ImagePreviewCard *>().size(), 3);

    delete field;
    field = nullptr;
    build(true);
    // The lists still hold a, c and the first pick. In single mode removing the shown image
    // empties both lists, so no covered stored image comes back, and the owner hears of it through
    // the callback.
    field->removeAt(0);
    EXPECT_TRUE(lists.existing.value().isEmpty());
    EXPECT_TRUE(lists.picked.value().isEmpty());
    EXPECT_EQ(changes, 1);
}

TEST_F(CustomImagePickerTest, StatusAndCardsFollowTheLists)
{
    build(false);
    EXPECT_EQ(named<QLabel>(field, QStringLiteral("imagePickStatus"))->text(),
              QStringLiteral("No file chosen (Max 5)"));
    const QString broken = folder.filePath(QStringLiteral("broken.png"));
    // Creates an empty file; the temporary QFile closes it at the end of the statement.
    QFile(broken).open(QIODevice::WriteOnly);
    lists.picked = QList<PickedImage>{pickedAt(broken)};
    QApplication::processEvents();

    EXPECT_EQ(named<QLabel>(field, QStringLiteral("imagePickStatus"))->text(),
              QStringLiteral("1 Out of 5 file(s) selected"));
    // Card names and the number on the card count from 1, while removeAt counts from 0.
    auto *card = named<ImagePreviewCard>(field, QStringLiteral("imagePreviewCard1"));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->showsPlaceholder()) << "a file that is no image shows the placeholder";
    EXPECT_EQ(named<QLabel>(card, QStringLiteral("imageNumber"))->text(), QStringLiteral("1"));
}

TEST_F(CustomImagePickerTest, CardsGrowAndThePickBarLightsUpUnderTheMouse)
{
    const QString path = files(1).first();
    lists.picked = QList<PickedImage>{pickedAt(path)};
    build(false);
    auto *card = named<ImagePreviewCard>(field, QStringLiteral("imagePreviewCard1"));
    auto *bar = named<HoverCard>(field, QStringLiteral("imagePickBar"));
    ASSERT_TRUE(card && bar);
    // Taken before any hover, because the second row below expects the bar to return to exactly
    // this colour.
    const QColor barAtRest = bar->borderColour();
    EXPECT_NE(barAtRest.rgba(), AppTheme::primary.rgba());

    struct Look {
        bool hovered;
        qreal scale;
        qreal removeOpacity;
        qreal removeDiameter;
        QColor barBorder;
    };
    // The order matters: the mouse enters first and then leaves, so the second row checks the way
    // back to rest and not just the starting state.
    const Look looks[] = {
        {true, ImagePreviewCard::kHoverScale, 1.0, ImageRemoveButton::kHoverDiameter, AppTheme::primary},
        {false, 1.0, ImageRemoveButton::kRestOpacity, ImageRemoveButton::kRestDiameter, barAtRest},
    };
    for (const Look &look : looks) {
        WidgetTest::hover(card, look.hovered);
        WidgetTest::hover(bar, look.hovered);
        // Scale, opacity, diameter and border are compared at their end values; without this they
        // could be read halfway through an animation.
        WidgetTest::finishAnimations(field);
        EXPECT_DOUBLE_EQ(card->scale(), look.scale) << look.hovered;
        EXPECT_DOUBLE_EQ(card->removeButton()->opacity(), look.removeOpacity) << look.hovered;
        EXPECT_DOUBLE_EQ(card->removeButton()->diameter(), look.removeDiameter) << look.hovered;
        // Compares the rgba values because QColor's own equality also depends on how the colour is
        // stored.
        EXPECT_EQ(bar->borderColour().rgba(), look.barBorder.rgba()) << look.hovered;
    }
}

TEST_F(CustomImagePickerTest, TheChooseButtonSitsInsideThePickBarWithAnEvenInset)
{
    build(false);
    // The geometry is only meaningful once the field has a size, is shown and has handled its
    // layout events.
    field->resize(500, 200);
    field->show();
    QCoreApplication::processEvents();
    auto *bar = named<HoverCard>(field, QStringLiteral("imagePickBar"));
    auto *choose = named<QLabel>(field, QStringLiteral("imageChooseFile"));
    ASSERT_TRUE(bar && choose);
    // Mapped into the bar's coordinates, so the insets hold even if the label sits inside other
    // widgets of the bar.
    const QRect button(choose->mapTo(bar, QPoint(0, 0)), choose->size());
    // Clear of the bar's border above and below, as far in from the top as from the left.
    EXPECT_GT(button.top(), 0);
    // QRect::bottom() is the last row inside the rectangle, hence the - 1. In a bar 40 high, a
    // button at top 4 with height 32 has bottom 35, and 40 - 1 - 35 = 4 matches the top inset.
    EXPECT_LT(button.bottom(), bar->height() - 1);
    EXPECT_EQ(button.top(), button.left());
    EXPECT_EQ(bar->height() - 1 - button.bottom(), button.top());
}

} // namespace
