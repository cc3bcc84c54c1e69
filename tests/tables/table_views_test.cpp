// The tables pages, cards, form drawing and QR card, built offscreen and read back.

#include "tables_fixture.h"

#include "app_services/qr_decoder_service.h"
#include "app_services/table_qr_theme.h"
#include "features/admin/tables/view/add_table_form.h"
#include "features/admin/tables/view/tables_mobile.h"
#include "features/admin/tables/view/tables_page_parts.h"
#include "features/admin/tables/view/tables_screen.h"
#include "features/admin/tables/widgets/amenities_sheet.h"
#include "features/admin/tables/widgets/qr_gradient_dialog.h"
#include "features/admin/tables/widgets/qr_token_tiles.h"
#include "features/admin/tables/widgets/table_card.h"
#include "features/admin/tables/widgets/table_qr_dialog.h"
#include "features/admin/tables/widgets/table_visual_widget.h"
#include "features/admin/tables/widgets/tables_grid.h"
#include "gate_wait.h"
#include "gui/helpers/widget_user_feedback.h"
#include "gui/kit/colour_picker.h"
#include "gui/kit/glyph_button.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/paged_mobile_list.h"
#include "gui/kit/pull_to_refresh.h"
#include "gui/theme/order_status_style.h"
#include "gui/theme/style_role.h"
#include "platform/translator.h"
#include "support/png_bytes.h"
#include "support/pointer_gestures.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSlider>
#include <QToolButton>

namespace
{

// Drives the widgets through the fixture's controller and a scripted loopback server, then reads
// back geometry, texts, icons and pixels. A test scripts its replies first, makes the controller,
// loads a page of tables where it needs one, and only then builds the widget under test. Changes
// reach the widgets through the controller's observable values or through the shared session, QR
// theme and translator, so many checks follow a change directly, while those that involve a
// request wait for it. The shared objects outlive a single widget, which is why tests set the
// restaurant, the theme or the language they depend on.
class TableViews : public TablesFixture
{
protected:
    TableModel table(const char *json) { return TableModel::fromJson(Json::parse(json)); }

    // Returned as a QImage because images compare by their pixels, which lets a test tell the
    // built-in logo from a loaded one.
    static QImage posterLogo(const TableQrPoster *poster)
    {
        return poster->findChild<QLabel *>(QStringLiteral("qrPosterLogo"))->pixmap().toImage();
    }
};

// The desktop widths fit 30 px taken off the whole and 16 px between columns: (1200 - 30 - 3 * 16)
// / 4 = 280.5 and (300 - 30 - 16) / 2 = 127. The mobile ones fit 12 px between columns and no
// margin: (500 - 12) / 2 = 244 and (1200 - 5 * 12) / 6 = 190. The number of columns stays at two
// on the narrow widths and at six on the widest.
TEST(TablesGridMetrics, ColumnsAndCardWidthFollowTheWidth)
{
    const struct {
        int width;
        TableCard::Variant variant;
        int columns;
        double cardWidth;
    } cases[] = {
        {1200, TableCard::Variant::desktop, 4, 280.5}, {300, TableCard::Variant::desktop, 2, 127},
        {2000, TableCard::Variant::desktop, 6, 315},   {500, TableCard::Variant::mobile, 2, 244},
        {1200, TableCard::Variant::mobile, 6, 190},
    };
    for (const auto &c : cases) {
        const auto m = TablesGrid::metricsFor(c.width, c.variant);
        EXPECT_EQ(m.columns, c.columns) << c.width;
        EXPECT_DOUBLE_EQ(m.cardWidth, c.cardWidth) << c.width;
    }
}

// The chip is the trimmed status cut to three letters, the first a capital and the others small: "
// Reserved " gives "Res". A missing or blank status gives an empty chip, and a word shorter than
// three letters is kept whole, as "ok" gives "Ok". Unknown statuses such as "dirty" follow the
// same rule.
TEST(TableCardStatus, ShortStatus)
{
    const struct {
        std::optional<QString> status;
        const char *chip;
    } cases[] = {{std::nullopt, ""},    {"  ", ""},          {"available", "Ava"}, {"OCCUPIED", "Occ"},
                 {" Reserved ", "Res"}, {"cleaning", "Cle"}, {"dirty", "Dir"},     {"ok", "Ok"}};
    for (const auto &c : cases)
        EXPECT_EQ(TableCard::_getShortStatus(c.status), QString::fromLatin1(c.chip));
}

// A price of 0 counts as no price and an absent list as no amenities, so neither leaves text
// behind. The "na" word is expected for the first table, which has no location, and not for the
// second, which has one.
TEST_F(TableViews, CardShowsOnlyTheRowsItHasValuesFor)
{
    makeController();
    const struct {
        const char *json;
        bool price;
        bool amenities;
        bool na;
    } cases[] = {
        {R"({"_id":"a","capacity":4,"pricePerHour":150,"amenities":["AC","TV"]})", true, true, true},
        {R"({"_id":"b","capacity":4,"pricePerHour":0,"location":"hall"})", false, false, false},
    };
    for (const auto &c : cases) {
        TableCard card(controller, table(c.json), TableCard::Variant::desktop);
        const QString info = card.infoText();
        EXPECT_EQ(info.contains(QStringLiteral("₹150.0/hr")), c.price) << c.json;
        EXPECT_EQ(info.contains(QStringLiteral("AC, TV")), c.amenities) << c.json;
        EXPECT_EQ(info.contains(trKey(QStringLiteral("na"))), c.na) << c.json;
    }
    // The location was sent as "hall"; the card capitalises it.
    TableCard hall(controller, table(cases[1].json), TableCard::Variant::desktop);
    EXPECT_TRUE(hall.infoText().contains(QStringLiteral("Hall")));
}

TEST_F(TableViews, EveryCardsStatusMenuSharesOneDrawnDotForEachStatus)
{
    makeController();
    TableCard available(controller, table(R"({"_id":"a","status":"available"})"),
                        TableCard::Variant::desktop);
    TableCard reserved(controller, table(R"({"_id":"b","status":"reserved"})"), TableCard::Variant::desktop);
    // Collects the cache key of each menu entry's icon. Copies of one QIcon share their key, while
    // an icon drawn again gets a new one, so equal keys show that the drawing was shared.
    const auto dots = [](const TableCard &card) {
        QList<qint64> keys;
        for (const QAction *action : card.findChild<QMenu *>(QStringLiteral("tableStatusMenu"))->actions())
            keys << action->icon().cacheKey();
        return keys;
    };
    const QList<qint64> first = dots(available);
    // With fewer than two entries the check for distinct dots below would prove nothing.
    ASSERT_GE(first.size(), 2);
    EXPECT_EQ(dots(reserved), first);
    // The set drops duplicates, so it keeps the list's size only when no two statuses use the same
    // dot.
    EXPECT_EQ(QSet<qint64>(first.cbegin(), first.cend()).size(), first.size()) << "a dot for each colour";
}

// A card of the grid's fixed height with more info rows than it has room for (a narrow card whose chip
// stands on its own line) shows the rows that fit, each whole and apart, and lists them all in its tooltip;
// a wide card shows every row.
TEST_F(TableViews, RowsThatDoNotFitASmallCardAreLeftOutNotDrawnOverEachOther)
{
    makeController();
    const TableModel full = table(R"({"_id":"a","tableNumber":"T3","status":"reserved","capacity":4,
                                      "location":"terrace","pricePerHour":150,"amenities":["AC","TV"]})");
    // The same table is shown at both sizes, so the difference comes from the room and the variant
    // alone: 192 x 195 must drop at least one of the four rows, 280 x 200 must drop none.
    const struct {
        TableCard::Variant variant;
        QSize size;
        bool allShown;
    } cases[] = {{TableCard::Variant::mobile, {192, 195}, false},
                 {TableCard::Variant::desktop, {280, 200}, true}};
    for (const auto &c : cases) {
        TableCard card(controller, full, c.variant);
        card.resize(c.size);
        // isVisible() is true only for a child of a shown widget, so the card is shown and laid
        // out before its rows are read.
        card.show();
        QCoreApplication::processEvents();
        const QWidget *edit = card.findChild<QWidget *>(QStringLiteral("tableEdit"));
        int shown = 0;
        // Starts above the card's first pixel line, so a first row at the very top would still
        // pass.
        int lastBottom = -1;
        for (int row = 1; row <= 4; ++row) {
            const auto *text = card.findChild<QLabel *>(QStringLiteral("tableInfoText%1").arg(row));
            ASSERT_NE(text, nullptr);
            // A row left out still exists as a hidden label; only the rows on show are measured
            // and counted.
            if (!text->isVisible())
                continue;
            ++shown;
            // Mapped into the card's coordinates, so that rows and buttons compare on one scale
            // whatever widget holds them.
            const QRect box(text->mapTo(&card, QPoint(0, 0)), text->size());
            EXPECT_GE(box.height(), text->sizeHint().height()) << row << " drawn whole";
            // QRect's bottom() is the last line inside the box, so rows that touch pass and rows
            // that share a single line fail.
            EXPECT_GT(box.top(), lastBottom) << row << " below the row before";
            lastBottom = box.bottom();
        }
        EXPECT_LT(lastBottom, edit->mapTo(&card, QPoint(0, 0)).y()) << "above the buttons";
        // Hiding every row would satisfy the checks on overlap, so at least two have to be on
        // show.
        EXPECT_GE(shown, 2);
        EXPECT_EQ(shown == 4, c.allShown);
        // The tooltip carries the full list exactly when the card had to leave something out.
        EXPECT_EQ(card.toolTip().contains(QStringLiteral("AC, TV")), !c.allShown);
    }
}

