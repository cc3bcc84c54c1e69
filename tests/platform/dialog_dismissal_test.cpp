// How every dialog, sheet and page layer leaves, whoever opened it: Esc cancels the top one wherever the
// focus is, a tap on the veil beside a sheet's panel closes the sheet, and the click that closes a dialog
// ends with it (its release and a double click's second click reach nothing beneath); a page or dialog that a
// click brings never gets the rest of that click.

#include "platform/navigator.h"
#include "support/pointer_gestures.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// A page that counts the Esc presses and clicks that reach it.
class CountingPage : public QPushButton
{
public:
    CountingPage() : QPushButton(QStringLiteral("beneath"))
    {
        setObjectName(QStringLiteral("page"));
        connect(this, &QPushButton::clicked, this, [this] { ++clicks; });
    }
    int escapes = 0;
    int clicks = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape)
            ++escapes;
        QPushButton::keyPressEvent(event);
    }
};

// A control that uses Esc itself (an open list closes on it).
class EscapeTaker : public QLineEdit
{
public:
    int taken = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape) {
            ++taken;
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};

class DialogDismissalTest : public testing::Test
{
protected:
    void SetUp() override
    {
        root = new QWidget;
        root->resize(1000, 700);
        nav().setRoot(root);
        nav().addRoute({QStringLiteral("/page"), [this] { return page = new CountingPage; }, {}});
        nav().to(QStringLiteral("/page"));
        root->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(root));
    }
    void TearDown() override
    {
        nav().reset();
        delete root;
    }
    static Navigator &nav() { return Navigator::instance(); }

    // A dialog of a line edit and an "OK" button that closes it with 1.
    DialogHandle *openForm(DialogOptions options = {})
    {
        auto *content = new QWidget;
        content->setObjectName(QStringLiteral("form"));
        content->setFixedSize(300, 200);
        auto *column = new QVBoxLayout(content);
        auto *field = new QLineEdit(content);
        field->setObjectName(QStringLiteral("field"));
        column->addWidget(field);
        auto *ok = new QPushButton(QStringLiteral("OK"), content);
        ok->setObjectName(QStringLiteral("ok"));
        column->addWidget(ok);
        QObject::connect(ok, &QPushButton::clicked, content, [content] { nav().closeDialog(1, content); });
        DialogHandle *handle = nav().openDialog(content, options);
        QObject::connect(handle, &DialogHandle::closed, [this](const QVariant &result) {
            closedWith = result;
            ++closings;
        });
        return handle;
    }

    // `at` in the window's own coordinates.
    QPoint inWindow(const QWidget *w, QPoint at) const { return w->mapTo(root, at); }

    QWidget *root = nullptr;
    CountingPage *page = nullptr;
    QVariant closedWith = QStringLiteral("open");
    int closings = 0;
};

struct EscapeCase {
    const char *name;
    DialogOptions options;
    bool focusBeneath; // the focus was left on the page under the dialog
    bool markedCancel; // the dialog's own cancel button is what Esc presses
    bool closes;
};

} // namespace

TEST_F(DialogDismissalTest, EscCancelsTheTopDialogWhereverTheFocusIsUnlessItHasNoCancel)
{
    const EscapeCase cases[] = {
        {"dismissible, focus in its field", {}, false, false, true},
        {"not dismissible by a tap, focus in its field", {.dismissible = false}, false, false, true},
        {"focus left on the page beneath", {}, true, false, true},
        {"its own cancel button", {.dismissible = false}, false, true, true},
        {"no cancel (a progress overlay)",
         {.dismissible = false, .closesOnEscape = false},
         false,
         false,
         false},
        {"no cancel, focus beneath", {.closesOnEscape = false}, true, false, false},
    };
    for (const EscapeCase &c : cases) {
        SCOPED_TRACE(c.name);
        closings = 0;
        closedWith = QStringLiteral("open");
        page->escapes = 0;
        DialogHandle *handle = openForm(c.options);
        QWidget *content = handle->content();
        int cancelPresses = 0;
        if (c.markedCancel) {
            auto *cancel = new QPushButton(QStringLiteral("Cancel"), content);
            content->layout()->addWidget(cancel);
            Navigator::markCancelButton(cancel);
            QObject::connect(cancel, &QPushButton::clicked, content, [&cancelPresses, content] {
                ++cancelPresses;
                nav().closeDialog(2, content);
            });
            cancel->show();
        }
        QWidget *target = c.focusBeneath ? static_cast<QWidget *>(page) : content->findChild<QLineEdit *>();
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        QApplication::processEvents();

        EXPECT_EQ(nav().isDialogOpen(), !c.closes);
        EXPECT_EQ(page->escapes, 0) << "Esc never reaches the page under a dialog";
        if (c.closes) {
            EXPECT_EQ(closings, 1);
            EXPECT_EQ(closedWith, c.markedCancel ? QVariant(2) : QVariant()) << "closed as cancel";
            EXPECT_EQ(cancelPresses, c.markedCancel ? 1 : 0);
        }
        while (nav().isDialogOpen())
            nav().closeDialog();
    }
}

