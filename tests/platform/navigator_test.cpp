/*
 * Drives the navigator through a real window: pages opened and left by route name, dialogs and
 * sheets above them, and the snackbar. Opening a route involves its access check, its binding,
 * which registers services, and its builder, which makes the page; the tests check the stack and
 * the service registry after each way this can go. Further tests switch the language with pages
 * and dialogs open, and resize the window. Navigator, Translator and the registry are shared by
 * all tests, so several tests put back what they changed.
 */
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/page_view_state.h"
#include "platform/route_access.h"
#include "platform/translator.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <qcorotask.h>
#include <stdexcept>

namespace
{

// Carries no data; whether it is registered shows if a route's binding has run and if its services
// have been taken away again.
struct PageController {
};

// A page with a choice of the user's that it hands to the page built after it.
class ChoicePage : public QLabel, public PageViewState
{
public:
    // The text is translated once, in the constructor, so a new language shows only on a newly
    // built page. The choice travels separately, through viewState and restoreViewState.
    ChoicePage() : QLabel(trKey(QStringLiteral("hello"))) {}
    QVariant viewState() const override { return choice; }
    void restoreViewState(const QVariant &state) override { choice = state.toString(); }
    QString choice;
};

class NavigatorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        root = new QWidget;
        root->resize(1280, 720);
        nav().setRoot(root);
        // Each page shows its own route name, so a test can tell from the label which page is
        // current. The lambda copies only the pointer, which is enough because the names are
        // string literals.
        for (const char *name : {"/a", "/b", "/c"})
            nav().addRoute(
                {QString::fromLatin1(name), [name] { return new QLabel(QString::fromLatin1(name)); }, {}});
        nav().addRoute({QStringLiteral("/bound"), [] { return new QLabel(QStringLiteral("bound")); },
                        [] { Get::put(new PageController); }});
        root->show();
    }
    void TearDown() override { delete root; }
    static Navigator &nav() { return Navigator::instance(); }
    QWidget *root = nullptr;
};

TEST_F(NavigatorTest, StackOperations)
{
    nav().to("/a");
    nav().to("/b");
    EXPECT_EQ(nav().routeStack(), (QStringList{"/a", "/b"}));
    // off replaces just the top page, so /a, /b becomes /a, /c, while offAll further down leaves
    // the new page alone on the stack.
    nav().off("/c");
    EXPECT_EQ(nav().routeStack(), (QStringList{"/a", "/c"}));
    EXPECT_TRUE(nav().back());
    EXPECT_EQ(nav().currentRoute(), "/a");
    EXPECT_FALSE(nav().back()) << "the last page stays";
    nav().to("/b");
    nav().offAll("/c");
    EXPECT_EQ(nav().routeStack(), (QStringList{"/c"}));
    EXPECT_EQ(static_cast<QLabel *>(nav().currentPage())->text(), "/c");
}

TEST_F(NavigatorTest, BindingServicesLeaveWithTheirRoute)
{
    nav().to("/a");
    nav().to("/bound");
    EXPECT_TRUE(Get::isRegistered<PageController>());
    nav().back();
    EXPECT_FALSE(Get::isRegistered<PageController>());
}

TEST_F(NavigatorTest, APageThatCannotBeBuiltLeavesTheStackAsItWas)
{
    nav().addRoute({QStringLiteral("/broken"), []() -> QWidget * { throw std::runtime_error("no page"); },
                    [] { Get::put(new PageController); }});
    nav().to("/a");
    nav().to("/b");
    // All three ways of opening are tried, because off and offAll also give up existing pages:
    // when the builder throws, those pages must still be there and the caller must get the
    // exception.
    for (const auto &open : std::initializer_list<std::function<void()>>{
             [] { nav().to("/broken"); }, [] { nav().off("/broken"); }, [] { nav().offAll("/broken"); }}) {
        EXPECT_THROW(open(), std::runtime_error);
        EXPECT_EQ(nav().routeStack(), (QStringList{"/a", "/b"}));
        EXPECT_FALSE(Get::isRegistered<PageController>()) << "the failed page's binding is undone";
    }
    // Later pages still get their own scope.
    nav().to("/bound");
    nav().back();
    EXPECT_FALSE(Get::isRegistered<PageController>());
    EXPECT_EQ(static_cast<QLabel *>(nav().currentPage())->text(), "/b");
}

