// The categories controller: page 1 from the screen's stored copy then the backend, search, the shared full
// list kept whole, create and update as multipart forms on the wire, and delete online, offline and refused.

#include "menu/menu_fixture.h"

#include "features/admin/categories/controller/categories_controller.h"
#include "features/admin/categories/view/add_category_dialog.h"
#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "services/local_db_service/cache_key.h"
#include "services/network/image_upload.h"
#include "support/held_db_lock.h"
#include "support/widget_test_support.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Builds a reply body in the shape of the backend's category list. A category's name equals its
// id, which the update test relies on when it types " c1 " as an unchanged name. totalCategories
// counts the ids passed in, not those of all pages: {"c1", "c2"} as page 1 of 2 still reports 2.
QByteArray categoriesJson(const QStringList &ids, int page = 1, int totalPages = 1)
{
    // Starting from an explicit array makes an empty id list come out as [] rather than null,
    // which matters to the blank-name test.
    Json list = Json::array();
    for (const QString &id : ids)
        list.push_back({{"_id", id.toStdString()}, {"name", id.toStdString()}, {"isActive", true}});
    return QByteArray::fromStdString(Json{
        {"categories", list},
        {"page", page},
        {"limit", 20},
        {"totalCategories", ids.size()},
        {"totalPages", totalPages}}.dump());
}

// Reduces a list to its ids in order, so that one comparison checks content, order and duplicates
// together. A category without an id gives an empty string instead of being skipped, so the length
// still matches.
QStringList idsOf(const QList<FoodCategory> &categories)
{
    QStringList ids;
    for (const FoodCategory &category : categories)
        ids << category.id.value_or(QString());
    return ids;
}

QStringList idsOf(const QList<Category> &categories)
{
    QStringList ids;
    for (const Category &category : categories)
        ids << category.id.value_or(QString());
    return ids;
}

// Keeps apart the two stored copies that the tests compare: page 1 of this screen under its own
// cache key, and the full list that the menu and the counter read. Tests seed either one before
// the controller starts, then read it back from the database rather than from the controller.
class CategoriesControllerTest : public MenuFixture
{
protected:
    // The controllers were given raw pointers to the fixture's api and client, so they go before
    // the base class tears down. Both removals run after each test, including those that created
    // no bill controller.
    void TearDown() override
    {
        Get::remove<CategoriesController>(true);
        Get::remove<ManualBillController>(true);
        MenuFixture::TearDown();
    }

    // Awaited, so the copy is in the database before a controller created on the next line looks
    // for it.
    void storeScreenPage(const QStringList &ids)
    {
        await(db.save(CacheKey::categoriesScreenPage(), Json::parse(categoriesJson(ids).toStdString())));
    }

    void storeSharedList(const QStringList &ids)
    {
        await(db.saveCategories(Json::parse(categoriesJson(ids).toStdString())));
    }

    QStringList sharedList()
    {
        return idsOf(CategoriesResponse::fromJson(await(db.getCategories()).value()).categories);
    }

    // Creating the controller already loads page 1, so the GET reply and any stored copies must be
    // in place before this call. The width is passed as a callback, so a later change to
    // windowWidth reaches the controller without recreating it.
    void startCategories()
    {
        CategoriesController::Options options;
        options.api = api.get();
        options.windowWidth = [this] { return windowWidth; };
        categories = Get::put(new CategoriesController(options), true);
        settleCategories();
    }

    // A failed ASSERT in a helper ends the helper alone, not the calling test, so after a timeout
    // here the test goes on and may report further failures.
    void settleCategories()
    {
        ASSERT_TRUE(waitUntil([&] { return !categories->isPageBusy.value(); }));
        QTest::qWait(50); // a load without the loader sets no busy flag
    }

    // Picks the category entries out of the whole pending outbox. A record without an entity field
    // falls back to an empty string and is left out instead of raising an error.
    QList<Json> categoryRecords()
    {
        QList<Json> records;
        for (const Json &record : await(db.getPendingOutbox()))
            if (record.value("entity", "") == "category")
                records.append(record);
        return records;
    }

    // Handed over to Get when it is created and dropped by TearDown, so a test must not delete it.
    CategoriesController *categories = nullptr;
};

