// The category pages on a loopback backend: the grid's columns, the table and the cards, the form's name
// filter, its save and delete, the form cleared after it is left, and a card rising under the mouse.

#include "menu/menu_fixture.h"

#include "features/admin/categories/controller/categories_controller.h"
#include "features/admin/categories/view/add_categories_screen.h"
#include "features/admin/categories/view/categories_page_parts.h"
#include "features/admin/categories/view/categories_screen.h"
#include "features/admin/categories/widgets/category_card_mobile.h"
#include "features/admin/categories/widgets/category_grid.h"
#include "features/admin/categories/widgets/category_table.h"
#include "features/admin/menu/view/add_menu_screen.h"
#include "gui/kit/action_button_widget.h"
#include "gui/kit/compact_text_field.h"
#include "gui/kit/custom_image_picker.h"
#include "gui/kit/image_preview_card.h"
#include "gui/kit/image_remove_button.h"
#include "gui/theme/app_theme.h"
#include "platform/page_routes.h"
#include "support/widget_test_support.h"

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Types each character as a key press carrying its text (QTest's key clicks take ASCII only).
void typeInto(QWidget *target, const QString &text)
{
    // Goes through the text by QChar, so a character outside the Basic Multilingual Plane would
    // arrive as two half characters. An é is a single one.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &press);
    }
}

// The details matter to the tests: the names are lower case so that the table's capitalising
// shows, and c2 has no isActive field so that a missing flag can be checked.
constexpr const char *kTwoCategories =
    R"({"categories":[{"_id":"c1","name":"starters","isActive":true},{"_id":"c2","name":"mains"}],)"
    R"("page":1,"limit":20,"totalCategories":2,"totalPages":1})";

// Sets up the two category pages with a loaded controller, so a test can open a page and find c1
// and c2 there at once. Pages are reached through the Navigator by route, as in the running
// application.
class CategoryScreens : public MenuFixture
{
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        // Scripted before the controller exists, because creating the controller already requests
        // the list.
        server.reply("GET", "/api/category", jsonReply(200, kTwoCategories));
        Navigator &navigator = Navigator::instance();
        // A route holds a factory rather than a page, so the screen is built when the route is
        // opened and can take its state from the controller at that moment.
        navigator.addRoute({PageRoutes::categories, [] { return new CategoriesScreen; }, {}});
        navigator.addRoute({PageRoutes::addCategories, [] { return new AddCategoriesScreen; }, {}});
        CategoriesController::Options options;
        options.api = api.get();
        options.windowWidth = [this] { return windowWidth; };
        categories = Get::put(new CategoriesController(options), true);
        // If the list does not arrive, this fatal failure in SetUp makes GoogleTest skip the test
        // body, so the tests can take the first two entries without checking.
        ASSERT_TRUE(waitUntil([&] { return categories->categoryList.value().size() == 2; }));
    }

    void TearDown() override
    {
        // The pages work with the controller, so they go first, then the controller, then what the
        // base fixture provides. The Navigator is a single shared instance, so without the reset
        // its routes and pages would carry over into the next test.
        Navigator::instance().reset();
        Get::remove<CategoriesController>(true);
        MenuFixture::TearDown();
    }

    QWidget *open(const QString &route, int width)
    {
        // The controller reads windowWidth while the widgets see the real window, so both have to
        // be set to the same value; otherwise the data and the layout would follow different
        // widths.
        windowWidth = width;
        WidgetTest::windowOfWidth(width)->show();
        QWidget *page = Navigator::instance().to(route);
        QApplication::processEvents();
        return page;
    }

    // The form on top of the list, as the list's buttons open it.
    QWidget *openForm()
    {
        // Opens the list first when it is not the current page, so that closing the form has a
        // page to return to. The form comes up at 1280, in its wide layout.
        if (Navigator::instance().currentRoute() != PageRoutes::categories)
            open(PageRoutes::categories, 1280);
        return open(PageRoutes::addCategories, 1280);
    }

    QWidget *root() const { return Navigator::instance().root(); }
    // Looked up on each call, because a form opened later has a name field of its own and a kept
    // pointer could outlive its page.
    QLineEdit *nameEdit() const { return WidgetTest::named<QLineEdit>(root(), "categoryNameEdit"); }

    CategoriesController *categories = nullptr;
};

