// How the settings pages line up: captions of a form row level with each other, a charge card's delete
// button level with its fields, the day cards' names starting level, the user card's facts and dividers, the
// narrow settings menu's chevrons and dividers, and the logo sheet's choices under its title.

#include "routed_settings_fixture.h"

#include "features/admin/settings/view/admin_info_desktop.h"
#include "features/admin/settings/view/edit_admin_info_desktop.h"
#include "features/admin/settings/view/language_knob_switch.h"
#include "features/admin/settings/view/language_toggle_widget.h"
#include "features/admin/settings/view/logo_sheet.h"
#include "features/admin/settings/view/settings_screen_mobile.h"
#include "gui/kit/app_text_field.h"
#include "gui/kit/icon_view.h"
#include "support/wait_until.h"

#include <QFrame>
#include <QLabel>

namespace
{

class SettingsAlignment : public RoutedSettingsFixture
{
protected:
    // The top-left corner of `widget` in `page`'s coordinates.
    static QPoint at(const QWidget *widget, const QWidget *page) { return widget->mapTo(page, QPoint(0, 0)); }

    // Shows `widget` at `size` and lets it lay out.
    static void showAt(QWidget &widget, QSize size)
    {
        widget.resize(size);
        widget.show();
        QCoreApplication::processEvents();
    }

    // The field caption of `page` that reads `text`, or null.
    static QLabel *caption(QWidget *page, const QString &text)
    {
        for (QLabel *label : page->findChildren<QLabel *>(QStringLiteral("fieldCaptionText")))
            if (label->isVisible() && label->text().startsWith(text))
                return label;
        return nullptr;
    }
};

TEST_F(SettingsAlignment, TheProfileFormKeepsTheCaptionsOfARowLevel)
{
    // The form as the Profile Settings panel holds it, as a page of its own, and in a narrow panel.
    const struct {
        bool embedded;
        int width;
    } cases[] = {{true, 810}, {false, 1280}, {true, 600}};
    const struct {
        const char *left;
        const char *right;
    } rows[] = {
        {"User Name", "Email"}, {"Mobile Number", "Restaurant Name"}, {"Restaurant Phone", "Address"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        EditAdminInfoDesktop form(c.embedded);
        WidgetTest::showIn(&form, c.width, 900);
        QCoreApplication::processEvents();
        for (const auto &row : rows) {
            SCOPED_TRACE(row.left);
            QLabel *left = caption(&form, QString::fromLatin1(row.left));
            QLabel *right = caption(&form, QString::fromLatin1(row.right));
            ASSERT_TRUE(left && right);
            EXPECT_LT(at(left, &form).x(), at(right, &form).x()); // side by side
            // The address field is two lines tall; its caption and its box start level with the phone's,
            // and the phone's field keeps its own height rather than stretching to the address's (which
            // spreads its caption away from the row's top).
            EXPECT_EQ(at(left, &form).y(), at(right, &form).y());
            for (const QLabel *label : {left, right}) {
                const QWidget *field = label->parentWidget()->parentWidget();
                EXPECT_EQ(at(field, &form).y(), at(left, &form).y()) << label->text().toStdString();
                EXPECT_EQ(field->height(), field->sizeHint().height()) << label->text().toStdString();
            }
        }
    }
}

TEST_F(SettingsAlignment, AChargeCardsDeleteButtonStandsLevelWithItsFields)
{
    auto *form = Get::find<AdminProfileController>();
    ASSERT_TRUE(waitUntil([&] { return !form->chargeItems().isEmpty(); }));
    form->addCharge();
    for (const int width : {1280, 600}) {
        SCOPED_TRACE(width);
        QWidget *page = open(PageRoutes::qrUpload, width);
        ASSERT_TRUE(waitUntil([] { return find("removeCharge0") != nullptr; }));
        const QWidget *remove = find("removeCharge0");
        const QWidget *type = find("chargeType0");
        const QWidget *active = find("chargeActive0");
        const int fieldMiddle = at(type, page).y() + type->height() / 2;
        EXPECT_EQ(at(remove, page).y() + remove->height() / 2, fieldMiddle);
        EXPECT_EQ(at(active, page).y() + active->height() / 2, fieldMiddle);
        // The name and the value stand as far apart as the captioned type and active box.
        const auto gap = [page](const QWidget *left, const QWidget *right) {
            return at(right, page).x() - (at(left, page).x() + left->width());
        };
        EXPECT_EQ(gap(find("chargeName0"), find("chargeValue0")),
                  gap(type->parentWidget(), active->parentWidget()));
        Navigator::instance().back();
    }
}

TEST_F(SettingsAlignment, TheDayNamesStartLevelWhateverTheDaysLetters)
{
    open(PageRoutes::operatingHours, 1280);
    ASSERT_TRUE(waitUntil([] { return find("day1") != nullptr; }));
    QList<int> badgeWidths;
    QList<int> nameStarts;
    for (const char *day : {"day0", "day1"}) {
        QWidget *card = find(day);
        const QLabel *badge = card->findChild<QLabel *>(QStringLiteral("dayBadge"));
        const QLabel *name = card->findChild<QLabel *>(QStringLiteral("dayName"));
        ASSERT_TRUE(badge && name);
        // The badge holds its three letters whole.
        EXPECT_LE(badge->fontMetrics().horizontalAdvance(badge->text()), badge->contentsRect().width())
            << badge->text().toStdString();
        badgeWidths << badge->width();
        nameStarts << name->mapTo(card, QPoint(0, 0)).x();
    }
    EXPECT_EQ(badgeWidths[0], badgeWidths[1]);
    EXPECT_EQ(nameStarts[0], nameStarts[1]);
    Navigator::instance().back();
}

TEST_F(SettingsAlignment, TheUserCardShowsEachFactUnderItsOwnCaption)
{
    AdminInfoDesktop page;
    showAt(page, QSize(800, 600));
    const struct {
        const char *name;
        const char *value;
    } facts[] = {{"userName", "ASHA"}, {"userEmail", "asha@example.com"}, {"userMobile", "9000000001"}};
    for (const auto &fact : facts) {
        const auto *label = page.findChild<QLabel *>(QString::fromLatin1(fact.name));
        ASSERT_TRUE(label) << fact.name;
        EXPECT_EQ(label->text(), QString::fromLatin1(fact.value));
        EXPECT_GE(label->font().weight(), QFont::DemiBold) << fact.name;
    }
    // Joined On has no date for this user and shows a dash.
    EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("userJoinedOn"))->text(), "-");
    // The role chip sits under the name, beside the avatar.
    const QWidget *name = page.findChild<QLabel *>(QStringLiteral("userName"));
    const QWidget *role = page.findChild<QLabel *>(QStringLiteral("userRole"));
    EXPECT_EQ(at(role, &page).x(), at(name, &page).x());
    EXPECT_GT(at(role, &page).y(), at(name, &page).y());
    // Dividers part the head from the contact facts and those from the dates.
    const QWidget *heading = page.findChild<QLabel *>(QStringLiteral("contactHeading"));
    const QWidget *email = page.findChild<QLabel *>(QStringLiteral("userEmail"));
    const QWidget *joined = page.findChild<QLabel *>(QStringLiteral("userJoinedOn"));
    QList<int> dividers;
    for (const QFrame *line : page.findChildren<QFrame *>())
        if (line->property("role").toString() == "divider" && line->isVisible())
            dividers << at(line, &page).y();
    std::sort(dividers.begin(), dividers.end());
    ASSERT_EQ(dividers.size(), 2);
    EXPECT_GT(dividers[0], at(role, &page).y());
    EXPECT_LT(dividers[0], at(heading, &page).y());
    EXPECT_GT(dividers[1], at(email, &page).y());
    EXPECT_LT(dividers[1], at(joined, &page).y());
}

