// The export of the board: the filters it sends, the CSV saved in the Downloads folder under its dated
// name, failures and a cancelled download (no file), and the toolbar's download dialog and date-range button.

#include "support/board_fixture.h"

#include "core/utils/clock.h"
#include "features/admin/orders/widgets/order_date_range_picker.h"
#include "features/admin/orders/widgets/order_download_dialog.h"
#include "features/admin/orders/widgets/order_search_bar.h"
#include "gui/helpers/file_download_helper.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "platform/navigator.h"
#include "services/network/http_transfer.h"
#include "support/widget_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

namespace
{

// Used as the body of every successful export reply here, and compared byte for byte with the
// saved file, so anything added or re-encoded on the way to disk would show.
const QByteArray kCsv = "Order Number,Status\nORD-1,pending\n";
// The file name is derived from this frozen time: 15 December 2026, 10:30:05 becomes
// Orders_20261215_103005.csv.
const QDateTime kExportNow(QDate(2026, 12, 15), QTime(10, 30, 5));

// Shared ground for the export tests. The clock, the range picker and the root window are reached
// through static functions and so outlive a single test: SetUp puts them in a known state, and
// TearDown takes back the clock and the picker.
class BoardExport : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        Translator::instance().setTable(AppTranslations::keys());
        AppClock::setNow([] { return kExportNow; });
        // Dialogs open over this window. It has to be shown and have a real size, because the
        // tests click widgets with the mouse and compare laid-out positions.
        Navigator::instance().root()->resize(1280, 800);
        Navigator::instance().root()->show();
        serveOrders(page(Json::array({order("665f00000000000000000001")})));
    }

    void TearDown() override
    {
        // Both overrides are static, so one left in place would carry over into the next test of
        // this program.
        OrderDateRangePicker::setPicker({});
        AppClock::setNow({});
        BoardFixture::TearDown();
    }

    // Lists plain files, not folders. The result is also empty when the folder does not exist,
    // which suits the tests that expect nothing to be saved.
    static QStringList savedFiles()
    {
        return QDir(FileDownloadHelper::downloadFolder()).entryList(QDir::Files);
    }

    // A request is listed as soon as it arrives, answered or not; the cancel tests rely on this to
    // know that a download is under way.
    QList<CapturedRequest> exports() const { return server.requestsTo(QStringLiteral("/api/orders/export")); }
};

// ---- the filters an export sends -----------------------------------------------------------------------

using WidgetTest::child;

// Null when no dialog is open, which the tests use as the sign that the last one has closed.
QWidget *topDialog()
{
    DialogHandle *top = Navigator::instance().topDialog();
    return top ? top->content() : nullptr;
}

// What is set on the board before the toolbar opens. Even the plain kind carries a date range,
// because the test sets one for all kinds.
enum class BoardKind { plain, kitchen, pending, searched };

// What the board is narrowed to, what the download dialog shows, and the query the export sends: only what
// the dialog shows.
struct FilterCase {
    // Becomes part of the test's name, so it must be unique among the cases and hold just letters,
    // digits or underscores.
    const char *name;
    BoardKind board;
    // Must equal an entry's text exactly, capitals included; otherwise findText gives -1 and the
    // check on the current text stops the test.
    const char *dialogStatus; // the entry chosen in the dialog
    bool dialogRange;
    // Compared as a list, so the order of the parameters counts as well as their values. An empty
    // list means that the request has no query items at all.
    QList<std::pair<QString, QString>> query;
};

class ExportFilters : public BoardExport, public testing::WithParamInterface<FilterCase>
{
};