TEST(CategoryGridMetrics, ColumnsOfAtLeast150AndNeverFewerThanTwo)
{
    // The expected widths fit a 12-pixel gap: 2 × 154 + 12 = 320, and at 800 five cards of 150
    // with four gaps take 798. At 100 the two columns win over the 150 minimum, leaving (100 - 12)
    // / 2 = 44. At 10 the gap alone is wider than the grid, and the card takes the full 10 instead
    // of a negative width.
    const struct {
        int width;
        int columns;
        int cardWidth;
    } cases[] = {{320, 2, 154}, {100, 2, 44}, {800, 5, 150}, {10, 2, 10}};
    for (const auto &c : cases) {
        const CategoryGridMetrics metrics = CategoryGridMetrics::forWidth(c.width);
        EXPECT_EQ(metrics.columns, c.columns) << c.width;
        EXPECT_EQ(metrics.cardWidth, c.cardWidth) << c.width;
    }
}

TEST_F(CategoryScreens, TableShowsNamesAndStatusAndOpensTheRowInTheForm)
{
    QWidget *page = open(PageRoutes::categories, 1280);
    auto *table = WidgetTest::named<CategoryTable>(page, "categoryTable");
    ASSERT_EQ(table->rowCount(), 2);
    // The backend sent "starters", so the capital is added for display. The form below shows
    // "mains" unchanged, as the stored name is what gets edited.
    EXPECT_EQ(table->item(0, 1)->text(), "Starters");
    // The status cell is a pill: a dot and the word, both green for an active category and red otherwise.
    const struct {
        int row;
        QString text;
        QString tone;
    } statuses[] = {{0, QStringLiteral("Active"), QStringLiteral("success")},
                    {1, QStringLiteral("Inactive"), QStringLiteral("danger")}}; // no flag counts as inactive
    for (const auto &status : statuses) {
        SCOPED_TRACE(status.row);
        QWidget *cell = table->cellWidget(status.row, 2);
        ASSERT_NE(cell, nullptr);
        auto *word = WidgetTest::named<QLabel>(cell, "categoryStatus");
        auto *dot = WidgetTest::named<QLabel>(cell, "categoryStatusDot");
        EXPECT_EQ(word->text(), status.text);
        EXPECT_TRUE(dot->isVisibleTo(table));
        EXPECT_EQ(dot->property("tone").toString(), status.tone);
        EXPECT_EQ(word->property("tone").toString(), status.tone);
        // The item lies underneath the pill widget, so text in it would be a second copy of the
        // status. The word is kept under the accessible text role instead, where screen readers
        // can still find it.
        EXPECT_EQ(table->item(status.row, 2)->text(), QString()) << "the pill alone shows the status";
        EXPECT_EQ(table->item(status.row, 2)->data(Qt::AccessibleTextRole).toString(), status.text);
    }

    // Emits the table's signal directly, so this checks what a click leads to and not the mouse
    // handling. Row 1 must lead to c2, even from the status column.
    Q_EMIT table->cellClicked(1, 2);
    QApplication::processEvents();
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::addCategories);
    EXPECT_EQ(categories->selectedCategory.value()->id, QStringLiteral("c2"));
    EXPECT_EQ(nameEdit()->text(), "mains");
    EXPECT_NE(root()->findChild<QWidget *>("pageHeaderDelete"), nullptr) << "edit mode offers Delete";
}

TEST_F(CategoryScreens, NarrowListShowsCardsInOrderAndTheEmptyStateWithoutCategories)
{
    QWidget *page = open(PageRoutes::categories, 600);
    ASSERT_NE(page->findChild<CategoriesMobile *>(), nullptr);
    QStringList shown;
    // findChildren follows the order of the object tree, so this compares the cards' order as well
    // as their number.
    for (const CategoryCardMobile *card : page->findChildren<CategoryCardMobile *>())
        shown << card->category().id.value_or(QString());
    EXPECT_EQ(shown, (QStringList{"c1", "c2"}));
    auto *scroll = page->findChild<CategoriesMobile *>()->findChild<QScrollArea *>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << "two cards leave nothing to scroll";

    server.reply("GET", "/api/category", jsonReply(200, R"({"categories":[],"page":1,"totalPages":0})"));
    // The page stays open during the reload, so the switch to the empty state must come from the
    // changed list and not from building the page again.
    await(categories->getCategoryList());
    EXPECT_EQ(page->findChild<CategoriesBody *>()->page(), CategoriesBody::Page::empty);
}

