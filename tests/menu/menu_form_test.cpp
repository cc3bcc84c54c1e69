// The menu item form of AppMenuController: the checks, filling the form from an item, and the multipart
// requests a loopback backend receives for create and update (fields, image parts, kept images), with the
// answer written into the menu cache.

#include "menu/menu_fixture.h"

#include "features/admin/menu/controller/app_menu_controller.h"
#include "platform/picked_image.h"
#include "support/held_db_lock.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace
{

// Passing nullopt leaves a field unset, while "" sets it to an empty text. The validation cases
// use both, so the difference has to survive into the row.
MenuVariants variant(std::optional<const char *> label, std::optional<const char *> qty,
                     std::optional<double> price)
{
    MenuVariants row;
    if (label)
        row.label = QString::fromUtf8(*label);
    if (qty)
        row.quantityDesc = QString::fromUtf8(*qty);
    row.price = price;
    return row;
}

// The answer to a create, joined from two raw strings into one JSON text. Its categoryId is a bare
// id without a name, which the create test needs to show that the cached item gets the name filled
// in.
const char *kCreated = R"({"message":"ok","menuItem":{"_id":"n1","name":"Soup","categoryId":"c1",)"
                       R"("variants":[{"label":"bowl","quantityDesc":"1","price":90}],"isAvailable":false}})";

// Gives the form tests a started controller, one stored item and the two categories c1 "starters"
// and c2 "mains" from the base fixture's backend.
class MenuFormTest : public MenuFixture
{
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        // Stored before the controller starts, so its first load already finds a local menu. The
        // create test later expects the new item ahead of this one.
        storeMenu({menuItem("m1", "Dal Fry", "c1")});
        startController();
        // startController waits only for the menu and the page, not for the categories. Tests that
        // look up a category by id or name would depend on timing without this wait.
        ASSERT_TRUE(waitUntil([&] { return controller->categoryList.value().size() == 2; }));
    }

    // A form that passes every check.
    void fillValidForm()
    {
        // The spaces around name, time and description are deliberate: the create test expects
        // "Soup", "20" and "Hot" in the request, while the label "Bowl " is sent with its space.
        controller->nameController = QStringLiteral("  Soup ");
        controller->selectedCategory =
            Category{.id = QStringLiteral("c1"), .name = QStringLiteral("starters")};
        controller->preparationTimeController = QStringLiteral(" 20 ");
        controller->descriptionController = QStringLiteral(" Hot ");
        controller->setVariantList({variant("Bowl ", "1 bowl", 120.0)});
    }

    // Writes the bytes as they are and returns the path. The tests give PickedImage empty bytes
    // along with this path, so an upload can get its content only from the file.
    QString writeImage(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    QTemporaryDir folder;
};

// One change to a valid form and the messages it should cause. An empty text means that the field
// shows no error, and `variantErrors` has one entry for each row, in row order.
struct ValidationCase {
    const char *name;
    std::function<void(AppMenuController &)> change;
    const char *nameError;
    const char *categoryError;
    const char *timeError;
    QList<AppMenuController::VariantErrors> variantErrors;
};

// Holds all three keys even when there is no message, because validation reports a clean row as
// three empty texts and not as an empty map.
AppMenuController::VariantErrors rowErrors(const char *label, const char *qty, const char *price)
{
    return {{"label", label}, {"qty", qty}, {"price", price}};
}

class MenuFormValidation : public MenuFormTest, public testing::WithParamInterface<ValidationCase>
{
};

TEST_P(MenuFormValidation, ShowsEveryMessageAtOnce)
{
    // Starting from a form that passes means that the messages seen can come only from the case's
    // own change.
    fillValidForm();
    GetParam().change(*controller);

    const bool valid = controller->validateMenuForm();

    const ValidationCase &c = GetParam();
    // Whether the form should pass is worked out from the expected messages. The rows must equal
    // exactly one clean row, so a new case that should pass has to keep a single row; two clean
    // rows would be read here as a failure.
    const bool expectValid = !*c.nameError && !*c.categoryError && !*c.timeError &&
                             c.variantErrors == QList{rowErrors("", "", "")};
    EXPECT_EQ(valid, expectValid);
    EXPECT_EQ(controller->nameError.value(), QString::fromUtf8(c.nameError));
    EXPECT_EQ(controller->categoryError.value(), QString::fromUtf8(c.categoryError));
    EXPECT_EQ(controller->preparationTimeError.value(), QString::fromUtf8(c.timeError));
    EXPECT_EQ(controller->variantErrors.value(), c.variantErrors);
    // The general notice appears exactly when the form fails: the check also catches one that is
    // shown for a valid form.
    EXPECT_EQ(feedback->messages.contains(QStringLiteral("Please fill all required fields")), !expectValid);
}

// A row without messages. Cases that touch only the name, category or time expect a list with just
// this entry.
const auto ok = rowErrors("", "", "");

// Opens an item as the backend stores its own: one variant without a quantity.
void editStoredItemWithoutQuantity(AppMenuController &c)
{
    MenuItem stored = menuItem("m1", "Dal Fry", "c1");
    // The quantity is an empty text here, not an unset one.
    stored.variants = {variant("half", "", 80.0)};
    stored.preparationTime = 10;
    // Opening the item puts the form in edit mode and makes it the item being edited. Validation
    // then accepts the missing quantity that the item already had.
    c.onEditMenuTap(stored);
    c.selectedCategory = Category{.id = QStringLiteral("c1")};
}

// The last argument turns each case's name into the test name, so names must be unique and made of
// letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Menu, MenuFormValidation,
    testing::Values(
        ValidationCase{"Valid", [](AppMenuController &) {}, "", "", "", {ok}},
        ValidationCase{"NameOfSpaces",
                       [](AppMenuController &c) { c.nameController = QStringLiteral("   "); },
                       "Please enter Menu Item name",
                       "",
                       "",
                       {ok}},
        ValidationCase{"NoCategory",
                       [](AppMenuController &c) { c.selectedCategory = std::nullopt; },
                       "",
                       "Enter Categories",
                       "",
                       {ok}},
        ValidationCase{
            "CategoryWithoutId",
            [](AppMenuController &c) { c.selectedCategory = Category{.name = QStringLiteral("x")}; },
            "",
            "Enter Categories",
            "",
            {ok}},
        ValidationCase{"TimeZero",
                       [](AppMenuController &c) { c.preparationTimeController = QStringLiteral("0"); },
                       "",
                       "",
                       "Enter Menu Preparation Time",
                       {ok}},
        ValidationCase{"TimeNegative",
                       [](AppMenuController &c) { c.preparationTimeController = QStringLiteral("-5"); },
                       "",
                       "",
                       "Enter Menu Preparation Time",
                       {ok}},
        ValidationCase{"TimeText",
                       [](AppMenuController &c) { c.preparationTimeController = QStringLiteral("abc"); },
                       "",
                       "",
                       "Enter Menu Preparation Time",
                       {ok}},
        ValidationCase{"TimeFraction",
                       [](AppMenuController &c) { c.preparationTimeController = QStringLiteral("12.5"); },
                       "",
                       "",
                       "Enter Menu Preparation Time",
                       {ok}},
        ValidationCase{"TimeEmpty",
                       [](AppMenuController &c) { c.preparationTimeController = QString(); },
                       "",
                       "",
                       "Enter Menu Preparation Time",
                       {ok}},
        ValidationCase{"PriceZeroOnOneRowOnly",
                       [](AppMenuController &c) {
                           // Errors stay with their row: the first row keeps its clean entry and
                           // only the second, with price 0, gets a message.
                           c.setVariantList({variant("a", "1", 10.0), variant("b", "2", 0.0)});
                       },
                       "",
                       "",
                       "",
                       {ok, rowErrors("", "", "Enter Price")}},
        ValidationCase{
            "TwoIncompleteRows",
            [](AppMenuController &c) {
                // An unset label and one made only of spaces count as missing alike. The second
                // row lacks everything and shows three messages at once, so checking does not stop
                // at the first problem in a row.
                c.setVariantList({variant({}, "1", 10.0), variant("  ", {}, std::nullopt)});
            },
            "",
            "",
            "",
            {rowErrors("Enter Label", "", ""), rowErrors("Enter Label", "Enter Qty", "Enter Price")}},
        ValidationCase{
            "StoredItemWithoutQuantitySavesAsItIs", editStoredItemWithoutQuantity, "", "", "", {ok}},
        ValidationCase{"StoredItemWithoutQuantitiesSavesAsItIsButANewRowNeedsOne",
                       [](AppMenuController &c) {
                           // The exception for missing quantities covers what the edited item was
                           // stored with. The row that repeats its variant passes, while the added
                           // "full" row with the same empty quantity is refused.
                           editStoredItemWithoutQuantity(c);
                           c.setVariantList({variant("half", "", 80.0), variant("full", "", 150.0)});
                       },
                       "",
                       "",
                       "",
                       {ok, rowErrors("", "Enter Qty", "")}},
        ValidationCase{"EverythingEmpty",
                       [](AppMenuController &c) {
                           // A reset leaves one empty variant row but puts "15" in the preparation
                           // time. The time has to be emptied separately for its message to
                           // appear.
                           c.resetController();
                           c.preparationTimeController = QString();
                       },
                       "Please enter Menu Item name",
                       "Enter Categories",
                       "Enter Menu Preparation Time",
                       {rowErrors("Enter Label", "Enter Qty", "Enter Price")}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MenuFormTest, CreateSendsTheFieldsThenEveryPickedImageAndCachesTheAnswerFirst)
{
    server.reply("POST", "/api/menu/create", jsonReply(201, kCreated));
    fillValidForm();
    controller->isAvailable = false;
    // Differs from the "veg" that a reset form holds, so the value in the request must come from
    // the form.
    controller->foodType = QStringLiteral("non_veg");
    // The second display name is a whole Windows path with quotes in it. Cutting it after the last
    // backslash leaves b"x".webp, and dropping the quotes gives the bx.webp expected below.
    controller->pickedFiles = QList<PickedImage>{
        PickedImage{writeImage(QStringLiteral("a.png"), "AAA"), QStringLiteral("a.png"), 3, {}},
        PickedImage{writeImage(QStringLiteral("b.webp"), "BBB"),
                    QStringLiteral("C:\\Users\\asha\\b\"x\".webp"),
                    3,
                    {}}};
    // A spy records only what is emitted after it is created, so it has to exist before the save
    // starts.
    QSignalSpy done(controller, &AppMenuController::formDone);

    await(controller->createMenu());

    ASSERT_EQ(server.requestsTo(QStringLiteral("/api/menu/create")).size(), 1);
    const CapturedRequest request = server.requestsTo(QStringLiteral("/api/menu/create")).first();
    // Collects the part names in the order received. The checks by index further down depend on
    // that order, with the seven form fields at 0 to 6 and the images from 7 on.
    QList<QByteArray> names;
    for (const MultipartPart &part : request.parts)
        names << part.name;
    EXPECT_EQ(names, (QList<QByteArray>{"name", "categoryId", "preparationTime", "description", "variants",
                                        "isAvailable", "foodType", "images", "images"}));
    EXPECT_EQ(request.parts.at(0).body, "Soup");
    EXPECT_EQ(request.parts.at(1).body, "c1");
    EXPECT_EQ(request.parts.at(2).body, "20");
    EXPECT_EQ(request.parts.at(3).body, "Hot");
    // The variants travel as one JSON text in a single part. Unlike the name and description, the
    // label is not trimmed, so its trailing space is still there.
    EXPECT_EQ(request.parts.at(4).body, R"([{"label":"Bowl ","quantityDesc":"1 bowl","price":120.0}])");
    EXPECT_EQ(request.parts.at(5).body, "false");
    EXPECT_EQ(request.parts.at(6).body, "non_veg");
    EXPECT_EQ(request.parts.at(7).fileName, "a.png");
    EXPECT_EQ(request.parts.at(7).body, "AAA");
    EXPECT_EQ(request.parts.at(8).fileName, "bx.webp") << "the base name only, without quotes";
    EXPECT_EQ(request.parts.at(8).contentType, "image/jpeg");

    const QList<MenuItem> cached = cachedMenu();
    ASSERT_FALSE(cached.isEmpty());
    // The new item is put at the front, before the stored m1.
    EXPECT_EQ(cached.first().id, QStringLiteral("n1"));
    EXPECT_EQ(cached.first().categoryId->name, QStringLiteral("starters")) << "the bare id is completed";
    EXPECT_EQ(done.size(), 1);
    EXPECT_TRUE(feedback->messages.contains(QStringLiteral("MenuItem created successfully")));
    EXPECT_TRUE(controller->nameController.value().isEmpty()) << "a create resets the form";
    // Equal counts show that a busy indicator opened during the save was closed again.
    EXPECT_EQ(feedback->busyShown, feedback->busyHidden);
}

TEST_F(MenuFormTest, UpdateSendsKeptImagesThenNewOnesWithoutTheToken)
{
    // The update sends the images that are kept as file parts, so it first downloads them from
    // their addresses. These replies supply content that can be recognised in the PUT.
    server.reply("GET", "/uploads/menu/old-1.jpg",
                 ScriptedReply{200, "OLD1", {{"Content-Type", "image/jpeg"}}});
    server.reply("GET", "/uploads/menu/old-2.jpg",
                 ScriptedReply{200, "OLD2", {{"Content-Type", "image/jpeg"}}});
    server.reply("PUT", "/api/menu/m1",
                 jsonReply(200, R"({"message":"ok","menuItem":{"_id":"m1","name":"Dal"}})"));
    MenuItem item = menuItem("m1", "Dal Fry", "c1");
    // The ?v=2 query must not end up in the file name: the part is expected to be called
    // old-1.jpg.
    item.imageUrls = {server.baseUrl() + QStringLiteral("/uploads/menu/old-1.jpg?v=2"),
                      server.baseUrl() + QStringLiteral("/uploads/menu/old-2.jpg")};
    item.variants = {variant("full", "1", 150.0)};
    item.preparationTime = 12;
    // Fills the form from the item, including its stored image addresses. The new file is added
    // afterwards, as a pick made during editing would be.
    controller->onEditMenuTap(item);
    controller->pickedFiles = QList<PickedImage>{
        PickedImage{writeImage(QStringLiteral("new.png"), "NEW"), QStringLiteral("new.png"), 3, {}}};
    QSignalSpy done(controller, &AppMenuController::formDone);

    await(controller->updateMenu());

    const QList<CapturedRequest> puts = server.requestsTo(QStringLiteral("/api/menu/m1"));
    ASSERT_EQ(puts.size(), 1);
    QList<QByteArray> images;
    // Name and content are joined, so a single comparison checks the order, the names and that
    // each name carries its own bytes.
    for (const MultipartPart &part : puts.first().parts)
        if (part.name == "images")
            images << part.fileName + "=" + part.body;
    EXPECT_EQ(images, (QList<QByteArray>{"old-1.jpg=OLD1", "old-2.jpg=OLD2", "new.png=NEW"}));
    // Index 5 is isAvailable, in the same field order as for a create; menuItem sets it to true
    // unless told otherwise.
    EXPECT_EQ(puts.first().parts.at(5).body, "true") << "an edited item keeps its availability";
    // The image downloads must go out without the sign-in header. The loop alone would also pass
    // with no download at all, but the OLD1 content found above shows that one took place.
    for (const CapturedRequest &download : server.requestsTo(QStringLiteral("/uploads/menu/old-1.jpg")))
        EXPECT_FALSE(download.hasHeader("Authorization"));
    EXPECT_EQ(done.size(), 1);
    // Contrast with a create, which resets the form itself.
    EXPECT_TRUE(controller->isEditMode.value()) << "an update leaves the reset to the page";
    EXPECT_TRUE(feedback->messages.isEmpty());
}

// The kept images are fetched before the PUT is sent, so an address that is refused ends the save
// with no request to the backend. The three addresses name a local file, a built-in resource and
// inline data; none is a web address.
TEST_F(MenuFormTest, AHostileKeptAddressFailsTheUpdateBeforeAnythingIsSent)
{
    for (const char *address :
         {"file:///etc/passwd", "qrc:/assets/icons/logo.png", "data:image/png;base64,AAAA"}) {
        MenuItem item = menuItem("m1", "Dal Fry", "c1");
        item.imageUrls = {QString::fromUtf8(address)};
        item.variants = {variant("full", "1", 150.0)};
        item.preparationTime = 12;
        controller->onEditMenuTap(item);
        // The recorder keeps collecting through the loop, so each round compares with the count
        // taken just before its own save.
        const std::size_t errorsBefore = feedback->errors.size();

        await(controller->updateMenu());

        EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/menu/m1")).isEmpty()) << address;
        EXPECT_EQ(feedback->errors.size(), errorsBefore + 1) << address;
        // The busy indicator has to close on the failing path too.
        EXPECT_EQ(feedback->busyShown, feedback->busyHidden);
    }
}

// A refusal must cost the user nothing: formDone is not emitted, one error is shown and the input
// stays for another try.
TEST_F(MenuFormTest, ARefusedSaveLeavesTheFormOpenAsItWas)
{
    server.reply("POST", "/api/menu/create", jsonReply(500, R"({"message":"boom"})"));
    fillValidForm();
    QSignalSpy done(controller, &AppMenuController::formDone);

    await(controller->createMenu());

    EXPECT_EQ(done.size(), 0);
    EXPECT_EQ(feedback->errors.size(), 1u);
    // The outer spaces are still there, so trimming applies to what is sent and not to the form's
    // own text.
    EXPECT_EQ(controller->nameController.value(), QStringLiteral("  Soup "));
    // If the saving state stayed set, the next attempt would be taken for a second save and send
    // nothing.
    EXPECT_FALSE(controller->isSaving());
}

TEST_F(MenuFormTest, ASecondSaveWhileOneRunsSendsNothing)
{
    // The answer is held back for 300 ms, which keeps the first save running while the second is
    // tried. That is well below the fixture's receive time-out of 1500 ms, so the first still
    // succeeds.
    server.reply("POST", "/api/menu/create", ScriptedReply{201, kCreated, {}, 300});
    fillValidForm();

    // The call runs up to its first wait before it returns, so the form is already saving when the
    // next line tries again.
    auto first = controller->createMenu();
    await(controller->createMenu());
    // Waiting uses up the task, hence the move. The first save has to finish before the test ends,
    // because the fixture then removes the controller.
    await(std::move(first));

    EXPECT_EQ(server.requestsTo(QStringLiteral("/api/menu/create")).size(), 1);
}

// Once the backend has accepted the item the save counts as done. A failed write to the local
// cache must not keep the form open, since saving again would create the item twice.
TEST_F(MenuFormTest, AnAcceptedSaveClosesTheFormEvenWhenTheCacheCannotBeWritten)
{
    server.reply("POST", "/api/menu/create", jsonReply(201, kCreated));
    fillValidForm();
    QSignalSpy done(controller, &AppMenuController::formDone);
    // The usual wait is kept to be put back later. With 100 ms the blocked cache write gives up
    // quickly and does not slow the test.
    const std::chrono::milliseconds lockWait = db.lockWait();
    db.setLockWait(100ms);
    {
        // Holds the database's lock until the end of this block, so the save's cache write runs
        // into it. The lock has to be gone before the fixture uses the database again.
        HeldDbLock other(db.filePath());
        await(controller->createMenu());
    }
    db.setLockWait(lockWait);

    EXPECT_EQ(done.size(), 1);
    EXPECT_TRUE(controller->nameController.value().isEmpty());
    // The failed cache write is not shown to the user as an error.
    EXPECT_TRUE(feedback->errors.empty());
}

// Pairs the category an item carries with the one the form should select for it.
struct EditCase {
    const char *name;
    std::optional<Category> itemCategory;
    Category expected;
};

class MenuFormEdit : public MenuFormTest, public testing::WithParamInterface<EditCase>
{
};

TEST_P(MenuFormEdit, FillsTheFormAndFindsTheCategory)
{
    MenuItem item = menuItem("m1", "Dal Fry");
    item.categoryId = GetParam().itemCategory;
    item.description = QStringLiteral("Yellow");
    // With no time on the item the form is expected to show 15, the same default the cards use.
    item.preparationTime = std::nullopt;
    item.foodType = QStringLiteral("non_veg");
    item.imageUrls = {QStringLiteral("uploads/a.jpg")};

    controller->onEditMenuTap(item);

    EXPECT_TRUE(controller->isEditMode.value());
    EXPECT_EQ(controller->nameController.value(), QStringLiteral("Dal Fry"));
    EXPECT_EQ(controller->descriptionController.value(), QStringLiteral("Yellow"));
    EXPECT_EQ(controller->preparationTimeController.value(), QStringLiteral("15")) << "what its card shows";
    EXPECT_EQ(controller->foodType.value(), QStringLiteral("non_veg"));
    EXPECT_EQ(controller->existingImageUrls.value(), QStringList{QStringLiteral("uploads/a.jpg")});
    // An item without variants still gives the form one row to fill in.
    EXPECT_EQ(controller->variantList.value(), QList<MenuVariants>{MenuVariants{}}) << "one empty row";
    // An assertion that ends the test, because the next lines read through the optional and must
    // not do so when it is empty.
    ASSERT_TRUE(controller->selectedCategory.value());
    EXPECT_EQ(controller->selectedCategory.value()->id, GetParam().expected.id);
    EXPECT_EQ(controller->selectedCategory.value()->name, GetParam().expected.name);
}

// The cases follow the lookup: the id is tried against the loaded categories, then the name, so id
// "old" named "mains" becomes c2. Without a match the item's own category stays, and a missing
// name becomes "Unknown". An item with no category gets one that has this name and no id.
INSTANTIATE_TEST_SUITE_P(
    Menu, MenuFormEdit,
    testing::Values(EditCase{"ById", Category{.id = QStringLiteral("c2")},
                             Category{.id = QStringLiteral("c2"), .name = QStringLiteral("mains")}},
                    EditCase{"ByName", Category{.id = QStringLiteral("old"), .name = QStringLiteral("mains")},
                             Category{.id = QStringLiteral("c2"), .name = QStringLiteral("mains")}},
                    EditCase{"OwnCategory",
                             Category{.id = QStringLiteral("x9"), .name = QStringLiteral("desserts")},
                             Category{.id = QStringLiteral("x9"), .name = QStringLiteral("desserts")}},
                    EditCase{"OwnWithoutName", Category{.id = QStringLiteral("x9")},
                             Category{.id = QStringLiteral("x9"), .name = QStringLiteral("Unknown")}},
                    EditCase{"NoCategory", std::nullopt, Category{.name = QStringLiteral("Unknown")}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MenuFormTest, EditCopiesTheVariantsAndResetClearsEverything)
{
    MenuItem item = menuItem("m1", "Dal Fry", "c1");
    item.variants = {variant("half", "1", 80.0), variant("full", "2", 150.0)};
    item.preparationTime = 25;
    controller->onEditMenuTap(item);
    EXPECT_EQ(controller->variantList.value(), item.variants);
    EXPECT_EQ(controller->preparationTimeController.value(), QStringLiteral("25"));
    // Fills `variantErrors` with an entry for the rows, so that the reset has something to clear.
    controller->validateMenuForm();
    int variantNotices = 0;
    // The notifier must stay in a variable: its destructor ends the subscription. It is added
    // after the edit, so only notices from here on are counted.
    const QPropertyNotifier watch = controller->variantList.addNotifier([&] { ++variantNotices; });

    controller->resetController();

    EXPECT_FALSE(controller->isEditMode.value());
    EXPECT_FALSE(controller->selectedMenuItem.value());
    EXPECT_FALSE(controller->selectedCategory.value());
    EXPECT_EQ(controller->preparationTimeController.value(), QStringLiteral("15"));
    EXPECT_EQ(controller->foodType.value(), QStringLiteral("veg"));
    EXPECT_TRUE(controller->existingImageUrls.value().isEmpty());
    EXPECT_EQ(controller->variantList.value(), QList<MenuVariants>{MenuVariants{}});
    // A reset leaves no entries at all, unlike validation, which leaves an entry of empty texts
    // for a clean row.
    EXPECT_TRUE(controller->variantErrors.value().isEmpty());
    EXPECT_GT(variantNotices, 0);
    // The rows are now already one empty row. A QProperty that is set to an equal value notifies
    // nobody, so the notice expected from this second reset must be sent by the reset itself.
    // Without it, row editors that keep their own text would not know to clear it.
    variantNotices = 0;
    controller->resetController();
    EXPECT_GT(variantNotices, 0) << "observers hear a reset even when the rows looked the same";
}

} // namespace