// The board is given 1 to 2 December while the dialog's picker answers 3 to 9 November, so a date
// in the request shows which of the two it came from.
TEST_P(ExportFilters, TheDialogsChoicesAloneAreExportedAndTheBoardStaysAsItWas)
{
    const FilterCase &c = GetParam();
    server.reply("GET", "/api/orders/export", ScriptedReply{200, kCsv, {{"Content-Type", "text/csv"}}});
    // Answers in place of the real picker, with no window to operate. A QDateTime made from a
    // valid date and an empty QTime starts at midnight, so both ends arrive as 00:00:00.
    OrderDateRangePicker::setPicker([](QWidget *,
                                       std::optional<DateRange>) -> QCoro::Task<std::optional<DateRange>> {
        co_return DateRange{QDateTime(QDate(2026, 11, 3), QTime()), QDateTime(QDate(2026, 11, 9), QTime())};
    });
    board->setDateRange(QDate(2026, 12, 1), QDate(2026, 12, 2));
    switch (c.board) {
    case BoardKind::kitchen:
        board->toggleKitchenMode();
        break;
    case BoardKind::pending:
        board->setSelectedStatus(OrderStatus::pending);
        break;
    case BoardKind::searched:
        board->setSearchQuery(QStringLiteral("asha"));
        break;
    case BoardKind::plain:
        break;
    }
    // Read after the board is narrowed and before the toolbar exists, so that the comparison at
    // the end covers all that the dialog and the export do.
    const QString label = board->filterLabel();
    const QString start = board->startDateFilter();
    OrderSearchBar toolbar(board, /*wide=*/true);

    toolbar.downloadButton()->click();
    QWidget *dialog = topDialog();
    ASSERT_TRUE(qobject_cast<OrderDownloadDialog *>(dialog));
    auto *status = child<QComboBox>(dialog, "orderDownloadStatus");
    // The entry is found by its text rather than by a fixed index, so the test does not depend on
    // the order of the statuses.
    status->setCurrentIndex(status->findText(QString::fromLatin1(c.dialogStatus)));
    ASSERT_EQ(status->currentText(), QString::fromLatin1(c.dialogStatus));
    EXPECT_EQ(child<QLabel>(dialog, "orderDownloadRangeText")->text(), "Select date")
        << "the dialog's range starts empty";
    if (c.dialogRange) {
        QTest::mouseClick(child<QWidget>(dialog, "orderDownloadRange"), Qt::LeftButton);
        // The picker is a coroutine, so its answer may reach the label after the click has
        // returned. Confirming before that could export without the range.
        ASSERT_TRUE(waitUntil(
            [&] { return child<QLabel>(dialog, "orderDownloadRangeText")->text() != "Select date"; }));
    }
    child<QPushButton>(dialog, "orderDownloadConfirm")->click();

    // Waits for both the request and the closing of the last dialog, so the export has ended
    // before its effects on the board are compared.
    ASSERT_TRUE(waitUntil([&] { return exports().size() == 1 && topDialog() == nullptr; }));
    QList<std::pair<QString, QString>> sent;
    // Full decoding turns the times back into plain text, so the colons match however the URL
    // encoded them.
    for (const auto &[key, value] : exports()[0].query.queryItems(QUrl::FullyDecoded))
        sent.push_back({key, value});
    EXPECT_EQ(sent, c.query);
    EXPECT_EQ(board->filterLabel(), label);
    EXPECT_EQ(board->startDateFilter(), start);
}

const std::pair<QString, QString> kDialogStart{QStringLiteral("startDate"),
                                               QStringLiteral("2026-11-03T00:00:00")};
// The picker gave 9 November at 00:00:00; the export moves the end to 23:59:59 so that orders of
// that last day are included.
const std::pair<QString, QString> kDialogEnd{QStringLiteral("endDate"),
                                             QStringLiteral("2026-11-09T23:59:59")};

// The cases pair a narrowed board with a different choice in the dialog. With "All" over kitchen
// mode, for example, the query must be empty: neither the board's status nor its dates may slip
// in.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportFilters,
    testing::Values(FilterCase{"AllWithoutARangeOverTheBoardsDates", BoardKind::plain, "All", false, {}},
                    FilterCase{"AllOverKitchenMode", BoardKind::kitchen, "All", false, {}},
                    FilterCase{"TheDialogsStatus",
                               BoardKind::plain,
                               "Ready",
                               false,
                               {{QStringLiteral("status"), QStringLiteral("ready")}}},
                    FilterCase{"TheDialogsStatusOverTheBoardsStatus",
                               BoardKind::pending,
                               "Ready",
                               false,
                               {{QStringLiteral("status"), QStringLiteral("ready")}}},
                    FilterCase{"AllOverTheBoardsStatus", BoardKind::pending, "All", false, {}},
                    FilterCase{"TheDialogsRangeOverTheBoardsSearch",
                               BoardKind::searched,
                               "All",
                               true,
                               {kDialogStart, kDialogEnd}}),
    [](const testing::TestParamInfo<FilterCase> &info) { return std::string(info.param.name); });