TEST_F(SettingsAlignment, TheNarrowMenuRowsEndWithTheHeaderCardsChevron)
{
    QWidget window;
    auto *menu = new SettingsScreenMobile(&window);
    menu->resize(600, 900);
    showAt(window, QSize(600, 900));
    const QWidget *header = menu->findChild<QWidget *>(QStringLiteral("headerChevron"));
    const QList<QWidget *> rows = menu->findChildren<QWidget *>(QStringLiteral("rowChevron"));
    ASSERT_TRUE(header);
    ASSERT_FALSE(rows.isEmpty());
    const int headerEnd = at(header, menu).x() + header->width();
    for (const QWidget *row : rows)
        EXPECT_EQ(at(row, menu).x() + row->width(), headerEnd);
    // A thin line between two rows, none before the first or after the last.
    const QWidget *card = menu->findChild<QWidget *>(QStringLiteral("settingsMenu"));
    QList<QFrame *> lines;
    for (QFrame *line : card->findChildren<QFrame *>())
        if (line->property("role").toString() == "divider")
            lines << line;
    EXPECT_EQ(lines.size(), rows.size() - 1);
}

TEST_F(SettingsAlignment, TheLogoSheetsChoicesStartUnderItsTitle)
{
    LogoSheet sheet;
    showAt(sheet, QSize(600, 300));
    const QWidget *title = sheet.findChild<QLabel *>(QStringLiteral("logoSheetTitle"));
    ASSERT_TRUE(title);
    for (const char *choice : {"chooseFromGalleryTitle", "takePhotoTitle", "chooseFromGallerySubtitle"}) {
        const QWidget *text = sheet.findChild<QLabel *>(QString::fromLatin1(choice));
        ASSERT_TRUE(text) << choice;
        EXPECT_EQ(at(text, &sheet).x(), at(title, &sheet).x()) << choice;
    }
}

TEST_F(SettingsAlignment, TheLanguageKnobCarriesTheLanguageAndSlidesToItsEnd)
{
    LanguageToggleWidget card;
    showAt(card, QSize(600, 200));
    const auto *icon = card.findChild<IconView *>(QStringLiteral("languageIcon"));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->icon(), AppIcon::translate);
    auto *knob = card.findChild<LanguageKnobSwitch *>(QStringLiteral("languageSwitch"));
    ASSERT_TRUE(knob);
    const struct {
        const char *mark;
        bool atTheRight;
    } steps[] = {{"EN", false}, {"हि", true}, {"EN", false}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.mark);
        if (&step != steps) {
            knob->click(); // to the other language
            QCoreApplication::processEvents();
        }
        // The knob is round, inside the track, at its language's end.
        WidgetTest::finishAnimations(knob);
        const QRectF at = knob->knobRect();
        EXPECT_EQ(knob->text(), QString::fromUtf8(step.mark));
        EXPECT_DOUBLE_EQ(at.width(), at.height());
        EXPECT_TRUE(QRectF(knob->rect()).contains(at));
        EXPECT_EQ(at.center().x() > knob->width() / 2.0, step.atTheRight);
    }
    // Two taps later the program is back in English.
    EXPECT_FALSE(LanguageToggleWidget::isHindi());
}

} // namespace