// A screen reader meets the same three buttons on every card, so each name ends in the table's
// number. The number sent as "t3" is read in capitals, as "T3".
TEST_F(TableViews, EachCardsButtonsAreReadWithTheirTable)
{
    makeController();
    TableCard card(controller, table(R"({"_id":"a","tableNumber":"t3","status":"reserved"})"),
                   TableCard::Variant::desktop);
    QStringList names;
    for (const char *action : {"tableEdit", "tableDelete", "tableQr"})
        names << card.findChild<QWidget *>(QLatin1String(action))->accessibleName();
    EXPECT_EQ(names, (QStringList{"Edit T3", "Delete T3", trKey(QStringLiteral("tableQrCode")) + " T3"}));
}

// A card the grid first lays out narrow (its chip on a line of its own, no room for a row) and then at its
// full width: moving the chip up beside the number gives the rows more room while the card is being laid
// out, and every row that now fits is shown, the last one included.
TEST_F(TableViews, ACardWidenedFromNarrowShowsEveryRowItNowHasRoomFor)
{
    makeController();
    const TableModel full = table(R"({"_id":"a","tableNumber":"VIP 1","status":"available","capacity":10,
                                      "location":"first floor","pricePerHour":500,"amenities":["AC","TV"]})");
    // The card is a child here, so it takes exactly the geometry it is given, without a window's
    // own minimum size.
    QWidget grid;
    grid.resize(600, 400);
    TableCard card(controller, full, TableCard::Variant::desktop, &grid);
    card.setGeometry(0, 0, 127, 117);
    grid.show();
    // Lets the narrow layout really happen. Without it the card would be laid out only once, at
    // its final size, and the step from narrow to wide would go untested.
    QCoreApplication::processEvents();
    card.setGeometry(0, 0, 241, 200);
    QCoreApplication::processEvents();
    for (int row = 1; row <= 4; ++row) {
        const auto *text = card.findChild<QLabel *>(QStringLiteral("tableInfoText%1").arg(row));
        ASSERT_NE(text, nullptr);
        // Every row is checked, the fourth included, since the last one is lost first if the room
        // is measured before the chip moves up.
        EXPECT_TRUE(text->isVisible()) << "row " << row;
    }
    // No row is left out any more, so the tooltip of the narrow layout has to be gone too.
    EXPECT_TRUE(card.toolTip().isEmpty());
}

