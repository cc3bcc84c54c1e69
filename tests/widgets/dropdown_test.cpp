/*
 * Drives AppDropdown in its three forms: a search field with a list panel on a wide window, a
 * field that opens a search sheet on a narrow one, and a plain combo box when it is not
 * searchable. DropdownFixture sets the window width, builds the control on a page beside a second
 * field, and collects what onChanged and onAddNew report. Tests then type, click or move the focus
 * and compare the panel's rows, the field's text and the reported choices. How the focus arrives
 * matters: a plain setFocus() opens the list, while focus given with a mouse reason does not.
 */
#include "gui/kit/app_dropdown.h"
#include "gui/kit/dropdown_list_panel.h"
#include "gui/kit/search_dropdown_sheet.h"
#include "support/widget_test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace WidgetTest;

namespace
{

// Order and spelling matter: tests refer to these by index, and "gram" is contained in both of the
// first two.
const QStringList kUnits{"Kilogram (kg)", "Gram (g)", "Litre (l)", "Piece"};

// One dropdown with its recorded calls. The callbacks hold the fixture's address, so it must not
// be copied or moved. Width and searchable together pick the form: 1280 with search gives the
// desktop field, 800 with search the mobile one, and 1280 without search the combo box.
struct DropdownFixture {
    QList<QString> chosen;
    int addNewCalls = 0;
    AppDropdown<QString> *view = nullptr;
    // Created without a parent; adding it to the page's layout in the constructor hands it to the
    // page, which then owns it. It serves as somewhere else for the focus or a click to go.
    QLineEdit *other = new QLineEdit;

    DropdownFixture(int width, std::optional<QString> value, bool searchable = true, bool disabled = false,
                    bool addNew = false, QStringList items = kUnits)
    {
        // The width is set before the dropdown is built, so that the control finds the intended
        // layout when it is created.
        windowOfWidth(width);
        view = new AppDropdown<QString>({.label = "Unit",
                                         .hint = "Choose",
                                         .value = value,
                                         .items = items,
                                         .itemLabel = [](const QString &s) { return s; },
                                         .onChanged = [this](const QString &s) { chosen << s; },
                                         .isDisabled = disabled,
                                         .isSearchable = searchable,
                                         .onAddNew = addNew ? std::function<void()>([this] { ++addNewCalls; })
                                                            : std::function<void()>()});
        auto *page = new QWidget;
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(view);
        layout->addWidget(other);
        layout->addStretch(1);
        other->setObjectName("otherField");
        showIn(page, width);
        // Showing the window hands the focus to its first control; each test starts with nothing touched.
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
    }
    QLineEdit *field() { return view->searchField(); }
    // Gives an empty list both when no panel exists and when nothing matches. A test that expects
    // no rows therefore has to check separately that the list is open.
    QStringList shownRows()
    {
        QStringList texts;
        if (!view->listPanel())
            return texts;
        for (const auto &row : view->listPanel()->rows())
            texts << row.label;
        return texts;
    }
    // Finds a row by its exact label text. It needs an open list, and an unknown text is reported
    // as a test failure before null is returned.
    QWidget *row(const QString &text)
    {
        for (auto *w : view->listPanel()->findChildren<QWidget *>("dropdownRow"))
            if (w->findChild<QLabel *>("dropdownRowText")->text() == text)
                return w;
        ADD_FAILURE() << "no row " << text.toStdString();
        return nullptr;
    }
};

} // namespace