TEST_F(CategoriesControllerTest, FirstPageShowsTheStoredCopyThenTheBackendsAnswer)
{
    storeScreenPage({"stored"});
    ScriptedReply slow = jsonReply(200, categoriesJson({"c1", "c2"}));
    // The delay holds the answer back long enough for the polling below to see the stored copy on
    // screen. With an immediate answer, "stored" could be replaced between two polls and the first
    // wait would time out.
    slow.delayMs = 300;
    server.reply("GET", "/api/category", slow);

    // Set up by hand because startCategories() waits for the load to finish, and by then the
    // stored copy would already be gone from the screen.
    CategoriesController::Options options;
    options.api = api.get();
    categories = Get::put(new CategoriesController(options), true);
    ASSERT_TRUE(waitUntil([&] { return idsOf(categories->categoryList.value()) == QStringList{"stored"}; }));
    ASSERT_TRUE(waitUntil([&] { return idsOf(categories->categoryList.value()).size() == 2; }));

    const CapturedRequest request = server.requestsTo(QStringLiteral("/api/category")).last();
    EXPECT_EQ(request.query.queryItemValue("page"), "1");
    EXPECT_EQ(request.query.queryItemValue("limit"), "20");
    EXPECT_TRUE(request.query.hasQueryItem("query")) << "an empty search is sent";
    // A changed list on screen does not prove that the new copy has been written, so the test
    // waits for the synced status before reading the database.
    ASSERT_TRUE(waitUntil([&] { return sync->status() == SyncStatus::synced; }));
    const auto stored = await(db.get(CacheKey::categoriesScreenPage()));
    EXPECT_EQ(idsOf(CategoriesResponse::fromJson(stored.value()).categories), (QStringList{"c1", "c2"}));
}

TEST_F(CategoriesControllerTest, SearchLoadsFromTwoCharactersAndLeavesTheSharedListWhole)
{
    storeSharedList({"c1", "c2", "c3"});
    server.reply("GET", "/api/category", jsonReply(200, categoriesJson({"c1", "c2", "c3"})));
    startCategories();
    // Scripted after the first load, so page 1 has three categories and a search has one. Any
    // place that wrongly takes over the search result would then hold c2 alone.
    server.reply("GET", "/api/category", jsonReply(200, categoriesJson({"c2"})));
    // Drops the request made at startup; otherwise the empty check below would fail even if the
    // single letter sent nothing.
    server.clearRequests();

    categories->onSearch(QStringLiteral("m"));
    // Waits before checking, so that a request wrongly sent for one letter has time to arrive and
    // be counted.
    settleCategories();
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/category")).isEmpty());

    categories->onSearch(QStringLiteral("ma"));
    ASSERT_TRUE(waitUntil([&] { return idsOf(categories->categoryList.value()) == QStringList{"c2"}; }));
    EXPECT_EQ(server.requestsTo(QStringLiteral("/api/category")).first().query.queryItemValue("query"), "ma");

    EXPECT_EQ(sharedList(), (QStringList{"c1", "c2", "c3"})) << "the menu and the counter never see a search";
    const auto screenPage = await(db.get(CacheKey::categoriesScreenPage()));
    EXPECT_EQ(CategoriesResponse::fromJson(screenPage.value()).categories.size(), 3)
        << "nor does page 1's copy";
}

TEST_F(CategoriesControllerTest, NarrowWindowsAppendLaterPages)
{
    // Set before the controller starts, so page 1 is already loaded under the narrow width.
    windowWidth = 600;
    // A total of 2 pages tells the controller that there is another page to load. The next answer
    // carries c3 alone, so seeing c1, c2, c3 afterwards proves that page 2 was added to page 1
    // instead of replacing it.
    server.reply("GET", "/api/category", jsonReply(200, categoriesJson({"c1", "c2"}, 1, 2)));
    startCategories();
    server.reply("GET", "/api/category", jsonReply(200, categoriesJson({"c3"}, 2, 2)));

    await(categories->loadNextPage());

    EXPECT_EQ(idsOf(categories->categoryList.value()), (QStringList{"c1", "c2", "c3"}));
    EXPECT_EQ(categories->currentPage.value(), 2);
}

// Separates a server that gives no answer from one that answers with an error. The first two cases
// keep the delete for later, while a refusal is final and leaves everything as it was.
enum class CategoryBackend { offline, timesOut, refuses };

// With removed set, the category must leave both the screen and the shared list and one outbox
// record must exist. Without it, both lists stay whole, nothing is queued and one error is shown.
struct DeleteCase {
    const char *name;
    CategoryBackend backend;
    bool removed;
};

// TEST_P needs a suite class with a parameter, so this adds one on top of the shared helpers and
// leaves the plain tests unparameterised.
class CategoryDelete : public CategoriesControllerTest, public testing::WithParamInterface<DeleteCase>
{
};