TEST_F(CategoryScreens, ACardRisesWithThePrimaryBorderUnderTheMouseAndSettlesBack)
{
    QWidget *page = open(PageRoutes::categories, 600);
    auto *card = page->findChild<CategoryCardMobile *>();
    ASSERT_NE(card, nullptr);
    // Taken before the mouse arrives, as both later checks are relative to it.
    const QRectF rest = card->cardRect();

    WidgetTest::hover(card, true);
    // Runs the animation to its end, so the checks do not depend on timing or catch the card
    // halfway.
    WidgetTest::finishAnimations(card);
    // The offset is negative because y grows downwards in Qt.
    EXPECT_EQ(card->cardRect(), rest.translated(0, -CategoryCardMobile::kRise));
    // Compares 8-bit values, since QColor's own comparison also looks at the colour model and
    // finer components, which may differ after an animation between two colours.
    EXPECT_EQ(card->borderColour().rgba(), AppTheme::primary.rgba());

    WidgetTest::hover(card, false);
    WidgetTest::finishAnimations(card);
    EXPECT_EQ(card->cardRect(), rest);
    EXPECT_EQ(card->borderColour().rgba(), AppTheme::lightGrey.rgba());
}

TEST_F(CategoryScreens, FormNameKeepsLettersDigitsAndSpacesAndEnterSaves)
{
    server.reply("POST", "/api/category/create",
                 jsonReply(201, R"({"message":"ok","category":{"_id":"c9","name":"Caf  Bar 2"}})"));
    QWidget *form = openForm();
    EXPECT_EQ(root()->findChild<QWidget *>("pageHeaderDelete"), nullptr) << "add mode has no Delete";

    // Spaces pass the character filter, so the field is not empty when Enter is pressed. It takes
    // the check on saving to refuse the name, and no request may go out.
    QTest::keyClicks(nameEdit(), QStringLiteral("   "));
    QTest::keyClick(nameEdit(), Qt::Key_Return);
    QApplication::processEvents();
    auto *error = WidgetTest::named<QLabel>(form, "textFieldError");
    EXPECT_EQ(error->text(), trKey(QStringLiteral("enterCategoryname")));
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/category/create")).isEmpty());

    nameEdit()->clear();
    // The é and the & are dropped one by one while the spaces on both sides of the & stay, which
    // leaves "Caf  Bar" with two spaces. The name is sent like that, without closing the gap.
    typeInto(nameEdit(), QStringLiteral("Café & Bar"));
    // insert() puts the text in as a whole, as pasting does. The filter must strip the ! and keep
    // the rest, not turn down the entire text.
    nameEdit()->insert(QStringLiteral(" 2!"));
    EXPECT_EQ(nameEdit()->text(), "Caf  Bar 2") << "typed and pasted characters alike";
    EXPECT_TRUE(categories->nameError.value().isEmpty()) << "typing clears the error";

    QTest::keyClick(nameEdit(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return Navigator::instance().currentRoute() != PageRoutes::addCategories; }))
        << "a saved form closes";
    EXPECT_EQ(server.requestsTo(QStringLiteral("/api/category/create")).value(0).parts.value(0).body,
              "Caf  Bar 2");
}

// The form's image field is the shared picker in single mode: titled "Category Image", with its status line
// and count badge; the stored picture shows until a picked file takes its place.
TEST_F(CategoryScreens, FormImageIsTheSharedSinglePicker)
{
    // A copy, so the picture is added to the category being edited while the controller's list
    // stays as it was loaded.
    Category withImage = categories->categoryList.value().first();
    withImage.imageUrl = QStringLiteral("https://cdn.example/starters.png");
    categories->onEditCategoryTap(withImage);
    openForm();

    auto *picker = WidgetTest::named<CustomImagePicker>(root(), "categoryImagePicker");
    ASSERT_NE(picker, nullptr);
    const QList<QLabel *> labels = picker->findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const QLabel *label) {
        return label->text() == trKey(QStringLiteral("categoryImage"));
    }));
    auto *badge = WidgetTest::named<QLabel>(picker, "imageCountBadge");
    EXPECT_TRUE(badge->isVisibleTo(picker));
    // The stored picture counts towards the badge just like a picked one.
    EXPECT_EQ(badge->text(), "1 / 5");
    EXPECT_EQ(WidgetTest::named<QLabel>(picker, "imagePickStatus")->text(), picker->statusText());
    // A display item is either the address of a stored picture or a picked file, and the type it
    // holds shows which of the two is on screen.
    EXPECT_EQ(picker->displayItems(),
              QList<CustomImagePicker::DisplayItem>{QStringLiteral("https://cdn.example/starters.png")});

    const PickedImage file{
        .path = QStringLiteral("/tmp/new.png"), .name = QStringLiteral("new.png"), .size = 10};
    // Set on the controller, not through the picker, so this also checks that the open form
    // follows the controller. The list stays at one item and the badge at "1 / 5", because the
    // picked file replaces the stored picture instead of joining it.
    categories->pickedFiles = QList<PickedImage>{file};
    ASSERT_EQ(picker->displayItems().size(), 1);
    EXPECT_TRUE(std::holds_alternative<PickedImage>(picker->displayItems().first()));
    EXPECT_EQ(badge->text(), "1 / 5");
}