TEST(AppDropdown, DesktopSearchFiltersByLowerCaseContainment)
{
    DropdownFixture f(1280, std::nullopt);
    ASSERT_EQ(f.view->form(), AppDropdownBase::Form::desktopSearch);
    struct Case {
        QString typed;
        QStringList rows;
    };
    // Both sides are compared in lower case: "KG" finds the "(kg)" of the first unit only, and
    // "gram" also finds "Kilogram". The empty case must come after one that typed something,
    // because it needs text to delete.
    const QList<Case> cases{
        {"KG", {"Kilogram (kg)"}},
        {"gram", {"Kilogram (kg)", "Gram (g)"}},
        {"", kUnits},
        {"zzz", {}},
    };
    for (const Case &c : cases) {
        // Selecting everything makes the next key replace the previous case's text instead of
        // adding to it.
        f.field()->selectAll();
        if (c.typed.isEmpty())
            QTest::keyClick(f.field(), Qt::Key_Backspace); // an edit that leaves the text empty
        else
            QTest::keyClicks(f.field(), c.typed);
        // Tells the open list without matches, as for "zzz", from a closed one, for which
        // shownRows() is empty too.
        ASSERT_TRUE(f.view->isListOpen()) << c.typed.toStdString();
        EXPECT_EQ(f.shownRows(), c.rows) << c.typed.toStdString();
    }
}

TEST(AppDropdown, NoMatchShowsTheEmptyLineAboveAddNew)
{
    DropdownFixture f(1280, std::nullopt, true, false, true);
    QTest::keyClicks(f.field(), "zzz");
    QApplication::processEvents(); // lays the list out
    auto *panel = f.view->listPanel();
    ASSERT_NE(panel, nullptr);
    auto *empty = named<QLabel>(panel, "dropdownEmpty");
    auto *add = named<QWidget>(panel, "dropdownAddNew");
    EXPECT_EQ(empty->text(), "No items found");
    EXPECT_LT(empty->geometry().top(), add->geometry().top());
    // Choosing add-new calls its own callback and closes the list, as choosing an item does.
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(f.addNewCalls, 1);
    EXPECT_FALSE(f.view->isListOpen());
}

TEST(AppDropdown, ChoosingARowReportsItAndClosesTheList)
{
    DropdownFixture f(1280, QString("Gram (g)"));
    EXPECT_EQ(f.field()->text(), "Gram (g)");
    // Focus alone opens the list, and it shows all four items although the field already holds
    // "Gram (g)": a chosen value is not used as a filter.
    f.field()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f.view->isListOpen());
    const auto rows = f.view->listPanel()->rows();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows[1].selected);
    QTest::mouseClick(f.row("Gram (g)"), Qt::LeftButton); // the selected item is reported again
    EXPECT_EQ(f.chosen, QStringList{"Gram (g)"});
    EXPECT_FALSE(f.view->isListOpen());
    // After a choice by mouse the field gives up the focus, whereas a choice by keyboard keeps it.
    EXPECT_FALSE(f.field()->hasFocus());
}

// The keyboard alone chooses: Down opens the list, the arrows move its highlight (the add-new row last) and
// Return takes the highlighted row, or the one row the typed text leaves; the focus stays in the field.
TEST(AppDropdown, TheArrowsAndReturnChooseARow)
{
    // The first Down only opens the list, with nothing highlighted; the second highlights row 0.
    // So "Litre (l)" at index 2 takes four Downs, and three Downs then Up end on index 0. Up with
    // no highlight wraps to the last row, which is add-new. Return without a highlight chooses
    // only when one match is left: "lit" leaves one, "gram" leaves two and reports nothing.
    const struct {
        const char *name;
        QString typed;
        QList<Qt::Key> keys;
        QStringList chosen;
        int addNewCalls;
    } cases[] = {
        {"first row", "", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, {"Kilogram (kg)"}, 0},
        {"third row",
         "",
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return},
         {"Litre (l)"},
         0},
        {"back up",
         "",
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return},
         {"Kilogram (kg)"},
         0},
        {"up from none is add new", "", {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}, {}, 1},
        {"the one match", "lit", {Qt::Key_Return}, {"Litre (l)"}, 0},
        {"no highlight, several matches", "gram", {Qt::Key_Return}, {}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DropdownFixture f(1280, std::nullopt, true, false, true);
        f.field()->setFocus(Qt::MouseFocusReason); // focused without opening the list
        if (!c.typed.isEmpty())
            QTest::keyClicks(f.field(), c.typed);
        for (Qt::Key key : c.keys)
            QTest::keyClick(f.field(), key);
        EXPECT_EQ(f.chosen, c.chosen);
        EXPECT_EQ(f.addNewCalls, c.addNewCalls);
        // Only a reported choice has a text to compare; chosen.first() must not be called on an
        // empty list.
        if (!c.chosen.isEmpty()) {
            EXPECT_FALSE(f.view->isListOpen());
            EXPECT_EQ(f.field()->text(), c.chosen.first());
            EXPECT_TRUE(f.field()->hasFocus());
        }
    }
}