TEST_P(CategoryDelete, OfflineOrLostConnectionQueuesAndEditsTheSharedList)
{
    const DeleteCase &c = GetParam();
    storeSharedList({"c1", "c2"});
    server.reply("GET", "/api/category", jsonReply(200, categoriesJson({"c1", "c2"})));
    startCategories();
    // Goes offline after the first load, since the delete needs c1 in the list on screen.
    if (c.backend == CategoryBackend::offline)
        goOffline();
    ScriptedReply answer = jsonReply(c.backend == CategoryBackend::refuses ? 500 : 200, R"({"message":"x"})");
    // The timeout case scripts an ordinary 200 and holds it back for noAnswerMs. What makes the
    // delete count as lost is therefore the client giving up, not the status code.
    answer.delayMs = c.backend == CategoryBackend::timesOut ? noAnswerMs : 0;
    server.reply("DELETE", "/api/category/c1", answer);
    // Puts c1 into edit mode first, so the delete has an open form to close. The spy is created
    // after this, so it counts signals from the delete alone.
    categories->onEditCategoryTap(categories->categoryList.value().first());
    QSignalSpy formDone(categories, &CategoriesController::formDone);

    await(categories->deleteCategory(categories->categoryList.value().first()));

    const QStringList expected = c.removed ? QStringList{"c2"} : QStringList{"c1", "c2"};
    EXPECT_EQ(idsOf(categories->categoryList.value()), expected);
    EXPECT_EQ(sharedList(), expected);
    const QList<Json> records = categoryRecords();
    // Must be an ASSERT: the branch below reads record 0, which does not exist if nothing was
    // queued.
    ASSERT_EQ(records.size(), c.removed ? 1 : 0);
    if (c.removed) {
        EXPECT_EQ(records.at(0)["payload"]["method"], "DELETE");
        EXPECT_EQ(records.at(0)["payload"]["path"], "/api/category/c1");
        EXPECT_EQ(feedback->messages, QStringList{AppMenuController::offlineText});
        EXPECT_EQ(formDone.size(), 1) << "the edited category's form closes";
        EXPECT_FALSE(categories->isEditMode());
    } else {
        EXPECT_EQ(feedback->errors.size(), 1u);
        EXPECT_EQ(formDone.size(), 0);
    }
}