// The header carries the table icon and each info row its own icon; under the pointer the card rises 5 px
// and its border and shadow take the status colour, and it settles back when the pointer leaves.
TEST_F(TableViews, CardIconsAndItsHoverLift)
{
    makeController();
    TableCard card(controller, table(R"({"_id":"a","status":"occupied","capacity":4,"pricePerHour":150,
                                        "amenities":["AC"]})"),
                   TableCard::Variant::desktop);
    card.resize(240, 200);
    card.show();
    EXPECT_FALSE(card.findChild<QLabel *>("tableCardIcon")->pixmap().isNull());
    // Four rows are expected although the table has no location; each of them still carries an
    // icon.
    for (int row = 1; row <= 4; ++row) {
        const QLabel *icon = card.findChild<QLabel *>(QStringLiteral("tableInfoIcon%1").arg(row));
        ASSERT_NE(icon, nullptr) << row;
        EXPECT_FALSE(icon->pixmap().isNull()) << row;
    }
    // The resting place is kept before the hover starts, to measure the lift and to check the way
    // back against it.
    const QRectF rest = card.cardRect();
    WidgetTest::hover(&card, true);
    // The lift is animated, so the test runs events until the progress reaches its end. Reading
    // the rectangle earlier would catch the card on its way.
    QTRY_COMPARE(card.hoverProgress(), 1.0);
    // The y axis points down, so rising by 5 px makes the top smaller by 5.
    EXPECT_EQ(card.cardRect().top(), rest.top() - 5);
    EXPECT_EQ(card.borderColour(), OrderStatusStyle::tableStatusColor(QStringLiteral("occupied")));
    WidgetTest::hover(&card, false);
    QTRY_COMPARE(card.hoverProgress(), 0.0);
    EXPECT_EQ(card.cardRect(), rest);
}