TEST_F(NavigatorTest, ARefusedPageIsNotOpenedAndTheUserIsToldWhy)
{
    bool allowed = false;
    int built = 0;
    nav().addRoute({QStringLiteral("/guarded"),
                    [&built] {
                        ++built;
                        return new QLabel(QStringLiteral("guarded"));
                    },
                    [] { Get::put(new PageController); }});
    // The check reads the flag by reference each time it is asked, so setting it to true later
    // opens the same route without registering it again.
    RouteAccess::restrict(QStringLiteral("/guarded"), [&allowed] { return allowed; });
    nav().to("/a");
    nav().to("/b");
    EXPECT_FALSE(RouteAccess::mayOpen("/guarded"));
    EXPECT_TRUE(RouteAccess::mayOpen("/a")) << "a route without a check opens for everyone";
    for (const auto &open : std::initializer_list<std::function<QWidget *()>>{
             [] { return nav().to("/guarded"); }, [] { return nav().off("/guarded"); },
             [] { return nav().offAll("/guarded"); }}) {
        // Without this, the refusal text left from the previous round would satisfy the check
        // below even if this round showed nothing.
        nav().closeSnackbar();
        EXPECT_EQ(open(), nullptr);
        EXPECT_EQ(nav().routeStack(), (QStringList{"/a", "/b"}));
        EXPECT_EQ(nav().snackbarText(), RouteAccess::kRefusedText);
    }
    EXPECT_EQ(built, 0);
    EXPECT_FALSE(Get::isRegistered<PageController>()) << "the refused page's binding never ran";

    allowed = true;
    ASSERT_NE(nav().to("/guarded"), nullptr);
    EXPECT_EQ(nav().currentRoute(), "/guarded");
    // The check and the builder refer to locals of this test, so the routes and checks are dropped
    // before it returns.
    nav().reset();
    EXPECT_TRUE(RouteAccess::mayOpen("/guarded")) << "the checks leave with the routes";
}

TEST_F(NavigatorTest, LanguageSwitchRebuildsThePagesKeepingStackArgumentsServicesAndView)
{
    // Tables are keyed by language and country joined with an underscore, so setLocale("hi", "IN")
    // selects "hi_IN".
    Translator::instance().setTable({{"en_US", {{"hello", "Hello"}}}, {"hi_IN", {{"hello", "नमस्ते"}}}});
    // Held by shared pointer because the binding that counts with it is stored in the navigator,
    // which lives longer than this function.
    const auto bindings = std::make_shared<int>(0);
    nav().addRoute({QStringLiteral("/greeting"),
                    [] {
                        // The builder asks the navigator for its arguments while it runs, so a
                        // rebuild has to offer this page's own "T1" again, even after another page
                        // was opened on top.
                        return new QLabel(trKey(QStringLiteral("hello")) + u' ' +
                                          Navigator::instance().arguments().toString());
                    },
                    [bindings] {
                        ++*bindings;
                        Get::put(new PageController);
                    }});
    nav().addRoute({QStringLiteral("/choice"), [] { return new ChoicePage; }, {}});
    nav().to("/greeting", QStringLiteral("T1"));
    auto *service = Get::find<PageController>();
    nav().to("/choice");
    static_cast<ChoicePage *>(nav().currentPage())->choice = QStringLiteral("panel 3");
    const QPointer<QWidget> before = nav().currentPage();

    Translator::instance().setLocale("hi", "IN");
    // The shown page at once, holding the old page's choice.
    auto *shown = dynamic_cast<ChoicePage *>(nav().currentPage());
    ASSERT_TRUE(shown);
    EXPECT_NE(shown, before.data());
    EXPECT_EQ(shown->text(), "नमस्ते");
    EXPECT_EQ(shown->choice, "panel 3");
    EXPECT_TRUE(shown->isVisible());
    // An object given to deleteLater goes only when its deferred delete event is handled; this
    // handles those events now, so the QPointer can show that the old page is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(before) << "the old page goes";

    // The page below once it shows again, with its own arguments and its route's service, without a second
    // binding.
    ASSERT_TRUE(nav().back());
    EXPECT_EQ(static_cast<QLabel *>(nav().currentPage())->text(), "नमस्ते T1");
    EXPECT_TRUE(nav().currentPage()->isVisible());
    EXPECT_EQ(nav().routeStack(), QStringList{"/greeting"});
    EXPECT_EQ(Get::find<PageController>(), service);
    // The binding is not run again for a rebuild: a second run would count 2 and could put another
    // service in place of the one the page's route already uses.
    EXPECT_EQ(*bindings, 1);

    Translator::instance().setLocale("en", "US");
    EXPECT_EQ(static_cast<QLabel *>(nav().currentPage())->text(), "Hello T1");
    Translator::instance().setTable({});
}

