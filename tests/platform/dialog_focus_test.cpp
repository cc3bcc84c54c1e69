// The keyboard inside an open dialog or layer: Tab and Shift+Tab go round its own controls and never reach
// the page beneath, wherever the focus was when it opened; a text box that takes Tab as text keeps it.

#include "platform/navigator.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace
{

// Each test gets a fresh root window showing one page with the buttons "Printer" and "Sync", the
// controls the keyboard must not reach while a dialog is open. The Navigator is a single shared
// instance, so whatever a test sets up in it has to be cleared in TearDown.
class DialogFocusTest : public testing::Test
{
protected:
    void SetUp() override
    {
        root = new QWidget;
        root->resize(1000, 700);
        nav().setRoot(root);
        // The builder stores the page it makes in the fixture, so a test can connect to the page's
        // own buttons. It captures the fixture, so the route must not be used after the fixture is
        // gone.
        nav().addRoute({QStringLiteral("/page"), [this] { return page = buttons({"Printer", "Sync"}); }, {}});
        nav().to(QStringLiteral("/page"));
        root->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(root));
        // QApplication::focusWidget() stays null while no window of the program is active, and
        // walk() would then report only empty names.
        QApplication::setActiveWindow(root);
    }
    void TearDown() override
    {
        // The navigator is reset while its root still exists; only then is the window deleted.
        nav().reset();
        delete root;
    }
    static Navigator &nav() { return Navigator::instance(); }

    // Builds a column of buttons in the order given, each with its label as object name too. That
    // name is what findChild looks for and what walk() reports. The box has no parent yet: the
    // caller hands it to the navigator.
    static QWidget *buttons(std::initializer_list<const char *> names)
    {
        auto *box = new QWidget;
        auto *column = new QVBoxLayout(box);
        for (const char *name : names) {
            auto *button = new QPushButton(QString::fromLatin1(name), box);
            button->setObjectName(QString::fromLatin1(name));
            column->addWidget(button);
        }
        return box;
    }

    // The names of the widgets the focus reaches in `presses` presses of `key`.
    QStringList walk(Qt::Key key, int presses, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QStringList reached;
        for (int i = 0; i < presses; ++i) {
            // The focus is read again before each press, so the key goes where the previous press
            // left it. With no focus at all the key goes to the root window.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : root, key, modifiers);
            // A press that leaves no focus adds an empty name, so the list has one entry for each
            // press and lines up with the expected one.
            reached << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        }
        return reached;
    }

    QWidget *root = nullptr;
    QWidget *page = nullptr;
};

} // namespace

TEST_F(DialogFocusTest, TabAndShiftTabGoRoundTheTopDialogOnly)
{
    const struct {
        const char *name;
        bool focusBeneath; // the focus stayed on the page's "Printer" when the dialog opened
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList reached;
    } cases[] = {
        {"tab", false, Qt::Key_Tab, Qt::NoModifier, {"No", "Cancel", "Yes", "No", "Cancel"}},
        {"shift tab", false, Qt::Key_Backtab, Qt::ShiftModifier, {"Cancel", "No", "Yes", "Cancel", "No"}},
        {"tab from the page", true, Qt::Key_Tab, Qt::NoModifier, {"Yes", "No", "Cancel", "Yes", "No"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DialogHandle *question = nav().openDialog(buttons({"Yes", "No", "Cancel"}));
        // Set after the dialog is open, since opening may move the focus itself. This gives each
        // row a known starting point, on the page or in the dialog.
        root->findChild<QWidget *>(QLatin1String(c.focusBeneath ? "Printer" : "Yes"))->setFocus();
        EXPECT_EQ(walk(c.key, 5, c.modifiers), c.reached);
        nav().closeDialog(question);
    }
}

TEST_F(DialogFocusTest, SpaceAfterTabNeverPressesAControlBeneathTheDialog)
{
    int printerPresses = 0;
    QObject::connect(page->findChild<QPushButton *>(QStringLiteral("Printer")), &QPushButton::clicked,
                     [&] { ++printerPresses; });
    DialogHandle *question = nav().openDialog(buttons({"Yes", "No"}));
    int answers = 0;
    for (auto *button : root->findChildren<QPushButton *>())
        if (button->objectName() == QLatin1String("No"))
            QObject::connect(button, &QPushButton::clicked, [&] { ++answers; });
    // Six rounds of Tab then Space over two buttons land on each button three times, wherever the
    // focus began, so "No" is clicked 3 times. A single step out to the page would lower that
    // count or press "Printer".
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    EXPECT_EQ(printerPresses, 0);
    EXPECT_EQ(answers, 3);
    nav().closeDialog(question);
}

TEST_F(DialogFocusTest, ATextBoxThatTakesTabKeepsIt)
{
    auto *content = buttons({"Save"});
    auto *note = new QPlainTextEdit(content);
    note->setObjectName(QStringLiteral("note"));
    content->layout()->addWidget(note);
    DialogHandle *dialog = nav().openDialog(content);
    note->setFocus();
    QTest::keyClick(note, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), note);
    // QPlainTextEdit inserts a tab character unless told that Tab changes focus, so both halves
    // matter: the focus stays and the text arrives.
    EXPECT_EQ(note->toPlainText(), "\t");
    nav().closeDialog(dialog);
}

TEST_F(DialogFocusTest, ReturnAndEnterPressTheFocusedButton)
{
    DialogHandle *question = nav().openDialog(buttons({"Accept", "Later"}));
    int accepted = 0;
    auto *accept = root->findChild<QPushButton *>(QStringLiteral("Accept"));
    QObject::connect(accept, &QPushButton::clicked, [&] { ++accepted; });
    accept->setFocus();
    QTest::keyClick(accept, Qt::Key_Return);
    QTest::keyClick(accept, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(accept, Qt::Key_Return, Qt::ControlModifier);
    // Qt reports the main key as Key_Return and the keypad one as Key_Enter with KeypadModifier,
    // and both must click. Ctrl+Return must not, hence 2 clicks from 3 presses.
    EXPECT_EQ(accepted, 2);
    nav().closeDialog(question);
}