// ---- the download --------------------------------------------------------------------------------------

TEST_F(BoardExport, SavesTheCsvInDownloadsAndNamesItInTheSnackbar)
{
    server.reply("GET", "/api/orders/export", ScriptedReply{200, kCsv, {{"Content-Type", "text/csv"}}});

    // The filters are given in the order status, search, start, end. The end is left empty and
    // must be missing from the query, not sent as an empty value.
    const std::optional<QString> saved = await(board->exportOrdersToExcel(
        {QStringLiteral("active"), QStringLiteral("asha"), QStringLiteral("2026-12-15T00:00:00"), {}}));

    ASSERT_EQ(exports().size(), 1);
    // exports() returns a new list on each call, so the query is copied out rather than held by
    // reference.
    const QUrlQuery query = exports()[0].query;
    EXPECT_EQ(query.queryItemValue("status"), "active");
    EXPECT_EQ(query.queryItemValue("search"), "asha");
    EXPECT_EQ(query.queryItemValue("startDate", QUrl::FullyDecoded), "2026-12-15T00:00:00");
    EXPECT_FALSE(query.hasQueryItem("endDate"));
    EXPECT_EQ(exports()[0].header("authorization"), "Bearer tok");

    const QString expectedPath =
        FileDownloadHelper::downloadFolder() + QStringLiteral("/Orders_20261215_103005.csv");
    // Comparing the optional itself makes an export that saved nothing fail here, without reading
    // an empty value.
    EXPECT_EQ(saved, expectedPath);
    QFile file(expectedPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kCsv);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Orders exported: ") + expectedPath});
}

TEST_F(BoardExport, ADownloadsFolderNamedSharedIsNamedInTheSnackbarToo)
{
    // The desktop's Downloads folder, as the user's folder settings name it.
    const QString home = qEnvironmentVariable("HOME");
    // On Linux, Qt looks up the Downloads folder in this file under XDG_CONFIG_HOME and expands
    // $HOME in it. The variable must be set, or the path would point at the root of the file
    // system.
    QFile dirs(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOWNLOAD_DIR=\"$HOME/Shared Files\"\n");
    // Closing writes out the buffered line, so the lookup below can read it.
    dirs.close();
    // The other tests of this program save in the usual Downloads folder.
    const auto restore = qScopeGuard([&] { dirs.remove(); });
    ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/Shared Files")));
    // Checked before exporting: if the setting were not picked up, the file would land in the
    // folder the other tests use.
    ASSERT_EQ(FileDownloadHelper::downloadFolder(), home + QStringLiteral("/Shared Files"));
    server.reply("GET", "/api/orders/export", ScriptedReply{200, kCsv, {{"Content-Type", "text/csv"}}});

    const std::optional<QString> saved = await(board->exportOrdersToExcel({}));

    ASSERT_TRUE(saved);
    EXPECT_TRUE(QFile::exists(*saved));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Orders exported: ") + *saved});
}

TEST_F(BoardExport, AFailedDownloadSavesNothingAndSaysWhy)
{
    server.reply("GET", "/api/orders/export", jsonReply(500, R"({"message":"boom"})"));

    // An empty optional stands for an export that saved no file.
    EXPECT_FALSE(await(board->exportOrdersToExcel({})));

    EXPECT_TRUE(savedFiles().isEmpty()) << savedFiles().join(',').toStdString();
    ASSERT_EQ(messages.size(), 1);
    // Just the fixed beginning is checked, since the rest depends on how the error is worded.
    EXPECT_TRUE(messages[0].startsWith("Failed to export orders: ")) << messages[0].toStdString();
}