// A category's stored picture cannot be dropped through the backend, so the form offers no removal of it: the
// stored card has no remove button. A picked file can be taken back, and the stored picture shows again.
TEST_F(CategoryScreens, FormOffersNoRemovalOfTheStoredPicture)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("new.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    const QString stored = QStringLiteral("https://cdn.example/starters.png");
    Category withImage = categories->categoryList.value().first();
    withImage.imageUrl = stored;
    categories->onEditCategoryTap(withImage);
    openForm();
    auto *picker = WidgetTest::named<CustomImagePicker>(root(), "categoryImagePicker");
    ASSERT_NE(picker, nullptr);
    QApplication::processEvents();
    auto *storedCard = WidgetTest::named<ImagePreviewCard>(picker, "imagePreviewCard1");
    ASSERT_NE(storedCard, nullptr);
    EXPECT_EQ(storedCard->removeButton(), nullptr);
    EXPECT_EQ(storedCard->findChild<QAbstractButton *>("imageRemoveButton"), nullptr);

    // Goes past the missing button to the call behind it, so the stored picture has to be kept by
    // the logic as well as by the layout.
    picker->removeAt(0); // what a remove button would do
    EXPECT_EQ(categories->existingImageUrls.value(), QStringList{stored}) << "nothing to remove";

    categories->pickedFiles = QList<PickedImage>{PickedImage{path, QStringLiteral("new.png"), 1, "x"}};
    QApplication::processEvents();
    // The new card takes the same name, imagePreviewCard1, so a replaced card still waiting for
    // deletion could be found in its place. processEvents leaves such deletions pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the stored card's old card goes
    auto *pickedCard = WidgetTest::named<ImagePreviewCard>(picker, "imagePreviewCard1");
    ASSERT_NE(pickedCard, nullptr);
    ASSERT_NE(pickedCard->removeButton(), nullptr) << "a picked file can be taken back";
    // The card hands out its button as const while mouseClick needs a widget it can change, hence
    // the cast.
    QTest::mouseClick(const_cast<ImageRemoveButton *>(pickedCard->removeButton()), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(categories->pickedFiles.value().isEmpty());
    // The stored address was kept all along while the picked file covered it, which is why the
    // picture can return without a reload.
    EXPECT_EQ(categories->existingImageUrls.value(), QStringList{stored});
    EXPECT_EQ(picker->displayItems(), QList<CustomImagePicker::DisplayItem>{stored})
        << "the stored one again";
}

// On a narrow window the search is the 35-pixel compact field, and typing in it searches.
TEST_F(CategoryScreens, NarrowSearchIsTheCompactField)
{
    QWidget *page = open(PageRoutes::categories, 600);
    auto *search = page->findChild<CompactTextField *>("categoriesSearch");
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->box()->height(), CategoriesPageParts::kCompactSearchHeight);
    EXPECT_EQ(CategoriesPageParts::kCompactSearchHeight, 35);
    EXPECT_EQ(search->lineEdit()->placeholderText(), trKey(QStringLiteral("categoryTextfield")));
    EXPECT_NE(search->findChild<QWidget *>("searchIcon"), nullptr);
    // Two letters, the length from which the controller starts a search.
    QTest::keyClicks(search->lineEdit(), QStringLiteral("st"));
    EXPECT_EQ(categories->searchQuery.value(), QStringLiteral("st"));

    QWidget *wide = open(PageRoutes::categories, 1280);
    EXPECT_EQ(wide->findChild<CompactTextField *>(), nullptr) << "the wide list keeps its form field";
}

