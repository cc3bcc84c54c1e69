// Dialogs opened over windows of the common sizes and over one too short for them: each lies inside the
// window, its buttons visible and usable, and a body that no longer fits scrolls instead of being cut.

#include "features/admin/categories/view/add_category_dialog.h"
#include "features/admin/invoice/controller/admin_invoice_controller.h"
#include "features/admin/invoice/view/menu_search_dialog.h"
#include "features/admin/loyalty/view/loyalty_menu_search_dialog.h"
#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/view/custom_pos_item_dialog.h"
#include "features/admin/tables/widgets/table_qr_dialog.h"
#include "features/app_update/app_update_dialog.h"
#include "gui/frame/printer_settings_modal.h"
#include "platform/guarded_zone.h"
#include "session/session_state.h"
#include "support/widget_test_support.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QScrollBar>

using namespace WidgetTest;

namespace
{

// `open` runs with the window already sized and shown. An empty list of buttons leaves just the
// checks on the dialog's frame and rows.
struct FitCase {
    const char *name;
    std::function<void()> open;
    QStringList buttons; // each visible, enabled and whole inside the window
    // The part that scrolls when the window is short, or none (the first scroll area when it has no name).
    std::optional<QString> body;
};

// The ids and names count up from 0, so the entries stay distinct. Callers ask for more dishes
// than a short window can show at once.
QList<MenuItem> menuOfDishes(int count)
{
    QList<MenuItem> items;
    for (int i = 0; i < count; ++i) {
        MenuItem item;
        item.id = QStringLiteral("m%1").arg(i);
        item.name = QStringLiteral("Dish %1").arg(i);
        items << item;
    }
    return items;
}

// The widget's rectangle in the root's coordinates, whatever its depth. geometry() would be
// relative to the direct parent and could not be compared with root->rect(). The root must be an
// ancestor of the widget, as mapTo() requires.
QRect frameIn(const QWidget *root, const QWidget *w)
{
    return {w->mapTo(root, QPoint()), w->size()};
}

const std::vector<FitCase> &fitCases()
{
    static const std::vector<FitCase> cases{
        {"MenuSearch",
         [] { MenuSearchDialog::open(Get::find<AdminInvoiceController>()->form()); },
         {"closeMenuSearch", "addCustomItem"},
         std::nullopt},
        {"TableQr",
         [] {
             TableQrDialog::open(TableModel::fromJson(Json::parse(R"({"_id":"a","tableNumber":"T1"})")),
                                 TableQrPoster::Variant::desktop);
         },
         {"qrClose", "qrColours", "qrDownload"},
         QString()},
        {"UpdateWithLongNotes",
         [] {
             // Fifteen lines of notes, 14 repeated and a last one, to give the scroll area
             // something to scroll once the window is short.
             Navigator::instance().openDialog(new AppUpdateDialog(
                 "2.0.0", "1.0.0",
                 QStringLiteral("Faster bills\n").repeated(14) + QStringLiteral("The end")));
         },
         {"updateNowButton"},
         QStringLiteral("updateNotesScroll")},
        {"LoyaltyMenuSearch",
         [] {
             Navigator::instance().openDialog(new LoyaltyMenuSearchDialog(menuOfDishes(40), std::nullopt));
         },
         {},
         QStringLiteral("menuSearchList")},
        {"PrinterSettings",
         [] { Navigator::instance().openDialog(new PrinterSettingsModal); },
         {"printerSettingsClose"},
         QString()},
        {"CustomPosItem",
         [] {
             auto *bill = new CounterBill; // lives as long as the dialog
             bill->setParent(showCustomPOSItemDialog(*bill));
         },
         {"customItemCancel", "customItemAdd"},
         std::nullopt},
        {"AddCategory",
         [] { GuardedZone::spawn([]() -> QCoro::Task<void> { co_await showAddCategoryDialog(); }()); },
         {"addCategorySave", "addCategoryCancel", "addCategoryClose"},
         std::nullopt},
    };
    return cases;
}

class DialogFitTest : public testing::TestWithParam<FitCase>
{
protected:
    void SetUp() override
    {
        SessionState::instance().setCurrentRestaurant(
            CommonRestaurant::fromJson(Json::parse(R"({"name":"spice hub"})")));
        Get::put(new AdminInvoiceController);
    }