TEST(AppDropdown, EachRowIsReadByItsText)
{
    DropdownFixture f(1280, std::nullopt, true, false, true);
    f.field()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f.view->isListOpen());
    QStringList names;
    // The add-new row has an object name of its own, so this collects item rows only, and the
    // comparison also fixes their order.
    for (auto *row : f.view->listPanel()->findChildren<QWidget *>("dropdownRow"))
        names << row->accessibleName();
    EXPECT_EQ(names, kUnits);
    EXPECT_EQ(named<QWidget>(f.view->listPanel(), "dropdownAddNew")->accessibleName(),
              named<QLabel>(f.view->listPanel(), "dropdownAddNewText")->text());

    // The narrow window's sheet alike, and its search field by its hint.
    SearchDropdownSheet sheet(kUnits, -1, {});
    names.clear();
    for (auto *row : sheet.findChildren<QWidget *>("dropdownSheetRow"))
        names << row->accessibleName();
    EXPECT_EQ(names, kUnits);
    auto *search = named<QLineEdit>(&sheet, "dropdownSearchField");
    EXPECT_EQ(search->accessibleName(), search->placeholderText());
}

TEST(AppDropdown, TypedTextWithoutValueIsClearedOnlyWhenTheFocusLeaves)
{
    DropdownFixture f(1280, std::nullopt);
    f.field()->setFocus();
    QTest::keyClicks(f.field(), "Lit");
    EXPECT_EQ(f.field()->text(), "Lit");
    // Moving the focus with the keyboard leaves the list open but clears the text.
    f.other->setFocus(Qt::TabFocusReason);
    // The text is compared only after the focus change and whatever it posted have been handled.
    QApplication::processEvents();
    EXPECT_EQ(f.field()->text(), "");
    EXPECT_TRUE(f.view->isListOpen());
}

TEST(AppDropdown, ATapOutsideClosesTheListAndReachesTheControlBeneath)
{
    DropdownFixture f(1280, std::nullopt);
    f.field()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(f.view->isListOpen());
    // A single click has to do both jobs. If closing the list used it up, the other field would
    // not receive the focus.
    QTest::mouseClick(f.other, Qt::LeftButton);
    EXPECT_FALSE(f.view->isListOpen());
    EXPECT_TRUE(f.other->hasFocus());
}

TEST(AppDropdown, ArrowTogglesTheList)
{
    DropdownFixture f(1280, std::nullopt);
    auto *arrow = named<QToolButton>(f.view, "dropdownArrow");
    QTest::mouseClick(arrow, Qt::LeftButton);
    EXPECT_TRUE(f.view->isListOpen());
    // The second click must end with the list closed. Were it taken first as a tap outside and
    // then as a toggle, the list would close and open again.
    QTest::mouseClick(arrow, Qt::LeftButton);
    EXPECT_FALSE(f.view->isListOpen());
}

TEST(AppDropdown, AValueOutsideTheItemsIsShownWithNoRowMarked)
{
    // "Dozen" is not among kUnits, so the value must be shown as given and not be replaced by, or
    // matched to, some item.
    DropdownFixture f(1280, QString("Dozen"));
    EXPECT_EQ(f.field()->text(), "Dozen");
    f.field()->setFocus();
    QApplication::processEvents();
    for (const auto &row : f.view->listPanel()->rows())
        EXPECT_FALSE(row.selected);
}