TEST_F(BoardExport, ACancelledDownloadLeavesNoFileAndNoMessage)
{
    // With no answer coming, the download is still open when it is cancelled, however slow the
    // machine is.
    server.reply("GET", "/api/orders/export", ScriptedReply{.neverAnswer = true});
    auto transfer = std::make_shared<HttpTransfer>();

    // The task is kept and not awaited yet, so that the test can cancel while it runs. Waiting for
    // the request first makes this a cancel in mid-transfer, not one before the start.
    auto running = board->exportOrdersToExcel({}, transfer);
    ASSERT_TRUE(waitUntil([&] { return !exports().isEmpty(); }));
    transfer->cancel();

    // The task can be moved but not copied. It has to end normally with an empty result, and
    // unlike the failed download it leaves no message.
    EXPECT_FALSE(await(std::move(running)));
    EXPECT_TRUE(savedFiles().isEmpty());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// ---- the toolbar ---------------------------------------------------------------------------------------

TEST_F(BoardExport, TheDownloadDialogExportsTheChosenStatusAndRangeWithProgress)
{
    // The 300 ms delay keeps the progress dialog open long enough to be seen; an immediate answer
    // could open and close it between two looks.
    server.reply("GET", "/api/orders/export", ScriptedReply{200, kCsv, {{"Content-Type", "text/csv"}}, 300});
    // Clears the dates without loading, so that the last check can tell whether the dialog's range
    // leaked into the board.
    board->clearAllFilters(false);
    OrderDateRangePicker::setPicker([](QWidget *,
                                       std::optional<DateRange>) -> QCoro::Task<std::optional<DateRange>> {
        co_return DateRange{QDateTime(QDate(2026, 11, 3), QTime()), QDateTime(QDate(2026, 11, 9), QTime())};
    });
    OrderSearchBar toolbar(board, /*wide=*/true);
    // The toolbar's button and the dialog's own both show the download icon.
    const auto sameImage = [](const QIcon &icon, const QColor &colour) {
        // QIcon has no comparison of its own, so both are drawn at 24 pixels and compared as
        // images, which checks the colour too.
        return icon.pixmap(24).toImage() == AppIcons::pixmap(AppIcon::download, colour, 24).toImage();
    };
    EXPECT_TRUE(sameImage(toolbar.downloadButton()->icon(), AppTheme::greyText));

    toolbar.downloadButton()->click();
    QWidget *dialog = topDialog();
    ASSERT_TRUE(qobject_cast<OrderDownloadDialog *>(dialog));
    EXPECT_TRUE(sameImage(child<QPushButton>(dialog, "orderDownloadConfirm")->icon(), AppTheme::white));
    auto *status = child<QComboBox>(dialog, "orderDownloadStatus");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->currentText(), "All");
    status->setCurrentIndex(status->findText(QStringLiteral("Ready")));
    QTest::mouseClick(child<QWidget>(dialog, "orderDownloadRange"), Qt::LeftButton);
    ASSERT_TRUE(
        waitUntil([&] { return child<QLabel>(dialog, "orderDownloadRangeText")->text() != "Select date"; }));
    EXPECT_EQ(child<QLabel>(dialog, "orderDownloadRangeText")->text(), "03 Nov 2026 - 09 Nov 2026");
    child<QPushButton>(dialog, "orderDownloadConfirm")->click();

    // The progress dialog takes the place of the download dialog; once it is gone as well, the
    // file has been saved and can be checked.
    ASSERT_TRUE(waitUntil([] { return topDialog() && topDialog()->objectName() == "orderExportProgress"; }));
    ASSERT_TRUE(waitUntil([] { return topDialog() == nullptr; }));
    ASSERT_EQ(exports().size(), 1);
    const QUrlQuery query = exports()[0].query;
    EXPECT_EQ(query.queryItemValue("status"), "ready");
    EXPECT_EQ(query.queryItemValue("startDate", QUrl::FullyDecoded), "2026-11-03T00:00:00");
    EXPECT_EQ(query.queryItemValue("endDate", QUrl::FullyDecoded), "2026-11-09T23:59:59");
    EXPECT_EQ(savedFiles(), QStringList{QStringLiteral("Orders_20261215_103005.csv")});
    EXPECT_TRUE(board->startDateFilter().isEmpty()) << "the board's own dates changed";
}