    // The open dialog over a window of `size`, after it settled.
    QWidget *openOver(QSize size)
    {
        QWidget *root = windowOfWidth(size.width(), size.height());
        root->show();
        GetParam().open();
        QApplication::processEvents();
        // The navigator keeps the dialog; the pointer is good until reset() or until the dialog
        // closes.
        return Navigator::instance().topDialog()->content();
    }

    // Run on a freshly opened dialog and again after the window shrank under an open one, so it
    // reads the current sizes and keeps nothing between calls.
    void expectFitted(const QWidget *dialog)
    {
        const QWidget *root = Navigator::instance().root();
        EXPECT_TRUE(root->rect().contains(frameIn(root, dialog))) << "the dialog reaches past the window";
        // A layout whose height depends on its width is left out, because its total minimum size
        // does not tell the height needed at the actual width.
        if (QLayout *layout = dialog->layout(); layout && !layout->hasHeightForWidth()) {
            EXPECT_LE(layout->totalMinimumSize().height(), dialog->height()) << "its rows are squeezed";
        }
        for (const QString &name : GetParam().buttons) {
            auto *button = named<QAbstractButton>(dialog, name);
            // Avoids using a null button while the remaining names still get checked.
            if (!button)
                continue;
            // Asks whether the button would show along with the root, so a hidden parent anywhere
            // in between counts as hidden.
            EXPECT_TRUE(button->isVisibleTo(root)) << name.toStdString();
            EXPECT_TRUE(button->isEnabled()) << name.toStdString();
            EXPECT_TRUE(root->rect().contains(frameIn(root, button))) << name.toStdString() << " is cut";
        }
    }
};

} // namespace

TEST_P(DialogFitTest, LiesInsideTheWindowWithItsButtonsInView)
{
    for (const QSize window : {QSize(1280, 800), QSize(600, 800), QSize(1280, 600)}) {
        // Packs both sides into one number for the failure message: 1280 x 800 reads 12800800 and
        // 600 x 800 reads 6000800.
        SCOPED_TRACE(window.width() * 10000 + window.height());
        expectFitted(openOver(window));
        // Closes the dialog before the next size, so that topDialog() then returns the newly
        // opened one.
        Navigator::instance().reset();
    }
}

TEST_P(DialogFitTest, ScrollsItsBodyInAShortWindowAndTakesItsSizeBackWhenTheWindowGrows)
{
    QWidget *dialog = openOver({1280, 800});
    const QSize roomy = dialog->size();
    // Resizes the same window with the dialog still open: this test is about adapting, while the
    // one above opens the dialog at its final size.
    windowOfWidth(1280, 500);
    QApplication::processEvents();
    expectFitted(dialog);
    if (const std::optional<QString> body = GetParam().body) {
        auto *scroll = body->isEmpty() ? dialog->findChild<QAbstractScrollArea *>()
                                       : named<QAbstractScrollArea>(dialog, *body);
        ASSERT_NE(scroll, nullptr);
        // A maximum above zero means the content is taller than the viewport, so the hidden part
        // can be reached by scrolling.
        EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0) << "the body is cut instead of scrolling";
    }
    windowOfWidth(1280, 800);
    QApplication::processEvents();
    // The exact earlier size is expected, so a height limit set for the short window must not
    // remain after it grows.
    EXPECT_EQ(dialog->size(), roomy);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogFitTest, testing::ValuesIn(fitCases()),
                         [](const auto &info) { return std::string(info.param.name); });