// GoogleTest accepts only letters, digits and underscores in parameter names and requires them to
// be unique, so the names are written without spaces. The last one ends in /ServerError when a run
// lists it.
INSTANTIATE_TEST_SUITE_P(Categories, CategoryDelete,
                         testing::Values(DeleteCase{"Offline", CategoryBackend::offline, true},
                                         DeleteCase{"ReceiveTimeout", CategoryBackend::timesOut, true},
                                         DeleteCase{"ServerError", CategoryBackend::refuses, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CategoriesControllerTest, AnOfflineDeleteThatCannotBeQueuedLeavesTheCategoryInPlace)
{
    storeSharedList({"c1", "c2"});
    server.reply("GET", "/api/category", jsonReply(200, categoriesJson({"c1", "c2"})));
    startCategories();
    goOffline();
    // Shortens the wait for a locked database to 100 ms so the queueing gives up quickly, and
    // keeps the old value to put back afterwards.
    const std::chrono::milliseconds lockWait = db.lockWait();
    db.setLockWait(std::chrono::milliseconds(100));
    {
        // Lives until the end of this block, so the lock covers the delete but is released before
        // the lists and the outbox are read below.
        HeldDbLock other(db.filePath());
        await(categories->deleteCategory(categories->categoryList.value().first()));
    }
    db.setLockWait(lockWait);

    EXPECT_EQ(idsOf(categories->categoryList.value()), (QStringList{"c1", "c2"}));
    EXPECT_EQ(sharedList(), (QStringList{"c1", "c2"}));
    EXPECT_TRUE(categoryRecords().isEmpty());
    EXPECT_EQ(feedback->errors.size(), 1u);
    EXPECT_TRUE(feedback->messages.isEmpty()) << "nothing claims to be saved offline";
}

TEST_F(CategoriesControllerTest, CounterBillReloadsItsCategoriesAfterEachList)
{
    storeSharedList({"c1", "c2"});
    server.reply("GET", "/api/category", jsonReply(200, categoriesJson({"c1", "c2"})));
    auto *counter = Get::put(new ManualBillController(client.get()), true);
    startCategories();
    // Fixes the starting point: the counter shows both categories, so the later change to c2 alone
    // can only come from the delete.
    ASSERT_TRUE(waitUntil([&] { return idsOf(counter->categoryList()) == QStringList({"c1", "c2"}); }));

    goOffline();
    await(categories->deleteCategory(categories->categoryList.value().first()));
    EXPECT_TRUE(waitUntil([&] { return idsOf(counter->categoryList()) == QStringList{"c2"}; }))
        << "an offline delete reaches the counter at once";
}

TEST_F(CategoriesControllerTest, CreateSendsTheNameAndOneImageAndPutsTheAnswerOnTop)
{
    // c9 is already in the list, second, before it is created. The answer for c9 must therefore
    // replace that entry and move up, turning c1, c9 into c9, c1 instead of c9, c1, c9.
    server.reply("GET", "/api/category", jsonReply(200, categoriesJson({"c1", "c9"})));
    startCategories();
    server.reply("POST", "/api/category/create",
                 jsonReply(201, R"({"message":"ok","category":{"_id":"c9","name":"Soups"}})"));
    // The reload after the save fails, so the list shows what the save itself did.
    server.reply("GET", "/api/category", jsonReply(500, "{}"));
    // The picked images carry a path and no bytes, so the upload has to read a real file. The
    // folder object removes it when the test ends.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("soup.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PNGDATA");
    file.close();
    categories->nameText = QStringLiteral("  Soups ");
    // Two files are picked but the request must have two parts in total, the name and the first
    // image. The quotes in the file name must be gone on the wire, and the 7 is the length of
    // PNGDATA.
    categories->pickedFiles = QList<PickedImage>{PickedImage{path, QStringLiteral("My \"soup\".png"), 7, {}},
                                                 PickedImage{path, QStringLiteral("second.png"), 7, {}}};
    QSignalSpy formDone(categories, &CategoriesController::formDone);

    await(categories->createCategory());

    // value(0) gives an empty request when none was sent, so a missing request fails at the part
    // count below rather than reading past the end of the list.
    const CapturedRequest request = server.requestsTo(QStringLiteral("/api/category/create")).value(0);
    ASSERT_EQ(request.parts.size(), 2);
    EXPECT_EQ(request.parts.at(0).name, "name");
    EXPECT_EQ(request.parts.at(0).body, "Soups");
    EXPECT_EQ(request.parts.at(1).name, "image");
    EXPECT_EQ(request.parts.at(1).fileName, "My soup.png");
    // The type does not follow the file extension: a .png is sent as image/jpeg, and so is the
    // .webp in the upload test below.
    EXPECT_EQ(request.parts.at(1).contentType, "image/jpeg");
    EXPECT_EQ(request.parts.at(1).body, "PNGDATA");
    EXPECT_EQ(idsOf(categories->categoryList.value()), (QStringList{"c9", "c1"})) << "one c9, on top";
    EXPECT_EQ(formDone.size(), 1);
    EXPECT_TRUE(categories->nameText.value().isEmpty());
}

TEST_F(CategoriesControllerTest, UpdateSendsOnlyAChangeAndNeverAnImageNotPicked)
{
    server.reply("GET", "/api/category", jsonReply(200, categoriesJson({"c1"})));
    startCategories();
    server.reply("PUT", "/api/category/c1",
                 jsonReply(200, R"({"message":"ok","category":{"_id":"c1","name":"Starters"}})"));
    server.reply("GET", "/api/category", jsonReply(500, "{}")); // the list shows what the save did
    QSignalSpy formDone(categories, &CategoriesController::formDone);

    categories->onEditCategoryTap(categories->categoryList.value().first());
    // Trimmed, this equals the current name c1, so there is nothing to send. The form still has to
    // close, hence one formDone without a request.
    categories->nameText = QStringLiteral(" c1 ");
    await(categories->updateCategory());
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/category/c1")).isEmpty()) << "an unchanged name";
    EXPECT_EQ(formDone.size(), 1);

    categories->onEditCategoryTap(categories->categoryList.value().first());
    categories->nameText = QStringLiteral("Starters");
    await(categories->updateCategory());

    const CapturedRequest request = server.requestsTo(QStringLiteral("/api/category/c1")).value(0);
    EXPECT_EQ(request.method, "PUT");
    // One part means the image field is left out altogether, not sent empty.
    ASSERT_EQ(request.parts.size(), 1);
    EXPECT_EQ(request.parts.at(0).name, "name");
    EXPECT_EQ(request.parts.at(0).body, "Starters");
    EXPECT_EQ(categories->categoryList.value().first().name, QStringLiteral("Starters"));
    EXPECT_EQ(formDone.size(), 2);
}

TEST_F(CategoriesControllerTest, BlankNameIsRefusedWithItsMessage)
{
    server.reply("GET", "/api/category", jsonReply(200, categoriesJson({})));
    startCategories();
    categories->nameText = QStringLiteral("   ");

    EXPECT_FALSE(categories->validateCategoryForm());
    EXPECT_EQ(categories->nameError.value(), QStringLiteral("Please enter category name"));
    // Called directly, without relying on the caller to stop after the failed validation: the
    // blank name must still keep the request from being sent.
    await(categories->createCategory());
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/category/create")).isEmpty());
}

TEST_F(CategoriesControllerTest, QuickDialogAnswersTheCreatedCategoryOrNone)
{
    server.reply("GET", "/api/category", jsonReply(200, categoriesJson({"c1"})));
    startCategories();
    server.reply("POST", "/api/category/create",
                 jsonReply(201, R"({"message":"ok","category":{"_id":"c9","name":"Pizza & Co"}})"));
    WidgetTest::windowOfWidth(1280)->show();
    QWidget *root = Navigator::instance().root();
    // Starts the dialog without awaiting it, because awaiting here would block before anything
    // could press Save. Events are processed once so the dialog is on screen before the keys
    // arrive, and the pending answer is returned for the caller to wait on.
    const auto saveInDialog = [root](const char *name) {
        auto answer = WidgetTest::start(showAddCategoryDialog());
        QApplication::processEvents();
        QTest::keyClicks(WidgetTest::named<QLineEdit>(root, "addCategoryNameEdit"), name);
        QTest::mouseClick(WidgetTest::named<QPushButton>(root, "addCategorySave"), Qt::LeftButton);
        return answer;
    };

    auto created = saveInDialog("Pizza & Co");
    // The answer has two levels: the outer value appears once the dialog has closed, the inner one
    // holds the category if one was created. Cancelling therefore ends with the outer set and the
    // inner empty.
    ASSERT_TRUE(waitUntil([&] { return created->has_value(); }));
    ASSERT_TRUE(created->value().has_value());
    EXPECT_EQ(created->value()->id, QStringLiteral("c9"));
    EXPECT_EQ(server.requestsTo(QStringLiteral("/api/category/create")).value(0).parts.value(0).body,
              "Pizza & Co")
        << "the quick dialog sends the name unfiltered";

    // The previous dialog closed with "Pizza & Co" typed in, so an empty field here shows that the
    // text is not carried over.
    auto cancelled = WidgetTest::start(showAddCategoryDialog());
    QApplication::processEvents();
    EXPECT_TRUE(WidgetTest::named<QLineEdit>(root, "addCategoryNameEdit")->text().isEmpty())
        << "opened afresh";
    QTest::mouseClick(WidgetTest::named<QPushButton>(root, "addCategoryCancel"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return cancelled->has_value(); }));
    EXPECT_FALSE(cancelled->value().has_value());

    // An answer without the category: the user is told and the dialog closes with none.
    server.reply("POST", "/api/category/create", jsonReply(201, R"({"message":"ok"})"));
    auto unanswered = saveInDialog("Soups");
    ASSERT_TRUE(waitUntil([&] { return unanswered->has_value(); }));
    EXPECT_FALSE(unanswered->value().has_value());
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
    EXPECT_TRUE(feedback->messages.contains(trKey(QStringLiteral("someThingWentWrong"))));
}

TEST(ImageUpload, FileNameIsTheBaseNameOnly)
{
    struct Case {
        const char *given;
        const char *sent;
    };
    // Directories go with either slash, and so does a query: a/b/c.png?x=1&y=2 becomes c.png.
    // Quotes and line breaks are dropped because they would break the part's header, so
    // ev"il\r\n.png becomes evil.png. When no usable name remains, as for ".." or an empty string,
    // "image" stands in.
    for (const Case &c : {Case{"soup.png", "soup.png"}, Case{"/home/asha/Pictures/soup.png", "soup.png"},
                          Case{"C:\\Users\\asha\\soup.jpg", "soup.jpg"}, Case{"a/b/c.png?x=1&y=2", "c.png"},
                          Case{"ev\"il\r\n.png", "evil.png"}, Case{"..", "image"}, Case{"", "image"}}) {
        // All cases share one EXPECT line, so the trace tells which input failed.
        SCOPED_TRACE(c.given);
        EXPECT_EQ(uploadFileName(QString::fromUtf8(c.given)), QString::fromUtf8(c.sent));
    }
    const UploadFile part = imageUpload("bytes", QStringLiteral("dir/logo.webp"));
    EXPECT_EQ(part.contentType, "image/jpeg");
    EXPECT_EQ(part.fileName, QStringLiteral("logo.webp"));
}

} // namespace