// The table is loaded with status "Occupied", capacity 2, one amenity and a QR token, so the body
// of the update shows what is carried over from the loaded table and what is held back.
TEST_F(TableViews, StatusChangeSendsTheWholeTableWithoutTokensAndSameStatusSendsNothing)
{
    server.reply("GET", "/api/table/",
                 page(1, 1, {R"({"_id":"a","tableNumber":"T1","status":"Occupied","capacity":2,"qrCode":["x"],
                              "amenities":["Balcony"]})"}));
    server.reply("PUT", "/api/table/a",
                 jsonReply(200, R"({"table":{"_id":"a","tableNumber":"T1","status":"reserved"}})"));
    makeController();
    load(1);
    TableCard card(controller, controller->tableList.value().first(), TableCard::Variant::mobile);

    // Differs from the loaded "Occupied" only in its capitals, so it counts as the same status and
    // no update may go out.
    card._onStatusChanged(QStringLiteral("occupied"));
    // Time for a wrongly sent request to arrive; without the pause the empty list would pass too
    // early.
    QTest::qWait(50);
    EXPECT_TRUE(server.requestsTo("/api/table/a").isEmpty());

    card._onStatusChanged(QStringLiteral("reserved"));
    // The request is sent in the background, so the body is read only once the server has it.
    ASSERT_TRUE(waitUntil([&] { return !server.requestsTo("/api/table/a").isEmpty(); }));
    const Json body = Json::parse(server.requestsTo("/api/table/a").first().body.toStdString());
    EXPECT_EQ(body.value("status", ""), "reserved");
    // Capacity and amenities were not touched by the status change; they must come from the loaded
    // table, or the update would send the table without them.
    EXPECT_EQ(body.value("capacity", 0), 2);
    EXPECT_EQ(body["amenities"], Json::array({"Balcony"}));
    // The loaded table had a token, so its absence here shows that it was taken out and not merely
    // missing.
    EXPECT_FALSE(body.contains("qrCode"));
    EXPECT_TRUE(
        waitUntil([&] { return !controller->selectedTable.value().has_value(); })); // saved, form reset
}

TEST_F(TableViews, ConfirmedDeleteGoesThroughTheController)
{
    server.reply("GET", "/api/table/", page(1, 1, {tableJson("a", "T1")}));
    makeController();
    load(1);
    // Only after the load, which needs the server. The confirmed delete below then has to take the
    // table off the list without a backend to answer it.
    goOffline();
    TableCard card(controller, controller->tableList.value().first(), TableCard::Variant::desktop);
    // The fixture's feedback answers the question from this flag, with no dialog on screen. The
    // refused round comes first because it must leave the table there for the second.
    feedback->confirmAnswer = false;
    await(card._showDeleteConfirmation());
    EXPECT_EQ(controller->tableList.value().size(), 1);

    feedback->confirmAnswer = true;
    await(card._showDeleteConfirmation());
    EXPECT_TRUE(controller->tableList.value().isEmpty());
    // The question names the table, so the user sees which one is about to go.
    EXPECT_TRUE(feedback->questions.last().contains(QStringLiteral("T1?")));
}

TEST_F(TableViews, DeleteQuestionAnsweredNoOrEscapeKeepsTheTableAndTheProgramRunning)
{
    server.reply("GET", "/api/table/", page(1, 1, {tableJson("a", "T1")}));
    makeController();
    load(1);
    // Replaces the fixture's scripted answers with real dialogs, because this test is about
    // clicking and closing them.
    UserFeedback::install(std::make_unique<WidgetUserFeedback>());
    QWidget *root = WidgetTest::windowOfWidth(1280);
    root->show();
    auto *screen = new TablesScreen;
    WidgetTest::showIn(screen, 1280);
    QApplication::processEvents();

    // Clicks the card's delete button and tells whether the question came up. It is asked twice,
    // so the first answer must leave the button working.
    const auto ask = [&] {
        QTest::mouseClick(WidgetTest::named<QToolButton>(screen, "tableDelete"), Qt::LeftButton);
        QApplication::processEvents();
        return Navigator::instance().isDialogOpen();
    };
    // Closing a dialog resumes the code that waited for its answer and may leave widgets to be
    // deleted later. processEvents() alone need not run those deletions, so they are sent
    // explicitly, in several rounds since one step can post the next.
    const auto settleDialog = [] {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };
    ASSERT_TRUE(ask());
    QTest::mouseClick(WidgetTest::named<QPushButton>(root, "confirmationCancel"), Qt::LeftButton);
    settleDialog();
    EXPECT_FALSE(Navigator::instance().isDialogOpen());

    ASSERT_TRUE(ask());
    // Escape goes to the dialog itself and has to count as "no", the same as the cancel button.
    QTest::keyClick(WidgetTest::named<QWidget>(root, "confirmationDialog"), Qt::Key_Escape);
    settleDialog();
    EXPECT_FALSE(Navigator::instance().isDialogOpen());

    EXPECT_EQ(controller->tableList.value().size(), 1);
    // The list alone could hide a delete that was sent and not yet answered; the server must not
    // have heard of table a at all.
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/api/table/a")).isEmpty());
    delete screen;
}

// The two widths stand on either side of the limit: 1024 still gets the desktop page with its
// pager, 1023 the mobile page with its endless list. Exactly one of the two ways of paging may
// exist on a page.
TEST_F(TableViews, PagesFollowTheWindowWidth)
{
    makeController();
    for (const auto &[width, page] : {std::pair{1024, "tablesDesktop"}, std::pair{1023, "tablesMobile"}}) {
        // The window takes its width before the screen is built, so the page is chosen for that
        // width from the start.
        WidgetTest::windowOfWidth(width);
        auto *screen = new TablesScreen;
        WidgetTest::showIn(screen, width);
        EXPECT_NE(screen->findChild<QWidget *>(QString::fromLatin1(page)), nullptr) << width;
        const bool pager = screen->findChild<QWidget *>(QStringLiteral("tablesPagination")) != nullptr;
        const bool infinite = screen->findChild<QWidget *>(QStringLiteral("tablesInfiniteList")) != nullptr;
        EXPECT_EQ(pager, width >= 1024);
        EXPECT_EQ(infinite, width < 1024);
        // Removed in each round, so the next width is judged on a page of its own.
        delete screen;
    }
}

// Two pages are loaded first, which makes four tables and page 2 the current one. The reload then
// has to replace them with page 1 rather than add to them.
TEST_F(TableViews, PullingTheNarrowListDownReloadsTheFirstPageOnce)
{
    WidgetTest::windowOfWidth(800);
    server.reply("GET", "/api/table/", page(1, 2, {tableJson("a", "T1"), tableJson("b", "T2")}));
    makeController();
    load(1);
    server.reply("GET", "/api/table/", page(2, 2, {tableJson("c", "T3"), tableJson("d", "T4")}));
    load(2);
    ASSERT_EQ(controller->tableList.value().size(), 4);
    // Forgets the two loads above, so the count at the end covers the pulls alone.
    server.clearRequests();
    // Page 1 now answers with a new name for T1, in place of the page 2 reply scripted before.
    server.reply("GET", "/api/table/", page(1, 2, {tableJson("a", "T1 renamed"), tableJson("b", "T2")}));

    auto *mobile = new TablesMobile;
    WidgetTest::showIn(mobile, 800);
    QWidget *viewport = mobile->body()->scrollArea()->viewport();
    dragVertically(viewport, QPoint(100, 30), 120);
    // A pull during a reload must not start a second one; the single request counted below depends
    // on it.
    dragVertically(viewport, QPoint(100, 30), 120); // while the reload runs
    PullToRefresh *pull = mobile->list()->pullToRefresh();
    ASSERT_TRUE(waitUntil([&] { return !pull->isRefreshing(); }));

    // Asserted rather than expected, because the next line reads the first request of this list.
    ASSERT_EQ(server.requestsTo("/api/table/").size(), 1);
    EXPECT_EQ(server.requestsTo("/api/table/").first().query.queryItemValue("page"), "1");
    EXPECT_EQ(controller->currentPage.value(), 1);
    // Tables c and d came from page 2 and have to be gone, as the list starts over with page 1.
    EXPECT_EQ(idsOf(controller->tableList.value()), (QStringList{"a", "b"}));
    delete mobile;
}

TEST_F(TableViews, FirstLoadShowsProgressAndAReloadKeepsTheGrid)
{
    server.reply("GET", "/api/table/", page(1, 1, {tableJson("a", "T1")}));
    makeController();
    TablesBody body(controller, TableCard::Variant::desktop);
    // Nothing has been loaded and nothing is loading, so the grid shows its empty state.
    EXPECT_TRUE(body.grid()->isShowingEmptyState());

    // The flag is set by hand to hold the loading state still while it is read; a real load would
    // pass through it. With no tables yet, progress takes the place of the grid.
    controller->isPageLoading = true;
    EXPECT_TRUE(body.isShowingProgress());
    controller->isPageLoading = false;
    load(1);
    EXPECT_EQ(body.grid()->cards().size(), 1);
    // The same flag with one card on screen: the card stays and no progress replaces it.
    controller->isPageLoading = true; // a reload with tables on screen
    EXPECT_FALSE(body.isShowingProgress());
    controller->isPageLoading = false;

    // No loaded table matches "zz", and the grid has to show that at once, without waiting for
    // events.
    controller->onSearch(QStringLiteral("zz"));
    EXPECT_TRUE(body.grid()->isShowingEmptyState());
}

// No events are processed between a change and its check, so the preview must follow the
// controller's values directly. The form spells the status "Reserved", and its colour is the one
// of "reserved".
TEST_F(TableViews, PreviewFollowsTheFormAtOnce)
{
    makeController();
    AddTableForm form(controller, true);
    controller->capacity = 4;
    controller->tableNumberController.setText(QStringLiteral("Terrace 9"));
    controller->selectedStatus = QStringLiteral("Reserved");

    EXPECT_EQ(form.preview()->statusColour(), OrderStatusStyle::tableStatusColor(QStringLiteral("reserved")));
    // The number typed above does not replace the preview's caption.
    EXPECT_EQ(form.preview()->nameText(), trKey(QStringLiteral("tablePreview")));
    EXPECT_EQ(form.preview()->seatsText(), QStringLiteral("4 ") + trKey(QStringLiteral("seats")).toLower());
    // One seat takes the singular word, so the text becomes "1 seat" where 4 gave "4 seats".
    controller->capacity = 1;
    EXPECT_EQ(form.preview()->seatsText(), QStringLiteral("1 ") + trKey(QStringLiteral("seat")).toLower());
}

// Fields side by side on the wide form stand level and as tall as each other, their captions too: the
// status drop-down beside the price, the capacity picker beside the table name. On a page taller than the
// form the rows keep their own heights, the room left below them.
TEST_F(TableViews, FieldsBesideEachOtherLineUpAndTheRowsKeepTheirHeights)
{
    makeController();
    auto *form = new AddTableForm(controller, true);
    WidgetTest::showIn(form, 1280);
    // Taller than the fields need, so there is spare height that a layout might wrongly share out
    // among the rows.
    form->resize(form->width(), 1200);
    QApplication::processEvents();
    // Fields sit in different parents, so their places compare only after being mapped into the
    // form.
    const auto placeIn = [form](const QWidget *w) { return QRect(w->mapTo(form, QPoint()), w->size()); };
    // Looks for the inner part inside its own field, since names such as "textFieldBox" and
    // "fieldCaptionText" occur in several fields.
    const auto part = [form](const char *field, const char *name) {
        return WidgetTest::named<QWidget>(WidgetTest::named<QWidget>(form, field), name);
    };
    const struct {
        const char *left, *leftBox, *right, *rightBox;
    } pairs[] = {{"tableStatusField", "dropdownCombo", "tablePriceField", "textFieldBox"},
                 {"tableNameField", "textFieldBox", "tableCapacityField", "capacityField"}};
    for (const auto &p : pairs) {
        const QRect left = placeIn(part(p.left, p.leftBox));
        const QRect right = placeIn(part(p.right, p.rightBox));
        EXPECT_EQ(left.height(), right.height()) << p.left;
        EXPECT_EQ(left.top(), right.top()) << p.left;
        EXPECT_EQ(placeIn(part(p.left, "fieldCaptionText")).top(),
                  placeIn(part(p.right, "fieldCaptionText")).top())
            << p.left;
    }
    // The name row stands directly above the status row, so the distance from one box to the next
    // caption shows whether the spare height was put between them.
    const int nameBottom = placeIn(part("tableNameField", "textFieldBox")).bottom();
    const int statusTop = placeIn(part("tableStatusField", "fieldCaptionText")).top();
    EXPECT_LT(statusTop - nameBottom, 48) << "the next row follows, not spread over the page";
}

// The wide form offers the amenities as selectable chips: a click chooses one and marks its chip, a second
// click drops it; a choice made elsewhere (an edited table) shows on the chips.
TEST_F(TableViews, WideFormAmenitiesAreChipsThatFollowTheChoice)
{
    makeController();
    AddTableForm form(controller, true);
    auto *wifi = WidgetTest::named<QPushButton>(&form, "amenity_WiFi");
    // The style reads the selected look from this property, so a chip can be checked and still
    // look unselected if the property is not updated.
    const auto selected = [](const QWidget *chip) {
        return chip->property(StyleRole::stateProperty).toString() == Style::name(Style::State::selected);
    };
    EXPECT_EQ(wifi->property(StyleRole::roleProperty).toString(), Style::name(Style::Role::chip));
    QTest::mouseClick(wifi, Qt::LeftButton);
    EXPECT_EQ(controller->selectedAmenities.value(), QStringList{QStringLiteral("WiFi")});
    EXPECT_TRUE(selected(wifi));
    QTest::mouseClick(wifi, Qt::LeftButton);
    EXPECT_TRUE(controller->selectedAmenities.value().isEmpty());
    EXPECT_FALSE(selected(wifi));
    // Set past the chips, straight in the controller; the TV chip has to pick it up both as
    // checked and as selected.
    controller->selectedAmenities = QStringList{QStringLiteral("TV")};
    auto *tv = WidgetTest::named<QPushButton>(&form, "amenity_TV");
    EXPECT_TRUE(tv->isChecked());
    EXPECT_TRUE(selected(tv));
}

// The form offers the statuses capitalised, the backend sends them lower-case: both read in the page's
// language.
TEST_F(TableViews, AStatusReadsInThePagesLanguageHoweverItIsWritten)
{
    Translator::instance().setLocale(QStringLiteral("hi"), QStringLiteral("IN"));
    for (const char *status : {"Available", "available", "AVAILABLE"})
        EXPECT_EQ(TableCard::statusLabel(QLatin1String(status)), QString::fromUtf8("उपलब्ध")) << status;
    // The translator is shared by the whole program, so English is set again for the checks that
    // follow and the Hindi above does not leak into them.
    Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
    EXPECT_EQ(TableCard::statusLabel(QStringLiteral("Reserved")), "Reserved");
    EXPECT_EQ(TableCard::statusLabel(QStringLiteral("cleaning")), "Cleaning");
}

TEST_F(TableViews, StatusChipSpellsTheStatusAndTheNumberIsCutWithAnEllipsisOnlyWhenNothingElseFits)
{
    server.reply("GET", "/api/table/",
                 page(1, 1,
                      {tableJson("a", "Garden 1", "Hall", "occupied"),
                       tableJson("b", "Rooftop Garden Terrace Table 1", "Roof", "occupied")}));
    makeController();
    load(1);
    const QString occupied = TableCard::statusLabel(QStringLiteral("occupied"));
    // The first number refers to the loaded list: 0 is the short "Garden 1", 1 the long name. At
    // 320 px chip and number share a line, at 127 px the chip moves down, and only the long name
    // at 127 px has to be cut.
    const struct {
        int table;
        int width;
        bool chipBesideNumber;
        bool numberWhole;
    } cases[] = {
        {0, 320, true, true},
        // The narrowest a card of the tables grid gets (a 600 px window): the chip goes below the number,
        // both whole.
        {0, 127, false, true},
        // A name too long even for the whole width: cut in its middle, with an ellipsis.
        {1, 127, false, false},
    };
    for (const auto &c : cases) {
        const TableModel table = controller->tableList.value().at(c.table);
        SCOPED_TRACE(table.tableNumber.value_or(QString()).toStdString() + " at " + std::to_string(c.width));
        // Placed by the tables grid, as there: a card takes the width the grid gives it.
        QWidget grid;
        grid.resize(400, 300);
        TableCard card(controller, table, TableCard::Variant::desktop, &grid);
        grid.show();
        card.setGeometry(0, 0, c.width, 200);
        // Runs the layout now; otherwise the places read below could still be those from before
        // the resize.
        card.layout()->activate();
        auto *chip = WidgetTest::named<QToolButton>(&card, "tableStatusChip");
        auto *number = WidgetTest::named<QLabel>(&card, "tableCardNumber");
        ASSERT_EQ(card.width(), c.width);
        // The chip stands beside the number when it begins above the number's lower edge, and
        // below it otherwise.
        EXPECT_EQ(chip->geometry().top() < number->geometry().bottom(), c.chipBesideNumber);
        EXPECT_EQ(chip->text(), occupied) << "the whole word, never \"Occ\"";
        const QString name = table.tableNumber.value_or(QString());
        if (c.numberWhole) {
            EXPECT_EQ(number->text(), name);
        } else {
            // Cut in the middle: its end still tells "Table 1" from "Table 2".
            EXPECT_TRUE(number->text().contains(QStringLiteral("…")) && number->text().endsWith(u'1'))
                << number->text().toStdString();
        }
        // The text on show has to fit its label, so a name that was neither cut nor given enough
        // room fails here.
        EXPECT_LE(number->fontMetrics().horizontalAdvance(number->text()), number->width());
        // Even where the number is cut on screen, its accessible name stays whole.
        EXPECT_EQ(number->accessibleName(), name);
        EXPECT_TRUE(card.rect().contains(chip->geometry()));
    }

    TableCard card(controller, controller->tableList.value().first(), TableCard::Variant::desktop);
    auto *chip = WidgetTest::named<QToolButton>(&card, "tableStatusChip");
    // The entries are gathered in order and compared as a whole after the loop, which checks the
    // wording, the order and that exactly one is checked.
    QStringList labels;
    QStringList checked;
    for (QAction *action : chip->menu()->actions()) {
        ASSERT_TRUE(action->actionGroup()) << "a choice of one";
        EXPECT_TRUE(action->actionGroup()->isExclusive());
        EXPECT_FALSE(action->icon().isNull()) << "each status has its coloured dot";
        // Bold type marks the current status and no other.
        EXPECT_EQ(action->font().bold(), action->isChecked());
        labels << action->text();
        if (action->isChecked())
            checked << action->text();
        // The entry shows its mark when checked: the icon's checked face is not the plain dot.
        EXPECT_NE(action->icon().pixmap(16, QIcon::Normal, QIcon::On).toImage(),
                  action->icon().pixmap(16, QIcon::Normal, QIcon::Off).toImage());
    }
    EXPECT_EQ(labels, (QStringList{TableCard::statusLabel(QStringLiteral("Available")),
                                   TableCard::statusLabel(QStringLiteral("Occupied")),
                                   TableCard::statusLabel(QStringLiteral("Reserved"))}));
    // Both loaded tables are "occupied", so that is the one entry to be checked, although the form
    // spells it with a capital.
    EXPECT_EQ(checked, QStringList{TableCard::statusLabel(QStringLiteral("Occupied"))});
}

TEST_F(TableViews, GradientDialogPicksEachColourOnTheProgramsOwnPicker)
{
    makeController();
    // Two plainly different start colours, so a change to the wrong end of the gradient is easy to
    // tell.
    TableQrTheme::current().setCustom(Qt::red, Qt::blue);
    WidgetTest::windowOfWidth(1280)->show();
    QrGradientDialog *dialog = QrGradientDialog::open();
    QApplication::processEvents();
    EXPECT_TRUE(dialog->findChildren<QColorDialog *>().isEmpty());
    auto *square = WidgetTest::named<SaturationValueSquare>(dialog, "saturationValueSquare");
    // The square is mapped into the dialog's coordinates and has to lie wholly inside it, or part
    // of the colours could not be reached.
    EXPECT_TRUE(dialog->rect().contains(QRect(square->mapTo(dialog, QPoint()), square->size())))
        << "the picking area fits the dialog";

    QTest::mouseClick(WidgetTest::named<QPushButton>(dialog, "qrBottomColour"), Qt::LeftButton);
    // Runs the pending deletions, so a picker replaced by the switch to the bottom colour is gone
    // before the hue slider is looked up by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(dialog->isEditingTop());
    // Home moves a slider to its lowest value, a hue away from blue, so the bottom colour must
    // change.
    QTest::keyClick(WidgetTest::named<QSlider>(dialog, "hueSlider"), Qt::Key_Home);
    EXPECT_NE(dialog->bottomColour(), QColor(Qt::blue));
    // The picker works on one end at a time; the top colour stays red while the bottom one is
    // edited.
    EXPECT_EQ(dialog->topColour(), QColor(Qt::red));
    // Kept before Apply closes the dialog, to compare it with what the theme stores.
    const QColor bottom = dialog->bottomColour();

    QTest::mouseClick(WidgetTest::named<QPushButton>(dialog, "qrGradientApply"), Qt::LeftButton);
    EXPECT_EQ(TableQrTheme::current().startColor(), QColor(Qt::red));
    EXPECT_EQ(TableQrTheme::current().endColor(), bottom);
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
}

// fromRgba() keeps the alpha byte, so 0xCC makes the end colour translucent (204 of 255), while
// the QColor constructor used for the start colour ignores it and gives an opaque one. Picking a
// new bottom colour has to drop the old transparency, or the poster would let its background
// through.
TEST_F(TableViews, ColoursPickedForTheGradientMakeAnOpaquePoster)
{
    makeController();
    // The stored end colour starts translucent; a colour picked in its place has no transparency.
    TableQrTheme::current().setCustom(QColor(0xFF016179), QColor::fromRgba(0xCC016179));
    WidgetTest::windowOfWidth(1280)->show();
    QrGradientDialog *dialog = QrGradientDialog::open();
    QApplication::processEvents();
    QTest::mouseClick(WidgetTest::named<QPushButton>(dialog, "qrBottomColour"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // End moves the hue to its highest value, which counts as picking a colour; the stored one is
    // then no longer used.
    QTest::keyClick(WidgetTest::named<QSlider>(dialog, "hueSlider"), Qt::Key_End);
    QTest::mouseClick(WidgetTest::named<QPushButton>(dialog, "qrGradientApply"), Qt::LeftButton);

    TableQrPoster poster(TableQrPoster::Variant::desktop);
    poster.setContent({.restaurantName = QStringLiteral("spice hub"),
                       .tableNumber = QStringLiteral("T1"),
                       .qrData = QStringLiteral("https://tunzo.example/order"),
                       .gradient = TableQrTheme::current().colors()});
    const QImage image = poster.grab().toImage();
    // Sampled near the left edge at a quarter, at half and 30 px above the bottom, because
    // transparency in the end colour would grow stronger along the gradient and could be missed at
    // a single point.
    for (const int y : {poster.height() / 4, poster.height() / 2, poster.height() - 30})
        EXPECT_EQ(image.pixelColor(8, y).alpha(), 255) << "at height " << y;
}

// With false the form is built in its narrow shape, where one box stands for the chips and opens
// the sheet. The box shows the hint while nothing is chosen and the chosen names afterwards.
TEST_F(TableViews, NarrowFormChoosesAmenitiesInABottomSheet)
{
    makeController();
    auto *form = new AddTableForm(controller, false);
    WidgetTest::showIn(form, 600);
    auto *box = WidgetTest::named<AmenitiesBox>(form, "tableAmenitiesBox");
    EXPECT_EQ(box->height(), AmenitiesBox::kHeight);
    EXPECT_TRUE(box->text().startsWith(trKey(QStringLiteral("amenitiesOptional"))));
    // The drop-down arrow is an icon at the box's end, beside the text rather than part of it.
    const auto *arrow = WidgetTest::named<IconView>(box, "tableAmenitiesArrow");
    EXPECT_EQ(arrow->icon(), AppIcon::arrowDropDown);
    EXPECT_TRUE(arrow->isVisible());
    // QRect's right() is the last pixel inside, hence the extra 1: the arrow ends exactly one text
    // inset before the box's edge.
    EXPECT_EQ(arrow->geometry().right(), box->width() - AmenitiesBox::kTextInset - 1);
    // The text has to fit between the two insets with the arrow's width taken off, or it would run
    // under the arrow.
    EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()),
              box->width() - 2 * AmenitiesBox::kTextInset - arrow->width());

    QTest::mouseClick(box, Qt::LeftButton);
    QApplication::processEvents();
    // The sheet is opened in the navigator's root and not inside the form, so its parts are looked
    // up there.
    QWidget *root = Navigator::instance().root();
    ASSERT_TRUE(Navigator::instance().isDialogOpen());
    // Clicks 8 px from the left at half the row's height, where the check mark stands.
    const auto tick = [root](const char *name) {
        auto *row = WidgetTest::named<QCheckBox>(root, QString::fromLatin1(name));
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(8, row->height() / 2)); // on its box
    };
    tick("amenitySheet_WiFi");
    tick("amenitySheet_TV");
    // Each tick reaches the controller while the sheet is still open, in the order of the clicks;
    // nothing waits for Done.
    EXPECT_EQ(controller->selectedAmenities.value(), (QStringList{"WiFi", "TV"}));
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("WiFi, TV")));

    // Done only closes the sheet, and the choice must be the same after it as before.
    QTest::mouseClick(WidgetTest::named<QPushButton>(root, "amenitiesSheetDone"), Qt::LeftButton);
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
    EXPECT_EQ(controller->selectedAmenities.value(), (QStringList{"WiFi", "TV"}));
    delete form;
}