TEST_F(DialogDismissalTest, EscGoesFirstToAControlThatUsesItThenToTheDialogThenToTheLayerBeneath)
{
    // A layer the page draws over itself (a drawer), then a dialog over both.
    auto *drawer = new QWidget(page);
    drawer->setGeometry(0, 0, 200, 700);
    drawer->show();
    int drawerCancels = 0;
    nav().layerOpened(drawer, [&] {
        ++drawerCancels;
        drawer->hide();
        nav().layerClosed(drawer);
    });
    DialogHandle *handle = openForm();
    auto *taker = new EscapeTaker;
    handle->content()->layout()->addWidget(taker);
    taker->show();
    taker->setFocus();

    QTest::keyClick(taker, Qt::Key_Escape);
    EXPECT_EQ(taker->taken, 1);
    EXPECT_TRUE(nav().isDialogOpen()) << "the control used it";

    QTest::keyClick(handle->content()->findChild<QLineEdit *>(QStringLiteral("field")), Qt::Key_Escape);
    EXPECT_FALSE(nav().isDialogOpen());
    EXPECT_EQ(drawerCancels, 0) << "the dialog above the layer goes first";

    page->setFocus();
    QTest::keyClick(page, Qt::Key_Escape);
    EXPECT_EQ(drawerCancels, 1);
    EXPECT_EQ(page->escapes, 0);

    QTest::keyClick(page, Qt::Key_Escape);
    EXPECT_EQ(drawerCancels, 1) << "a closed layer is not cancelled again";
    EXPECT_EQ(page->escapes, 1) << "with nothing open Esc is the page's";
}

TEST_F(DialogDismissalTest, ATapBesideASheetsMarkedPanelClosesItAndATapOnThePanelDoesNot)
{
    // A sheet as wide as the window whose visible panel is a centred column; beside it the veil shows.
    auto *sheet = new QWidget;
    sheet->setMinimumHeight(300);
    auto *row = new QHBoxLayout(sheet);
    row->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QWidget(sheet);
    panel->setFixedWidth(400);
    Navigator::markSurface(panel);
    row->addStretch(1);
    row->addWidget(panel);
    row->addStretch(1);
    DialogHandle *handle = nav().openBottomSheet(sheet);
    QObject::connect(handle, &DialogHandle::closed, [this](const QVariant &) { ++closings; });
    QApplication::processEvents();
    ASSERT_EQ(sheet->width(), root->width());

    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(nav().isDialogOpen()) << "a tap on the panel is a tap on the sheet";

    QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(nav().isDialogOpen()) << "beside the panel is the veil";
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(page->clicks, 0);
}

