// The look the UI kit and the page frame take from the application style sheet: a caller's background
// colour, a guest card's accent, a white field that stays white, a button busy with its check, and the
// sync sheet that grows with the rows a sync brings.

#include "gui/frame/app_scaffold.h"
#include "gui/frame/global_maintenance_dialog.h"
#include "gui/frame/sync_details_sheet.h"
#include "gui/frame/sync_icon_widget.h"
#include "gui/kit/compact_text_field.h"
#include "gui/kit/user_common_dialog.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/style_backdrop.h"
#include "support/storage_test_support.h"
#include "support/switchable_sync.h"
#include "support/wait_until.h"
#include "support/widget_test_support.h"
#include "sync/sync_modules.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace WidgetTest;

namespace
{

QColor kitPixel(QWidget &w, QPoint at)
{
    return w.grab().toImage().pixelColor(at);
}

// The visible rows of the sync sheet, top to bottom.
QList<QWidget *> shownSyncRows(QWidget *sheet)
{
    QList<QWidget *> rows;
    for (auto *w : sheet->findChildren<QWidget *>(QRegularExpression("^sync(Module_|Waiting|Failed)")))
        if (w->isVisibleTo(sheet))
            rows << w;
    std::sort(rows.begin(), rows.end(), [sheet](QWidget *a, QWidget *b) {
        return a->mapTo(sheet, QPoint()).y() < b->mapTo(sheet, QPoint()).y();
    });
    return rows;
}

// The counts the rows show, top to bottom ("—" for a part not counted yet).
QStringList shownSyncCounts(QWidget *sheet)
{
    QStringList counts;
    for (QWidget *row : shownSyncRows(sheet)) {
        auto *count = row->findChild<QLabel *>(QStringLiteral("count"));
        counts << (count ? count->text() : QString());
    }
    return counts;
}

} // namespace

TEST(KitFrameStyle, APageTakesTheBackgroundItsCallerNames)
{
    const QColor unnamed = QColor::fromRgb(0x12, 0x34, 0x56);
    using Style::Backdrop;
    const QList<std::pair<QColor, Backdrop>> cases{{AppTheme::white, Backdrop::surface},
                                                   {AppTheme::pageBackground, Backdrop::surface},
                                                   {AppTheme::cardBackground, Backdrop::card},
                                                   {AppTheme::dashboardBackground, Backdrop::dashboard},
                                                   {AppTheme::appBarBackground, Backdrop::appBar},
                                                   {AppTheme::customerCard, Backdrop::customerCard},
                                                   {unnamed, Backdrop::none}};
    windowOfWidth(600);
    for (const auto &[colour, backdrop] : cases) {
        SCOPED_TRACE(colour.name().toStdString());
        EXPECT_EQ(StyleRole::backdropOf(colour), backdrop);
        AppScaffold page(new QWidget, {.backgroundColour = colour, .isShowAppBar = false});
        page.resize(300, 200);
        EXPECT_EQ(kitPixel(page, {150, 100}), colour);
    }
}

// The accent is drawn in the tone of its colour: the alert red, the warning orange, the live green.
TEST(KitFrameStyle, AGuestCardIsOutlinedInItsAccent)
{
    const StyleTokens tokens = StyleTokens::standard();
    const QList<std::pair<QColor, QColor>> cases{{QColor(), tokens.primary},
                                                 {AppTheme::alertRed, AppTheme::alertRed},
                                                 {AppTheme::orange, tokens.warning},
                                                 {AppTheme::liveGreen, AppTheme::liveGreen}};
    for (const auto &[accent, outline] : cases) {
        SCOPED_TRACE(outline.name().toStdString());
        windowOfWidth(600)->show();
        UserCommonDialog::Options options;
        options.borderColour = accent;
        auto *dialog = new UserCommonDialog(
            "Order placed", "It went to the kitchen.", "OK", [] {}, options);
        Navigator::instance().openDialog(dialog);
        QApplication::processEvents();
        auto *card = named<QWidget>(dialog, "userCommonCard");
        const QImage image = card->grab().toImage();
        EXPECT_EQ(image.pixelColor(image.width() / 2, 0), outline);
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2 - 60), AppTheme::customerCard);
        Navigator::instance().reset();
    }
}