// The button shows a glyph and no text, so its accessible name is the only wording a screen reader
// gets. Both the wide and the narrow form are checked.
TEST_F(TableViews, QrCodesFieldEndsInAScannerIconButton)
{
    makeController();
    for (const bool desktop : {true, false}) {
        AddTableForm form(controller, desktop);
        const auto *scan = WidgetTest::named<GlyphButton>(&form, "qrScanButton");
        EXPECT_EQ(scan->glyph(), AppIcon::qrCodeScanner) << desktop;
        EXPECT_TRUE(scan->text().isEmpty()) << desktop;
        EXPECT_EQ(scan->accessibleName(), trKey(QStringLiteral("Scan or upload QR code"))) << desktop;
    }
}

// Reading stops at the first character that cannot continue the number: "12.5.3" ends at its
// second point and "1a2" at the letter, so later digits are not joined on. A lone point is kept,
// and text without a leading digit or point gives an empty price.
TEST(AddTableFormPrice, KeepsLeadingDigitsWithOnePoint)
{
    const struct {
        const char *typed;
        const char *kept;
    } cases[] = {{"12.5.3", "12.5"}, {"150", "150"}, {"1a2", "1"}, {".", "."}, {"abc", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(AddTableForm::priceText(QString::fromLatin1(c.typed)), QString::fromLatin1(c.kept));
}

TEST_F(TableViews, TokenTilesCopyTheirToken)
{
    makeController();
    // Editing a table puts its tokens in the controller, and the form built afterwards shows a
    // tile for each.
    controller->onEditTableTap(table(R"({"_id":"a","qrCode":["tok-one","tok-two","tok-three"]})"));
    AddTableForm form(controller, true);
    for (int i = 1; i <= 3; ++i)
        ASSERT_NE(form.findChild<QToolButton *>(QStringLiteral("qrTokenTile%1").arg(i)), nullptr);
    // A tile names its code by position and does not show the token, so the copy below is what
    // proves which token it holds.
    EXPECT_TRUE(form.findChild<QToolButton *>(QStringLiteral("qrTokenTile2"))->text().endsWith("QR 2"));
    form.findChild<QToolButton *>(QStringLiteral("qrTokenTile2"))->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "tok-two");
}

// Tiles that do not fit beside each other wrap onto the next row, 12 px below, and stay inside the form.
TEST_F(TableViews, TokenTilesWrapOnANarrowForm)
{
    makeController();
    controller->onEditTableTap(table(R"({"_id":"a","qrCode":["tok-one","tok-two","tok-three"]})"));
    QrTokenTiles tiles(controller);
    tiles.setTokens(controller->qrCodeList.value());
    // The height asked for matches the width given, as a layout would do it.
    tiles.resize(250, tiles.heightForWidth(250));
    auto geometry = [&](int n) {
        return tiles.findChild<QToolButton *>(QStringLiteral("qrTokenTile%1").arg(n))->geometry();
    };
    EXPECT_EQ(geometry(1).topLeft(), QPoint(0, 0));
    EXPECT_EQ(geometry(2).topLeft(), QPoint(107, 0));
    EXPECT_EQ(geometry(3).topLeft(), QPoint(0, 107));
    // Two rows and the gap between them: 95 + 12 + 95.
    EXPECT_EQ(tiles.heightForWidth(250), 202);
    // 249 is the last pixel inside a width of 250.
    for (int n = 1; n <= 3; ++n)
        EXPECT_LE(geometry(n).right(), 249) << n;
    tiles.resize(400, tiles.heightForWidth(400));
    EXPECT_EQ(geometry(3).topLeft(), QPoint(214, 0));
    // Back on one row, the height shrinks to that of a single tile.
    EXPECT_EQ(tiles.heightForWidth(400), 95);
}

// The poster is captured through the controller with its outside parts replaced: the waits are
// held by the gate, the finished picture is kept instead of shared, and the clock stands still so
// that the file name is known. Decoding the picture shows that the saved code can really be read.
TEST_F(TableViews, SavedQrPosterDecodesToTheTableAddressAndHidesItsButtons)
{
    GateWait gate;
    QByteArray saved;
    QString savedName;
    makeController({.wait = gate.wait(),
                    .sharePng = [&](QByteArray png, QString name) -> QCoro::Task<void> {
                        saved = png;
                        savedName = name;
                        co_return;
                    },
                    .nowMs = [] { return qint64(1700000000123); }});
    // The dialog shows its poster only when a restaurant is signed in, so one is set before it is
    // built.
    SessionState::instance().setCurrentRestaurant(
        CommonRestaurant::fromJson(Json::parse(R"({"name":"spice hub"})")));
    const QString address = QStringLiteral("https://tunzo.example/order?data=665f00000000000000000201");
    const std::string json = R"({"_id":"a","tableNumber":"T1","qrCodeUrl":")" + address.toStdString() + "\"}";
    TableQrDialog dialog(controller, table(json.c_str()), TableQrPoster::Variant::desktop);
    WidgetTest::showIn(&dialog, 420, 900);
    // The controller captures whatever widget this key points to, and building the dialog must
    // have set it.
    EXPECT_EQ(controller->qrCaptureKey.data(), dialog.captureRegion());

    // The controller is passed as a parameter and not captured: parameters are copied into the
    // coroutine's own state, while the lambda and its captures are gone once this statement ends,
    // long before the coroutine resumes.
    auto done = WidgetTest::start([](TablesController *c) -> QCoro::Task<bool> {
        co_await c->captureAndSaveQr();
        co_return true;
    }(controller));
    // The capture now stands at a held wait, which is the moment to see that its buttons are
    // hidden and so cannot end up in the picture.
    EXPECT_TRUE(controller->isCapturingQr.value());
    EXPECT_FALSE(dialog.findChild<QToolButton *>(QStringLiteral("qrDownload"))->isVisible());
    // Lets the capture go on; until this call it cannot finish.
    gate.releaseAll();
    ASSERT_TRUE(waitUntil([&] { return done->has_value(); }));

    EXPECT_FALSE(controller->isCapturingQr.value());
    EXPECT_TRUE(dialog.findChild<QToolButton *>(QStringLiteral("qrDownload"))->isVisible());
    EXPECT_EQ(savedName, "QR_1700000000123.png");
    EXPECT_EQ(feedback->messages.last(), "QR sent for download!");
    const QImage image = QImage::fromData(saved, "PNG");
    EXPECT_EQ(image.size(), dialog.captureRegion()->size()); // pixel ratio 1
    // The decoded text has to be the table's own address, unchanged by drawing, capture and PNG
    // encoding.
    EXPECT_EQ(QrDecoderServiceImpl::decode(image), address);
}