TEST(AppDropdown, DisabledControlsNeverOpen)
{
    // Focus and an arrow click each open an enabled list, so both are tried here along with a
    // click into the field.
    DropdownFixture desktop(1280, std::nullopt, true, true);
    desktop.field()->setFocus();
    QTest::mouseClick(desktop.field(), Qt::LeftButton);
    QTest::mouseClick(named<QToolButton>(desktop.view, "dropdownArrow"), Qt::LeftButton);
    EXPECT_FALSE(desktop.view->isListOpen());
    EXPECT_TRUE(desktop.field()->isReadOnly());

    // The narrow form opens its sheet through the navigator, so that is where a wrongly opened one
    // would appear.
    DropdownFixture mobile(800, std::nullopt, true, true);
    QTest::mouseClick(named<QWidget>(mobile.view, "dropdownMobileField"), Qt::LeftButton);
    EXPECT_FALSE(Navigator::instance().isDialogOpen());

    DropdownFixture plain(1280, std::nullopt, false, true);
    EXPECT_FALSE(named<QComboBox>(plain.view, "dropdownCombo")->isEnabled());
}

TEST(AppDropdown, PlainDropdownShowsUpperCaseTextsAndTheCaptionStar)
{
    // Upper case is for display only: choosing the entry shown as "OCCUPIED" reports the item
    // "Occupied". The value "Piece" is deliberately not one of the two items.
    DropdownFixture f(1280, QString("Piece"), false, false, false, {"Available", "Occupied"});
    auto *combo = named<QComboBox>(f.view, "dropdownCombo");
    EXPECT_EQ(combo->itemText(0), "AVAILABLE");
    EXPECT_EQ(combo->itemText(1), "OCCUPIED");
    EXPECT_NE(f.view->findChild<QLabel *>("fieldCaptionStar"), nullptr);
    // Emitted by hand to stand for a user's choice, since QComboBox does not send activated when
    // the index is set from code.
    Q_EMIT combo->activated(1);
    EXPECT_EQ(f.chosen, QStringList{"Occupied"});
}

TEST(AppDropdown, NarrowLayoutPicksThroughTheSearchSheet)
{
    DropdownFixture f(800, std::nullopt);
    ASSERT_EQ(f.view->form(), AppDropdownBase::Form::mobileSearch);
    EXPECT_EQ(named<QLabel>(f.view, "dropdownMobileText")->text(), "Choose");
    QTest::mouseClick(named<QWidget>(f.view, "dropdownMobileField"), Qt::LeftButton);
    ASSERT_TRUE(Navigator::instance().isDialogOpen());
    auto *sheet = qobject_cast<SearchDropdownSheet *>(Navigator::instance().topDialog()->content());
    ASSERT_NE(sheet, nullptr);
    QTest::keyClicks(named<QLineEdit>(sheet, "dropdownSearchField"), "LIT");
    // The sheet's filter holds positions in the item list, not texts; "LIT" matches only "Litre
    // (l)", at index 2. With one row left, finding a row by object name alone is enough for the
    // click below.
    EXPECT_EQ(sheet->filtered(), QList<int>{2});
    QTest::mouseClick(named<QWidget>(sheet, "dropdownSheetRow"), Qt::LeftButton);
    // The choice comes back after the sheet has closed, so events must run before it is compared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.chosen.isEmpty(); }));
    EXPECT_EQ(f.chosen, QStringList{"Litre (l)"});
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
}

TEST(AppDropdown, EmptyItemsShowTheEmptyLineOnDesktopAndAnEmptySheetOnMobile)
{
    DropdownFixture desktop(1280, std::nullopt, true, false, false, {});
    desktop.field()->setFocus();
    QApplication::processEvents();
    EXPECT_NE(desktop.view->listPanel()->findChild<QLabel *>("dropdownEmpty"), nullptr);

    // With no items the sheet can still be built, and it simply has no rows.
    SearchDropdownSheet sheet({}, -1, {});
    EXPECT_TRUE(sheet.findChildren<QWidget *>("dropdownSheetRow").isEmpty());
}