// The dialog left open while the window is narrowed and widened again follows it: its card fits the window
// and its buttons stand side by side when wide, stacked when narrow, all of them inside the window.
TEST_F(BoardExport, TheDownloadDialogFollowsTheWindowWhileOpen)
{
    QWidget *window = Navigator::instance().root();
    OrderSearchBar toolbar(board, /*wide=*/true);
    toolbar.downloadButton()->click();
    QWidget *dialog = topDialog();
    ASSERT_TRUE(qobject_cast<OrderDownloadDialog *>(dialog));
    // The widths go from narrow to wide and back to narrower, so the layout has to switch in both
    // directions in the same open dialog.
    for (const int width : {600, 1280, 400}) {
        SCOPED_TRACE(width);
        window->resize(width, 700);
        // Handling the resize can post further layout events; the second round lets those run
        // before positions are read.
        QApplication::processEvents();
        QApplication::processEvents();
        // Mapped into the window's coordinates, as the dialog's own position is relative to its
        // parent.
        const QRect shown(dialog->mapTo(window, QPoint(0, 0)), dialog->size());
        EXPECT_TRUE(window->rect().contains(shown)) << shown.x() << "," << shown.width();
        auto *cancel = child<QPushButton>(dialog, "orderDownloadCancel");
        auto *confirm = child<QPushButton>(dialog, "orderDownloadConfirm");
        for (QWidget *button : {static_cast<QWidget *>(cancel), static_cast<QWidget *>(confirm)}) {
            EXPECT_TRUE(window->rect().contains(QRect(button->mapTo(window, QPoint(0, 0)), button->size())));
        }
        const QRect c = cancel->geometry();
        const QRect d = confirm->geometry();
        // True when the vertical spans overlap. Two buttons at 10 to 49 overlap, as 10 < 49 both
        // ways; with one at 60 to 99 under one at 10 to 49, 60 < 49 fails and they count as
        // stacked.
        const bool sideBySide = c.top() < d.bottom() && d.top() < c.bottom();
        EXPECT_EQ(sideBySide, width >= 1024);
        if (width >= 1024) {
            EXPECT_LT(cancel->geometry().left(), confirm->geometry().left()) << "Cancel, then Download";
            // Side by side they are one height, top and bottom level.
            EXPECT_EQ(c.top(), d.top());
            EXPECT_EQ(c.height(), d.height());
        }
    }
}

TEST_F(BoardExport, CancelInTheProgressDialogStopsTheDownload)
{
    server.reply("GET", "/api/orders/export", ScriptedReply{.neverAnswer = true});
    OrderSearchBar toolbar(board, /*wide=*/true);

    toolbar.downloadButton()->click();
    child<QPushButton>(topDialog(), "orderDownloadConfirm")->click();
    // Waits for the request as well as a dialog, because the download dialog alone would already
    // satisfy the second condition.
    ASSERT_TRUE(waitUntil([&] { return !exports().isEmpty() && topDialog(); }));
    ASSERT_EQ(topDialog()->objectName(), "orderExportProgress");
    child<QPushButton>(topDialog(), "orderExportCancel")->click();

    // Checked with no wait in between: the click itself must close the dialog.
    EXPECT_EQ(topDialog(), nullptr);
    // Gives a late file or message time to turn up before the test concludes that there is none.
    QTest::qWait(100);
    EXPECT_TRUE(savedFiles().isEmpty());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

TEST_F(BoardExport, TheDateRangeButtonPicksARangeAndClearsIt)
{
    // A fresh board has a date filter for today; left in place, it would satisfy the wait below
    // before the picker had answered.
    board->clearAllFilters(false);
    OrderDateRangePicker::setPicker([](QWidget *,
                                       std::optional<DateRange>) -> QCoro::Task<std::optional<DateRange>> {
        co_return DateRange{QDateTime(QDate(2026, 12, 5), QTime()), QDateTime(QDate(2026, 12, 7), QTime())};
    });
    OrderSearchBar toolbar(board, /*wide=*/true);
    QToolButton *button = toolbar.dateRangeButton();
    EXPECT_EQ(button->toolTip(), "Select Date Range");

    button->click();
    ASSERT_TRUE(waitUntil([&] { return !board->startDateFilter().isEmpty(); }));
    EXPECT_EQ(board->startDateFilter(), "2026-12-05T00:00:00");
    EXPECT_EQ(board->endDateFilter(), "2026-12-07T23:59:59");
    EXPECT_EQ(button->toolTip(), "05/12 - 07/12 (Click to clear)");

    // With a range set, the same button clears it instead of opening the picker. This happens
    // within the click, so no wait is needed.
    button->click();
    EXPECT_TRUE(board->startDateFilter().isEmpty());
    EXPECT_TRUE(board->endDateFilter().isEmpty());
    EXPECT_EQ(button->toolTip(), "Select Date Range");
    // Text that cannot be read as a date comes back unchanged.
    EXPECT_EQ(OrderSearchBar::formatDisplayDate(QStringLiteral("not a date")), "not a date");
}

} // namespace