TEST_F(TableViews, QrPosterShowsTheRestaurantLogoOnceLoadedElseTheBuiltInOne)
{
    makeController();
    // A poster without any content shows the built-in logo and serves as the picture to compare
    // with.
    const TableQrPoster fresh(TableQrPoster::Variant::desktop);
    const QImage builtIn = posterLogo(&fresh);
    const QString served = server.baseUrl() + QStringLiteral("/uploads/logo.png");
    // A logo may fail in three ways: the server refuses it, the body is no picture although its
    // type says so, or the restaurant has no address for one. In each of them the built-in logo
    // stays.
    const struct {
        const char *name;
        QString logoUrl;
        int status;
        QByteArray body;
        bool showsLogo;
    } cases[] = {
        {"logo", served, 200, pngBytes(), true},
        {"missing logo", served, 404, "no", false},
        {"not a picture", served, 200, "plain text", false},
        {"no logo", QString(), 200, pngBytes(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The same address answers differently from round to round, so a logo kept from the first
        // round would show up wrongly in the second.
        server.reply("GET", QStringLiteral("/uploads/logo.png"),
                     ScriptedReply{c.status, c.body, {{"Content-Type", "image/png"}}});
        SessionState::instance().setCurrentRestaurant(
            CommonRestaurant::fromJson(Json{{"name", "spice hub"}, {"logoUrl", c.logoUrl.toStdString()}}));
        TableQrDialog dialog(controller, table(R"({"_id":"a"})"), TableQrPoster::Variant::desktop);
        EXPECT_EQ(posterLogo(dialog.poster()), builtIn) << "the built-in logo while loading";
        if (c.showsLogo) {
            // The logo arrives in the background, so the test waits for the picture to change and
            // only then looks at its centre.
            ASSERT_TRUE(waitUntil([&] { return posterLogo(dialog.poster()) != builtIn; }));
            const QImage shown = posterLogo(dialog.poster());
            EXPECT_EQ(shown.pixelColor(shown.rect().center()), QColor(Qt::red));
        } else {
            // Nothing on the poster announces a failed logo, so the test gives the reply time to
            // arrive and then checks that nothing changed.
            QTest::qWait(200);
            EXPECT_EQ(posterLogo(dialog.poster()), builtIn);
        }
    }
}

// The dialog is opened before the restaurant is known and must recover by itself: once the session
// has one, the progress gives way to the poster without the dialog being opened again. The name
// sent as "spice hub" is shown as "Spice Hub".
TEST_F(TableViews, QrDialogShowsProgressUntilARestaurantIsSignedIn)
{
    makeController();
    SessionState::instance().setCurrentRestaurant(std::nullopt);
    TableQrDialog dialog(controller, table(R"({"_id":"a","tableNumber":"T1"})"),
                         TableQrPoster::Variant::mobile);
    WidgetTest::showIn(&dialog, 420, 900);
    EXPECT_TRUE(dialog.isWaitingForRestaurant());
    // There is nothing to capture yet, so the region that would be saved stays hidden.
    EXPECT_FALSE(dialog.captureRegion()->isVisible());

    SessionState::instance().setCurrentRestaurant(CommonRestaurant::fromJson(Json{{"name", "spice hub"}}));
    EXPECT_FALSE(dialog.isWaitingForRestaurant());
    EXPECT_TRUE(dialog.captureRegion()->isVisible());
    EXPECT_EQ(dialog.poster()->findChild<QLabel *>(QStringLiteral("qrPosterRestaurant"))->text(),
              "Spice Hub");
}

// The dialog is built before the theme changes, so the poster has to take each new gradient while
// it is open. A preset gives all the colours of its palette, a custom choice just its two.
TEST_F(TableViews, PosterFollowsTheQrTheme)
{
    makeController();
    TableQrTheme &theme = TableQrTheme::current();
    TableQrDialog dialog(controller, table(R"({"_id":"a"})"), TableQrPoster::Variant::mobile);
    theme.setPreset(2);
    const auto &palette = TableQrTheme::palettes().at(2);
    EXPECT_EQ(dialog.poster()->gradient(), QList<QColor>(palette.begin(), palette.end()));
    theme.setCustom(Qt::red, Qt::blue);
    EXPECT_EQ(dialog.poster()->gradient(), (QList<QColor>{Qt::red, Qt::blue}));
    // A table without an address gets a translated message in its place, so the QR code still has
    // text to draw.
    EXPECT_EQ(TableQrDialog::qrDataOf(table(R"({"_id":"a"})")),
              trKey(QStringLiteral("noQrCodeUrlAvailable")));
    EXPECT_EQ(dialog.poster()->qrSide(), 180);
}

} // namespace