// A field asked to be white stays white while focused; the standard one takes the focused fill.
TEST(KitFrameStyle, AWhiteFieldStaysWhiteWhileFocused)
{
    auto *page = new QWidget;
    auto *standard = new CompactTextField({.hintText = "Search"}, page);
    auto *white = new CompactTextField({.hintText = "Customer", .fillColor = AppTheme::white}, page);
    standard->setGeometry(0, 0, 300, 44);
    white->setGeometry(0, 60, 300, 44);
    showIn(page, 600);
    page->activateWindow();
    const auto fillOf = [](CompactTextField *field) { return kitPixel(*field, {field->width() - 6, 22}); };
    const auto focus = [](CompactTextField *field) {
        auto *edit = field->findChild<QLineEdit *>();
        QTest::mouseClick(edit, Qt::LeftButton);
        return waitUntil([edit] { return edit->hasFocus(); });
    };
    ASSERT_TRUE(focus(white));
    EXPECT_EQ(fillOf(white), AppTheme::white);
    EXPECT_EQ(fillOf(standard), AppTheme::fieldFill);
    ASSERT_TRUE(focus(standard));
    EXPECT_EQ(fillOf(standard), AppTheme::fieldFocusFill);
    EXPECT_EQ(fillOf(white), AppTheme::white);
}

// While "Check System Status" runs, the button keeps the brand colour (a shade lighter) under its white ring
// rather than turning to the grey of a disabled button.
TEST(KitFrameStyle, TheMaintenanceCheckKeepsItsButtonInTheBrandColour)
{
    windowOfWidth(600)->show();
    auto *lock = new GlobalMaintenanceDialog(QString(), {});
    Navigator::instance().openDialog(lock);
    QApplication::processEvents();
    auto *button = named<QPushButton>(lock, "checkSystemStatusButton");
    const auto fill = [button] { return kitPixel(*button, {12, button->height() / 2}); };
    EXPECT_EQ(fill(), AppTheme::primary);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(lock->isChecking());
    EXPECT_FALSE(button->isEnabled());
    const QColor busy = fill();
    EXPECT_NE(busy, AppTheme::disabledGrey);
    EXPECT_GT(busy.blue(), busy.red() + 40) << busy.name().toStdString();
    ASSERT_TRUE(waitUntil([lock] { return !lock->isChecking(); }, 10000));
    EXPECT_EQ(fill(), AppTheme::primary);
}

// Every counted part is listed from the first opening, with no count until a sync brings one. "Sync now"
// brings the counts into the open sheet: every row keeps its full height, one under the other; on a short
// window the rows scroll rather than collapse.
TEST(SyncDetailsSheet, RowsASyncBringsKeepTheirHeight)
{
    registerMemoryKeyring();
    ASSERT_NO_THROW(await(StorageService::init()));
    ASSERT_NO_THROW(await(StorageService().setAccessToken(QStringLiteral("tok"))));
    SwitchableSync s = SwitchableSync::put();
    SyncController *sync = s.sync;
    std::vector<SyncModule> modules;
    for (const auto &[name, count] :
         QList<std::pair<QString, int>>{{"menu", 9}, {"orders", 12}, {"tables", 10}, {"categories", 3}})
        modules.push_back({name, [sync, name, count]() -> QCoro::Task<void> {
                               sync->setModuleCount(name, count);
                               co_return;
                           }});
    sync->setModules(std::move(modules));

    for (const int height : {800, 240}) {
        SCOPED_TRACE(height);
        sync->bindableModuleCounts().setValue({});
        QWidget *root = windowOfWidth(600, height);
        auto *icon = new SyncIconWidget(root);
        root->show();
        icon->show();
        QTest::mouseClick(icon, Qt::LeftButton);
        auto *sheet = root->findChild<SyncDetailsSheet *>();
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(waitUntil([sheet] { return visibleChild<QPushButton>(sheet, "syncNowButton"); }));
        const QString none = QStringLiteral("\u2014");
        EXPECT_EQ(shownSyncCounts(sheet), (QStringList{none, none, none, none}));
        QTest::mouseClick(visibleChild<QPushButton>(sheet, "syncNowButton"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([sync, sheet] {
            return sync->status() != SyncStatus::syncing &&
                   shownSyncCounts(sheet) == QStringList{"9", "12", "10", "3"};
        }));
        QApplication::processEvents();
        const QList<QWidget *> rows = shownSyncRows(sheet);
        int bottom = -1;
        for (QWidget *row : rows) {
            SCOPED_TRACE(row->objectName().toStdString());
            EXPECT_GE(row->height(), row->sizeHint().height());
            const int top = row->mapTo(sheet, QPoint()).y();
            EXPECT_GE(top, bottom);
            bottom = top + row->height();
        }
        EXPECT_LE(sheet->geometry().bottom(), root->height() - 1);
        // Where the window has the room, the sheet shows every row without scrolling.
        if (height == 800) {
            EXPECT_EQ(named<QScrollArea>(sheet, "syncRowsScroll")->verticalScrollBar()->maximum(), 0);
        }
        // On a window too short for them the rows scroll; "Sync now" stays whole below them.
        auto *button = visibleChild<QPushButton>(sheet, "syncNowButton");
        ASSERT_NE(button, nullptr);
        EXPECT_GE(button->height(), button->minimumHeight());
        EXPECT_LE(button->mapTo(sheet, QPoint(0, button->height())).y(), sheet->height());
        Navigator::instance().reset();
        delete icon;
    }
}
