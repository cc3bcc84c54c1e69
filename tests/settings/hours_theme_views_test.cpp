// The operating hours and table-QR theme pages as pages of their own at desktop and at phone width: the day
// cards two to a row or one, the wide page's own save button, and nothing running past the page's edge.

#include "routed_settings_fixture.h"

#include "app_services/table_qr_theme.h"
#include "support/wait_until.h"

#include <QAbstractButton>
#include <QLabel>

namespace
{

class SettingsPageViews : public RoutedSettingsFixture
{
protected:
    // The shown labels and buttons that reach past the right edge of `page`.
    static QStringList overflowing(QWidget *page)
    {
        QStringList found;
        for (QWidget *w : page->findChildren<QWidget *>()) {
            if (!w->isVisible() || (!qobject_cast<QLabel *>(w) && !qobject_cast<QAbstractButton *>(w)))
                continue;
            const QRect shown(w->mapTo(page, QPoint(0, 0)), w->size());
            if (shown.right() > page->width())
                found << w->objectName() + u'/' + w->metaObject()->className();
        }
        return found;
    }
};

TEST_F(SettingsPageViews, TheHoursPageFitsBothWidths)
{
    const struct {
        int width;
        bool twoToARow;
        bool ownSave;
    } cases[] = {{1280, true, true}, {600, false, false}};
    for (const auto &c : cases) {
        QWidget *page = open(PageRoutes::operatingHours, c.width);
        ASSERT_TRUE(waitUntil([] { return find("day1") != nullptr; })) << c.width;
        const QWidget *monday = find("day0");
        const QWidget *tuesday = find("day1");
        EXPECT_EQ(monday->y() == tuesday->y(), c.twoToARow) << c.width;
        EXPECT_EQ(find("saveOperatingHours") != nullptr, c.ownSave) << c.width;
        EXPECT_EQ(overflowing(page), QStringList()) << c.width;
        Navigator::instance().back();
    }
}

TEST_F(SettingsPageViews, TheThemePageFitsBothWidths)
{
    for (const int width : {1280, 600}) {
        QWidget *page = open(PageRoutes::tableQrTheme, width);
        ASSERT_TRUE(find("themePreview")) << width;
        EXPECT_TRUE(find("preset4")->isVisible()) << width;
        EXPECT_TRUE(find("endColorTile")->isVisible()) << width;
        EXPECT_EQ(overflowing(page), QStringList()) << width;
        Navigator::instance().back();
    }
}

TEST_F(SettingsPageViews, OnlyTheChosenPresetCarriesAWhiteCheckMark)
{
    open(PageRoutes::tableQrTheme, 1280);
    ASSERT_TRUE(find("preset1"));
    // The white pixels in the middle of a preset circle, where the check mark stands.
    const auto whiteInTheMiddle = [](QWidget *circle) {
        const QImage image = circle->grab().toImage();
        const QRect middle(image.rect().center() - QPoint(12, 12), QSize(24, 24));
        int white = 0;
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            for (int x = middle.left(); x <= middle.right(); ++x)
                white += QColor(image.pixel(x, y)).lightness() >= 250;
        return white;
    };
    const int before = TableQrTheme::current().index();
    TableQrTheme::current().setPreset(1);
    const int chosen = whiteInTheMiddle(find("preset1"));
    TableQrTheme::current().setPreset(2);
    const int notChosen = whiteInTheMiddle(find("preset1"));
    EXPECT_GT(chosen, notChosen + 20);
    EXPECT_GT(whiteInTheMiddle(find("preset2")), 20);
    TableQrTheme::current().setPreset(before);
    Navigator::instance().back();
}

TEST_F(SettingsPageViews, TheChargeCardsCaptionTheirChoicesAndDeleteByIcon)
{
    auto *form = Get::find<AdminProfileController>();
    // The load on registration ends with the default row; a second row makes both deletable.
    ASSERT_TRUE(waitUntil([&] { return !form->chargeItems().isEmpty(); }));
    form->addCharge();
    const struct {
        int width;
        bool oneLine; // the name and value beside the type and active choices
    } cases[] = {{1280, true}, {600, false}};
    for (const auto &c : cases) {
        QWidget *page = open(PageRoutes::qrUpload, c.width);
        ASSERT_TRUE(waitUntil([] { return find("chargeRow1") != nullptr; })) << c.width;
        for (const int index : {0, 1}) {
            SCOPED_TRACE(index);
            const auto named = [&](const char *prefix) {
                return find(QByteArray(prefix + QByteArray::number(index)).constData());
            };
            const QWidget *card = named("chargeRow");
            QStringList captions;
            for (const QLabel *caption : card->findChildren<QLabel *>(QStringLiteral("fieldCaptionText")))
                captions << caption->text();
            EXPECT_EQ(captions, (QStringList{"Charge Name", "Value", "Type", "Active"})) << c.width;
            const auto *remove = qobject_cast<QAbstractButton *>(named("removeCharge"));
            ASSERT_TRUE(remove);
            EXPECT_TRUE(remove->text().isEmpty());
            EXPECT_FALSE(remove->icon().isNull());
            EXPECT_EQ(remove->toolTip(), "Remove");
            const QWidget *name = named("chargeName");
            const QWidget *type = named("chargeType");
            const int nameTop = name->mapTo(card, QPoint(0, 0)).y();
            const int typeTop = type->mapTo(card, QPoint(0, 0)).y();
            EXPECT_EQ(typeTop < nameTop + name->height(), c.oneLine) << c.width;
        }
        EXPECT_EQ(overflowing(page), QStringList()) << c.width;
        Navigator::instance().back();
    }

    // The last card left has nothing to delete.
    open(PageRoutes::qrUpload, 600);
    find<QAbstractButton>("removeCharge1")->click();
    ASSERT_TRUE(waitUntil([] { return find("chargeRow1") == nullptr && find("chargeRow0") != nullptr; }));
    EXPECT_EQ(find("removeCharge0"), nullptr);
    EXPECT_EQ(form->chargeItems().size(), 1);
}

} // namespace