TEST_F(CategoryScreens, DeletingFromTheEditFormClosesIt)
{
    server.reply("DELETE", "/api/category/c1", jsonReply(200, R"({"message":"deleted"})"));
    // Chosen before the form opens, since the header offers Delete in edit mode.
    categories->onEditCategoryTap(categories->categoryList.value().first());
    openForm();

    auto *remove = WidgetTest::named<ActionButtonWidget>(root(), "pageHeaderDelete");
    ASSERT_NE(remove, nullptr);
    QTest::mouseClick(remove, Qt::LeftButton, {}, remove->rect().center());
    // The confirmation appears in answer to the click, so events are processed before its button
    // is looked up.
    QApplication::processEvents();
    QTest::mouseClick(WidgetTest::named<QPushButton>(root(), "confirmationConfirm"), Qt::LeftButton);

    // The form closes after the backend has answered, so the route is polled rather than checked
    // straight after the click.
    ASSERT_TRUE(waitUntil([&] { return Navigator::instance().currentRoute() != PageRoutes::addCategories; }));
    EXPECT_EQ(server.requestsTo(QStringLiteral("/api/category/c1")).size(), 1);
    EXPECT_FALSE(categories->isEditMode());
}

TEST_F(CategoryScreens, LeftFormIsClearedLaterUnlessItOpensAgainFirst)
{
    // Copied up front, so both edits use the categories as first loaded.
    const QList<Category> list = categories->categoryList.value();
    categories->onEditCategoryTap(list.at(0));
    openForm();
    // Leaving the form schedules a clearing after kResetDelayMs. Opening it for c2 before that
    // time must cancel it, or the late clearing would wipe the edit just begun.
    Navigator::instance().back();
    QApplication::processEvents();
    categories->onEditCategoryTap(list.at(1));
    openForm();

    // Waits 150 ms beyond the delay, so a clearing that had not been cancelled would have happened
    // by now.
    QTest::qWait(AddCategoriesScreen::kResetDelayMs + 150);
    // Must be an ASSERT, because the next line reads the selected category, which is gone once the
    // form has been cleared.
    ASSERT_TRUE(categories->isEditMode()) << "the earlier page's reset was cancelled";
    EXPECT_EQ(categories->selectedCategory.value()->id, QStringLiteral("c2"));

    // Left for good this time, so the same delayed clearing must now run and empty both the
    // selection and the name.
    Navigator::instance().back();
    EXPECT_TRUE(
        waitUntil([&] { return !categories->isEditMode() && categories->nameText.value().isEmpty(); }));
}

} // namespace

// The category and menu item forms follow the window across 1024 px as the other pages do: a form opened
// narrow and widened shows the wide header (with Delete while editing), and the other way round.
TEST_F(CategoryScreens, TheFormsFollowTheWindowAcrossTheBreakpoint)
{
    startController();
    Navigator::instance().addRoute({PageRoutes::addMenu, [] { return new AddMenuScreen; }, {}});
    // Puts a category into edit mode but no menu item, which is why the cases below expect Delete
    // on the wide category form and not on the menu form.
    categories->onEditCategoryTap(categories->categoryList.value().first());
    const struct {
        const QString &route;
        const char *wide;
        const char *narrow;
        bool deleteOnWide;
    } cases[] = {{PageRoutes::addCategories, "addCategoryDesktop", "addCategoryMobile", true},
                 {PageRoutes::addMenu, "addMenuDesktop", "addMenuMobile", false}};
    // Looks inside the current page alone, so a layout on a page beneath does not count. A layout
    // that was not built and one that is hidden both count as not shown.
    const auto shows = [](const char *name) {
        auto *layout = Navigator::instance().currentPage()->findChild<QWidget *>(QString::fromLatin1(name));
        return layout && layout->isVisible();
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.wide);
        // Takes both forms across the breakpoint in both directions. By these comparisons 1024
        // itself is wide, so 800 and 1280 lie clearly on either side.
        for (const auto &[from, to] : {std::pair{800, 1280}, std::pair{1280, 800}}) {
            SCOPED_TRACE(from);
            open(c.route, from);
            EXPECT_EQ(shows(c.wide), from >= 1024);
            // The reported width and the real window change together, as in open(), but here the
            // page stays open and has to rearrange itself.
            windowWidth = to;
            root()->resize(to, 800);
            QApplication::processEvents();
            EXPECT_EQ(shows(c.wide), to >= 1024);
            EXPECT_EQ(shows(c.narrow), to < 1024);
            const auto *remove =
                Navigator::instance().currentPage()->findChild<QWidget *>(QStringLiteral("pageHeaderDelete"));
            // At the narrow width the header button may be missing or merely hidden, and both are
            // accepted.
            EXPECT_EQ(remove && remove->isVisible(), c.deleteOnWide && to >= 1024);
            // Closes the form so that the next pass builds a new one at its own starting width.
            // The reopening follows at once, before the left category form's delayed clearing
            // could end the edit that Delete depends on.
            Navigator::instance().back();
            QApplication::processEvents();
        }
    }
}