TEST_F(DialogDismissalTest, AClosingDialogSwallowsTheRestOfItsClickAndNothingMore)
{
    struct Case {
        const char *name;
        std::function<QPoint(DialogHandle *)> closingPoint; // where the double click lands
        DialogOptions options;
    };
    const Case cases[] = {
        {"its OK button closes it on the first click",
         [this](DialogHandle *h) {
             auto *ok = h->content()->findChild<QPushButton *>(QStringLiteral("ok"));
             return inWindow(ok, ok->rect().center());
         },
         {}},
        {"a tap on the veil closes it on the first press",
         [this](DialogHandle *h) { return inWindow(h->content(), QPoint(-20, -20)); },
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        page->clicks = 0;
        DialogHandle *handle = openForm(c.options);
        QApplication::processEvents();
        const QPoint at = c.closingPoint(handle);

        QTest::mouseDClick(root->windowHandle(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
        EXPECT_FALSE(nav().isDialogOpen());
        EXPECT_EQ(page->clicks, 0) << "the second click acted on what lay beneath";

        // A click of its own, later, reaches the page.
        QTest::mouseClick(root->windowHandle(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
        EXPECT_EQ(page->clicks, 1);
    }
}

// A page whose button goes back (a form's submit) takes the whole double click with it: the page beneath
// gets neither half, and a later click of its own reaches it.
TEST_F(DialogDismissalTest, APageClosedByAClickSwallowsTheRestOfIt)
{
    nav().addRoute({QStringLiteral("/form"),
                    [] {
                        auto *submit = new QPushButton(QStringLiteral("submit"));
                        QObject::connect(submit, &QPushButton::clicked, [] { Navigator::instance().back(); });
                        return submit;
                    },
                    {}});
    nav().to(QStringLiteral("/form"));
    QApplication::processEvents();
    const QPoint at = root->rect().center();

    QTest::mouseDClick(root->windowHandle(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    EXPECT_EQ(nav().currentRoute(), QStringLiteral("/page"));
    EXPECT_EQ(page->clicks, 0) << "the second click acted on the page beneath";

    QTest::mouseClick(root->windowHandle(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    EXPECT_EQ(page->clicks, 1);
}

TEST_F(DialogDismissalTest, AClosingLayerSwallowsTheRestOfItsClick)
{
    // A drawer that a press on it closes, as a veil does.
    class PressClosed : public QWidget
    {
    public:
        using QWidget::QWidget;

    protected:
        void mousePressEvent(QMouseEvent *) override
        {
            hide();
            Navigator::instance().layerClosed(this);
        }
    };
    auto *drawer = new PressClosed(page);
    drawer->setGeometry(page->rect());
    drawer->show();
    nav().layerOpened(drawer, [drawer] { drawer->hide(); });
    const QPoint at = inWindow(page, page->rect().center());

    QTest::mouseDClick(root->windowHandle(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    EXPECT_FALSE(drawer->isVisible());
    EXPECT_EQ(page->clicks, 0);

    QTest::mouseClick(root->windowHandle(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    EXPECT_EQ(page->clicks, 1);
}

// A page or dialog that the first click of a double click brings, at once or once the work it started is
// done, never receives the second click: it reaches nothing. A click of its own, later, does.
TEST_F(DialogDismissalTest, TheSecondClickOfADoubleClickNeverReachesThePageOrDialogTheFirstBrought)
{
    CountingPage *next = nullptr;
    nav().addRoute({QStringLiteral("/next"), [&next] { return next = new CountingPage; }, {}});
    std::function<void()> firstClickDoes;
    nav().addRoute({QStringLiteral("/form"),
                    [&firstClickDoes] {
                        auto *save = new QPushButton(QStringLiteral("Save"));
                        QObject::connect(save, &QPushButton::clicked,
                                         [&firstClickDoes] { firstClickDoes(); });
                        return save;
                    },
                    {}});
    const struct {
        const char *name;
        std::function<void()> firstClickDoes;
        bool later; // the page or dialog comes after the click's own handling, before the second click
    } cases[] = {
        {"opens the next page", [] { nav().to(QStringLiteral("/next")); }, false},
        {"goes back to the page beneath", [] { nav().back(); }, false},
        {"goes back once the save is done", [] { nav().back(); }, true},
        {"opens a dialog", [this] { openForm(); }, false},
        {"opens a dialog once the work is done", [this] { openForm(); }, true},
    };
    const QPoint at(20, 20); // beside a dialog's card, on its veil
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        nav().offAll(QStringLiteral("/page"));
        nav().to(QStringLiteral("/form"));
        QApplication::processEvents();
        page->clicks = 0;
        next = nullptr;
        closings = 0;
        firstClickDoes = c.later ? std::function<void()>([&c] { QTimer::singleShot(0, c.firstClickDoes); })
                                 : c.firstClickDoes;
        doubleClickAround(root->windowHandle(), at, [] { QApplication::processEvents(); });
        QApplication::processEvents();
        ASSERT_TRUE(nav().currentRoute() != QStringLiteral("/form") || nav().isDialogOpen());
        EXPECT_EQ(page->clicks + (next ? next->clicks : 0), 0) << "the second click reached the new page";
        EXPECT_EQ(closings, 0) << "the second click closed the new dialog";

        QTest::mouseClick(root->windowHandle(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
        EXPECT_EQ(page->clicks + (next ? next->clicks : 0) + closings, 1);
        nav().closeDialog();
    }
}