TEST_F(NavigatorTest, LanguageSwitchRebuildsDialogsOpenedFromABuilder)
{
    Translator::instance().setTable({{"en_US", {{"hello", "Hello"}}}, {"hi_IN", {{"hello", "नमस्ते"}}}});
    // Handed over as a finished widget, so there is no builder to make it again, and its text
    // stays in the old language. The dialog below passes a function instead and can be rebuilt.
    auto *plain = nav().openDialog(new QLabel(trKey(QStringLiteral("hello"))));
    auto builds = std::make_shared<int>(0);
    auto *built = nav().openDialog(
        [builds] {
            ++*builds;
            return new ChoicePage;
        },
        {.name = QStringLiteral("choice")});
    static_cast<ChoicePage *>(built->content())->choice = QStringLiteral("row 2");
    const QPointer<QWidget> before = built->content();
    QWidget *barrier = before->parentWidget();
    QVariant closedWith;
    QObject::connect(built, &DialogHandle::closed, [&](const QVariant &v) { closedWith = v; });

    Translator::instance().setLocale("hi", "IN");
    auto *shown = dynamic_cast<ChoicePage *>(built->content());
    ASSERT_TRUE(shown);
    EXPECT_NE(shown, before.data());
    EXPECT_EQ(shown->text(), "नमस्ते");
    EXPECT_EQ(shown->choice, "row 2") << "the old content's view is handed on";
    // Only the content is exchanged. The barrier around it and the handle stay, so the connection
    // made to closed before the switch still delivers the result.
    EXPECT_EQ(shown->parentWidget(), barrier);
    EXPECT_TRUE(shown->isVisible());
    // One build when the dialog opened and one for the language switch.
    EXPECT_EQ(*builds, 2);
    EXPECT_EQ(static_cast<QLabel *>(plain->content())->text(), "Hello") << "ready-made content stays";
    EXPECT_EQ(nav().dialogCount(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(before) << "the old content goes";

    // The rebuilt content closes its own dialog, and the result reaches the original handle.
    nav().closeDialog(7, shown);
    EXPECT_EQ(closedWith.toInt(), 7);
    EXPECT_EQ(nav().topDialog(), plain);
    Translator::instance().setLocale("en", "US");
    Translator::instance().setTable({});
}

TEST_F(NavigatorTest, DialogResultReachesTheAwaitingCaller)
{
    auto *content = new QPushButton(QStringLiteral("OK"));
    QVariant result;
    bool done = false;
    // The coroutine reads its captures through the lambda, which must outlive it.
    const auto awaitDialog = [&]() -> QCoro::Task<void> {
        result = co_await nav().dialog(content);
        done = true;
    };
    // The task runs at once up to its co_await, so the dialog is already open on the next line,
    // and the coroutine waits there until closeDialog supplies the value.
    auto task = awaitDialog();
    EXPECT_TRUE(nav().isDialogOpen());
    nav().closeDialog(42);
    // Lets a resumption that waits in the event queue run before done is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(done);
    EXPECT_EQ(result.toInt(), 42);
    EXPECT_FALSE(nav().isDialogOpen());
}

TEST_F(NavigatorTest, BarrierTapClosesOnlyDismissibleDialogs)
{
    auto *fixed = nav().openDialog(new QLabel(QStringLiteral("locked")), {.dismissible = false});
    // The content's parent is the barrier that covers the page around the dialog. The click at (2,
    // 2) is in its corner, away from the content.
    QWidget *barrier = fixed->content()->parentWidget();
    QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(nav().isDialogOpen());

    auto *loose = nav().openDialog(new QLabel(QStringLiteral("loose")));
    // Starts as a valid value, so the check below passes only if closed was really emitted with a
    // null result.
    QVariant closedWith = 1;
    QObject::connect(loose, &DialogHandle::closed, [&](const QVariant &v) { closedWith = v; });
    QTest::mouseClick(loose->content()->parentWidget(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(nav().dialogCount(), 1);
    EXPECT_FALSE(closedWith.isValid()) << "an outside tap closes with a null result";
}

TEST_F(NavigatorTest, ADialogFitsTheWindowAndGetsItsSizeBackWhenTheWindowGrows)
{
    const auto inside = [this](const QWidget *content) {
        return root->rect().contains(QRect(content->mapTo(root, QPoint()), content->size()));
    };
    auto *fixed = new QWidget;
    fixed->setFixedSize(520, 700);
    auto *sheet = new QWidget;
    // Taller than every window in the table, so the sheet is always cut down to the window's
    // height.
    sheet->setMinimumHeight(900);
    struct Window {
        QSize size;
        QSize fixedSize; // what the fixed-size dialog gets
    };
    nav().openDialog(fixed);
    nav().openBottomSheet(sheet);
    // A dialog keeps 16 px less than the window in each direction. At 1280x600 the height 700
    // becomes 600 - 16 = 584; at 400x800 the width 520 becomes 400 - 16 = 384 while 700 fits; at
    // 1280x800 the full 520x700 must come back.
    for (const Window &w :
         {Window{{1280, 600}, {520, 584}}, Window{{400, 800}, {384, 700}}, Window{{1280, 800}, {520, 700}}}) {
        SCOPED_TRACE(w.size.width() * 10000 + w.size.height());
        root->resize(w.size);
        QApplication::processEvents();
        EXPECT_EQ(fixed->size(), w.fixedSize);
        EXPECT_TRUE(inside(fixed));
        EXPECT_TRUE(inside(sheet));
        EXPECT_EQ(sheet->height(), w.size.height()) << "a sheet may take the whole height";
    }

    // A size the dialog sets for itself after it opened counts from then on.
    fixed->setFixedHeight(400);
    root->resize(1280, 300);
    QApplication::processEvents();
    EXPECT_EQ(fixed->height(), 284);
    root->resize(1280, 720);
    QApplication::processEvents();
    EXPECT_EQ(fixed->size(), QSize(520, 400));
}

// The pages lie in the window's scroll area, measured by the shown page alone: a page below, laid out for a
// wide window and not resized while hidden, never holds the shown page at its width or height.
TEST_F(NavigatorTest, APageBelowNeverHoldsTheShownPageAtItsSize)
{
    nav().addRoute({QStringLiteral("/wide"),
                    [] {
                        auto *page = new QWidget;
                        // Larger than the 600x600 window both ways, and higher than the 720 px
                        // one, so if this hidden page were measured a scroll bar would get a
                        // range.
                        page->setMinimumSize(945, 900);
                        return page;
                    },
                    {}});
    nav().offAll(QStringLiteral("/wide"));
    QWidget *top = nav().to(QStringLiteral("/a"));
    auto *frame = root->findChild<QScrollArea *>(QStringLiteral("pageScroll"));
    ASSERT_NE(frame, nullptr);
    // Goes between wide and narrow twice, so a size kept from the previous layout would show up on
    // the way down as well as on the way up.
    for (const QSize window : {QSize(1280, 720), QSize(600, 600), QSize(1280, 720), QSize(600, 600)}) {
        SCOPED_TRACE(window.width());
        root->resize(window);
        QApplication::processEvents();
        EXPECT_EQ(frame->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(frame->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(top->size(), window);
    }
    // Shown again, the page below is laid out for the window as it is now: its own minimum scrolls.
    nav().back();
    QApplication::processEvents();
    // The window is 600 px wide now, so the page's 945 px must scroll. The viewport width is read
    // instead of fixed at 600, because the page's height of 900 may also bring a vertical scroll
    // bar that takes some of the width.
    EXPECT_EQ(frame->horizontalScrollBar()->maximum(), 945 - frame->viewport()->width());
}

TEST_F(NavigatorTest, SnackbarReplacesTheShownMessageAndFollowsTheWidth)
{
    nav().showSnackbar(QStringLiteral("first"));
    nav().showSnackbar(QStringLiteral("<b>second</b>"));
    EXPECT_EQ(nav().snackbarText(), "<b>second</b>");
    auto snackbars = root->findChildren<QWidget *>(QStringLiteral("snackbar"));
    // Two messages in a row must leave one bar, not a stack of them. The text is returned with its
    // tags as they were given.
    ASSERT_EQ(snackbars.size(), 1);
    // The window is 1280 px wide, so half is 640; after the resize to 800 the bar takes nearly the
    // whole width.
    EXPECT_EQ(snackbars[0]->width(), 640) << "half the window at >= 1024 px";

    root->resize(800, 600);
    QCoreApplication::processEvents();
    EXPECT_GT(snackbars[0]->width(), 700) << "full width below 1024 px";

    auto *close = root->findChild<QToolButton *>(QStringLiteral("snackbarClose"));
    EXPECT_EQ(close->accessibleName(), trKey(QStringLiteral("close")));
    // A language switch while it shows renames its close button.
    Translator::instance().setTable({{"en_US", {{"close", "Close"}}}, {"hi_IN", {{"close", "बंद करें"}}}});
    Translator::instance().setLocale("hi", "IN");
    EXPECT_EQ(close->accessibleName(), "बंद करें");
    Translator::instance().setLocale("en", "US");
    Translator::instance().setTable({});
    EXPECT_FALSE(close->text().isEmpty()) << "without an icon the cross is text";
    QPixmap cross(8, 8);
    cross.fill(Qt::white);
    // The icon takes the place of the text cross on the bar already showing, not just on the next
    // one.
    nav().setSnackbarCloseIcon(QIcon(cross));
    EXPECT_FALSE(close->icon().isNull());
    EXPECT_TRUE(close->text().isEmpty());
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(nav().isSnackbarOpen());
}

// A snackbar at the top leaves the app bar in sight at every width; one at the bottom keeps to the bottom.
TEST_F(NavigatorTest, ATopSnackbarShowsBelowTheAppBar)
{
    constexpr int appBar = 56;
    // The inset is kept in the shared navigator and outlasts the bar, so it is set back to 0 at
    // the end.
    nav().setSnackbarTopInset(appBar);
    for (const int width : {1280, 600}) {
        SCOPED_TRACE(width);
        root->resize(width, 600);
        nav().showSnackbar(QStringLiteral("Invoice downloaded"));
        QWidget *bar = root->findChild<QWidget *>(QStringLiteral("snackbar"));
        ASSERT_NE(bar, nullptr);
        EXPECT_GT(bar->y(), appBar);
        nav().showSnackbar(QStringLiteral("Saved"), 3, SnackPosition::Bottom);
        // QRect::bottom() is the last row inside the rectangle, one less than y plus height. With
        // a 600 px window and a 12 px margin that row is 600 - 12 - 1 = 587. The bar found before
        // the second message is still the one on screen.
        EXPECT_EQ(bar->geometry().bottom(), root->height() - 12 - 1);
        nav().closeSnackbar();
        // Clears away a closed bar that waits for deletion, so the next width's findChild cannot
        // return it in place of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    nav().setSnackbarTopInset(0);
}

} // namespace
