// The tables page and the table form as the user meets them, routed in the window: the second click of a
// double click on Update reaches nothing on the page it went back to, and the form's Save and Update send it
// once however fast they are pressed.

#include "tables_fixture.h"

#include "features/admin/tables/widgets/table_card.h"
#include "gui/kit/action_button_widget.h"
#include "shell/app_routes.h"
#include "support/pointer_gestures.h"

#include <QLineEdit>
#include <QTest>
#include <QWindow>

namespace
{

const char *const kPricedTables[] = {"a", "b", "c"};

QByteArray pricedTable(const char *id)
{
    return QByteArrayLiteral(R"({"_id":")") + id + R"(","tableNumber":"T-)" + id +
           R"(","location":"Hall","status":"available","capacity":4,"pricePerHour":150,)"
           R"("qrCode":[],"amenities":["AC","TV"]})";
}

class TableFormPages : public TablesFixture
{
protected:
    void SetUp() override
    {
        TablesFixture::SetUp();
        declareAppRoutes();
        QList<QByteArray> tables;
        for (const char *id : kPricedTables)
            tables << pricedTable(id);
        server.reply("GET", "/api/table/", page(1, 1, tables));
        for (const char *id : kPricedTables)
            server.reply("PUT", QStringLiteral("/api/table/%1").arg(QString::fromLatin1(id)),
                         jsonReply(200, R"({"table":)" + pricedTable(id) + "}"));
        makeController();
        load(1);
        root = WidgetTest::windowOfWidth(1280);
        root->show();
        Navigator::instance().to(PageRoutes::tables);
        QApplication::processEvents();
    }

    void TearDown() override
    {
        Navigator::instance().reset();
        TablesFixture::TearDown();
    }

    static QWidget *onPage(const QString &name) { return WidgetTest::onPage<QWidget>(name); }

    // The form of table `id`, opened from its card's edit button.
    void openForm(const char *id)
    {
        QWidget *card = onPage(QStringLiteral("tableCard_") + QString::fromLatin1(id));
        ASSERT_TRUE(card);
        QTest::mouseClick(card->findChild<QWidget *>(QStringLiteral("tableEdit")), Qt::LeftButton);
        ASSERT_EQ(Navigator::instance().currentRoute(), PageRoutes::addTable);
        QApplication::processEvents();
    }

    QPoint updateButtonInWindow()
    {
        QWidget *update = onPage(QStringLiteral("pageHeaderSave"));
        return update ? update->mapTo(root, update->rect().center()) : QPoint();
    }

    QWidget *root = nullptr;
};

TEST_F(TableFormPages, TheSecondClickOfADoubleClickOnUpdateReachesNothingOnTheTablesPage)
{
    openForm("a");
    const QPoint at = updateButtonInWindow();
    doubleClickAround(root->windowHandle(), at, [] {
        ASSERT_TRUE(waitUntil([] { return Navigator::instance().currentRoute() == PageRoutes::tables; }));
        QApplication::processEvents();
    });
    QApplication::processEvents();
    EXPECT_EQ(Navigator::instance().currentRoute(), PageRoutes::tables) << "Add Tables opened";
    EXPECT_EQ(server.requestsTo(QStringLiteral("/api/table/a")).size(), 1);
}

// Both clicks of a double click reach the button before the backend answers: the form is sent once.
TEST_F(TableFormPages, SaveAndUpdateSendTheFormOnceHoweverFastTheyArePressed)
{
    server.reply("POST", "/api/table/create", jsonReply(201, R"({"table":)" + pricedTable("n") + "}"));
    const struct {
        const char *name;
        std::function<void()> openForm;
        const char *path;
    } cases[] = {
        {"Save of a new table",
         [] {
             QTest::mouseClick(onPage(QStringLiteral("addTableButton")), Qt::LeftButton);
             QApplication::processEvents();
             QTest::keyClicks(onPage(QStringLiteral("tableNameField"))->findChild<QLineEdit *>(),
                              QStringLiteral("T-n"));
         },
         "/api/table/create"},
        {"Update of a table", [this] { openForm("c"); }, "/api/table/c"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.openForm();
        ASSERT_EQ(Navigator::instance().currentRoute(), PageRoutes::addTable);
        doubleClick(onPage(QStringLiteral("pageHeaderSave")));
        ASSERT_TRUE(waitUntil([] { return Navigator::instance().currentRoute() == PageRoutes::tables; }));
        QTest::qWait(50);
        EXPECT_EQ(server.requestsTo(QString::fromLatin1(c.path)).size(), 1);
    }
}

} // namespace
