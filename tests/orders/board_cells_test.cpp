// What the board's rows and cards draw: the items cell (count badge, the amber "+k more ▾" badge, one line
// cut at 160 pixels), the WhatsApp logo on the "WA" buttons of both row forms and on the invoice buttons, a
// status word the program does not know, and the toolbar's page sales.

#include "support/board_fixture.h"

#include "features/admin/orders/view/desktop/items_cell_delegate.h"
#include "features/admin/orders/view/desktop/order_table_desktop.h"
#include "features/admin/orders/view/desktop/order_table_model.h"
#include "features/admin/orders/view/desktop/orders_screen_desktop.h"
#include "features/admin/orders/view/desktop/row_actions_delegate.h"
#include "features/admin/orders/view/mobile/orders_screen_mobile.h"
#include "features/admin/orders/widgets/board_row_texts.h"
#include "features/admin/orders/widgets/invoice_action_buttons.h"
#include "features/admin/orders/widgets/order_search_bar.h"
#include "gui/kit/action_button_widget.h"
#include "gui/kit/whatsapp_logo.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableView>
#include <QToolButton>
#include <cmath>

namespace board_cells_test
{

const std::string kNone = "665f0000000000000000f000";
const std::string kOne = "665f0000000000000000f001";
const std::string kTwo = "665f0000000000000000f002";
const std::string kFive = "665f0000000000000000f005";
const std::string kOdd = "665f0000000000000000f0dd";

Json line(const std::string &name, std::optional<int> quantity)
{
    Json item{{"name", name}, {"priceAtOrderTime", 10}};
    if (quantity)
        item["quantity"] = *quantity;
    return item;
}

// How far apart two colours are, channel by channel.
int distance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Pixels of `image` in `area` within a small distance of `colour`.
int pixelsNear(const QImage &image, const QRect &area, const QColor &colour, int tolerance = 60)
{
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (distance(image.pixelColor(x, y), colour) <= tolerance)
                ++found;
    return found;
}

class BoardCells : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        openBoardPages();
        board->clearAllFilters(false);
        Json none = order(kNone);
        none["charges"] = {{"grandTotal", 100.0}};
        Json one = order(kOne);
        one["items"] = Json::array({line("Masala Dosa", std::nullopt)});
        one["charges"] = {{"grandTotal", 40.4}};
        Json two = order(kTwo);
        two["items"] = Json::array({line("Masala Dosa", 2), line("Cold Coffee", 1)});
        two["charges"] = {{"grandTotal", 60.0}};
        Json five = order(kFive);
        five["items"] = Json::array({line("Paneer Butter Masala With Extra Gravy", 3), line("Garlic Naan", 4),
                                     line("Lassi", 1), line("Gulab Jamun", 2), line("Water", 1)});
        five["charges"] = {{"grandTotal", 200.0}};
        Json odd = order(kOdd, "on_hold");
        odd["charges"] = {{"grandTotal", 7.0}};
        serveOrders(page(Json::array({none, one, two, five, odd}), 1, 1, 5));
        load();
    }

    const AdminOrder &listed(const std::string &id) const
    {
        for (const AdminOrder &o : board->orders())
            if (o.id == QString::fromStdString(id))
                return o;
        throw std::runtime_error("not listed: " + id);
    }

    // The desktop table, shown wide enough for every column without scrolling.
    std::unique_ptr<OrderTableDesktop> shownTable() const
    {
        auto table = std::make_unique<OrderTableDesktop>(board);
        table->resize(1600, 700);
        table->show();
        QApplication::processEvents();
        return table;
    }

    // The table's row of the order `id`, or -1.
    static int rowOf(const OrderTableDesktop &table, const std::string &id)
    {
        for (int r = 0; r < table.model()->rowCount(); ++r)
            if (table.model()->orderAt(r).id == QString::fromStdString(id))
                return r;
        return -1;
    }

    // The card of the order `id` among `page`'s cards.
    static QWidget *cardOf(QWidget &page, const std::string &id)
    {
        for (QWidget *card : page.findChildren<QWidget *>(QStringLiteral("orderCard")))
            if (auto *number = card->findChild<QLabel *>(QStringLiteral("orderNumber"));
                number && number->text().contains(QString::fromStdString(id)))
                return card;
        return nullptr;
    }
};

struct ItemsCase {
    const char *name;
    const std::string *id;
    const char *count;
    const char *more; // "" for no second badge
    const char *line; // "" for no line
};

class ItemsCell : public BoardCells, public testing::WithParamInterface<ItemsCase>
{
};

TEST_P(ItemsCell, ShowsTheCountTheMoreBadgeAndOneCutLineInBothForms)
{
    const ItemsCase &c = GetParam();
    const BoardRow::ItemsCell cell = BoardRow::itemsCell(listed(*c.id));
    EXPECT_EQ(cell.count, QString::fromUtf8(c.count));
    EXPECT_EQ(cell.more, QString::fromUtf8(c.more));
    EXPECT_EQ(cell.line, QString::fromUtf8(c.line));
    // The one text a screen reader reads: the same parts, the badge without its arrow.
    QString preview = cell.count;
    if (!cell.line.isEmpty())
        preview += QStringLiteral(" · ") + cell.line;
    if (!cell.more.isEmpty())
        preview += QStringLiteral(" · ") + cell.more.chopped(2);
    EXPECT_EQ(BoardRow::itemsPreview(listed(*c.id)), preview);

    // The desktop row: the badges and one line of at most 160 pixels, cut with an ellipsis; amber only
    // where there is a second badge.
    const std::unique_ptr<OrderTableDesktop> desktop = shownTable();
    OrderTableDesktop &table = *desktop;
    QTableView *view = table.view();
    const int row = rowOf(table, *c.id);
    ASSERT_GE(row, 0);
    const QRect rect = view->visualRect(table.model()->index(row, OrderTableModel::items));
    const ItemsCellDelegate::Layout layout = ItemsCellDelegate::layoutOf(cell, rect);
    EXPECT_LE(layout.line.width(), ItemsCellDelegate::kLineWidth);
    EXPECT_LE(QFontMetrics(ItemsCellDelegate::lineFont()).horizontalAdvance(layout.shownLine),
              ItemsCellDelegate::kLineWidth);
    EXPECT_EQ(layout.shownLine.endsWith(QStringLiteral("…")),
              QFontMetrics(ItemsCellDelegate::lineFont()).horizontalAdvance(cell.line) > 160);
    EXPECT_GE(view->rowHeight(row), layout.line.bottom() - rect.top()) << "the line is cut off below";
    const QImage drawn = view->viewport()->grab(rect).toImage();
    const QRect inCell = rect.translated(-rect.topLeft());
    EXPECT_EQ(pixelsNear(drawn, inCell, AppTheme::amberDeep) > 20, !cell.more.isEmpty());
    // An order without items reads a plain "0"; any other has its count badge.
    if (cell.line.isEmpty())
        EXPECT_EQ(pixelsNear(drawn, inCell, AppTheme::primary), 0) << "a badge around the 0";
    else
        EXPECT_GT(pixelsNear(drawn, inCell, AppTheme::primary), 20) << "no count badge";

    // The mobile card: the same texts, the line no wider than 160 pixels.
    OrdersScreenMobile cards(board);
    cards.resize(800, 1200);
    cards.show();
    QApplication::processEvents();
    QWidget *card = cardOf(cards, *c.id);
    ASSERT_TRUE(card);
    auto *items = card->findChild<QWidget *>(QStringLiteral("items"));
    ASSERT_TRUE(items);
    EXPECT_EQ(items->findChild<QLabel *>(QStringLiteral("itemsCount"))->text(), QString::fromUtf8(c.count));
    auto *more = items->findChild<QLabel *>(QStringLiteral("itemsMore"));
    EXPECT_EQ(more ? more->text() : QString(), QString::fromUtf8(c.more));
    auto *shownLine = items->findChild<QLabel *>(QStringLiteral("itemsLine"));
    if (*c.line) {
        ASSERT_TRUE(shownLine);
        EXPECT_LE(shownLine->width(), ItemsCellDelegate::kLineWidth);
        EXPECT_FALSE(shownLine->text().contains(u'\n')) << "more than one line";
        EXPECT_LE(shownLine->fontMetrics().horizontalAdvance(shownLine->text()), shownLine->width());
    } else {
        EXPECT_FALSE(shownLine);
    }
    // A tap on the cell shows every item, not the order's page.
    QTest::mouseClick(items, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_FALSE(board->selectedOrder());
}

INSTANTIATE_TEST_SUITE_P(
    Board, ItemsCell,
    testing::Values(ItemsCase{"NoItems", &kNone, "0", "", ""},
                    ItemsCase{"OneItemWithoutQuantity", &kOne, "1 item", "", "Masala Dosa x1"},
                    ItemsCase{"TwoItems", &kTwo, "2 Items", "", "Masala Dosa x2, Cold Coffee x1"},
                    ItemsCase{"FiveItems", &kFive, "5 Items", "+3 more ▾",
                              "Paneer Butter Masala With Extra Gravy x3, Garlic Naan x4"}),
    [](const auto &info) { return std::string(info.param.name); });

// The logo as `WhatsAppLogo` draws it, laid over a fill of `background`.
QImage logoOver(const QColor &background, int size, const QColor &colour)
{
    QImage expected(size, size, QImage::Format_ARGB32);
    expected.fill(background);
    QPainter painter(&expected);
    painter.drawPixmap(0, 0, WhatsAppLogo::pixmap(size, colour));
    painter.end();
    return expected;
}

QImage argb(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// How many pixels of `a` differ from `b` by more than a rounding.
int differingPixels(const QImage &a, const QImage &b)
{
    int differing = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (distance(a.pixelColor(x, y), b.pixelColor(x, y)) > 24)
                ++differing;
    return differing;
}

TEST_F(BoardCells, TheLogoIsTheBubbleWithItsHandsetCutOut)
{
    const QImage logo = WhatsAppLogo::pixmap(48, AppTheme::whatsAppTeal).toImage();
    int bubble = 0;
    int holes = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const bool insideCircle = std::hypot(x - 24.0, y - 24.0) < 16.0;
            if (!insideCircle)
                continue;
            const QColor pixel = logo.pixelColor(x, y);
            if (pixel.alpha() > 200 && distance(pixel, AppTheme::whatsAppTeal) < 10)
                ++bubble;
            else if (pixel.alpha() < 40)
                ++holes;
        }
    EXPECT_GT(bubble, 300) << "no bubble drawn (is the SVG module there?)";
    EXPECT_GT(holes, 40) << "the handset is not cut out";
}

TEST_F(BoardCells, TheWhatsAppButtonsDrawTheLogo)
{
    const QPixmap teal = WhatsAppLogo::pixmap(16, AppTheme::whatsAppTeal);

    // The desktop row: the logo over the button's own fill, where the chat glyph used to be.
    const std::unique_ptr<OrderTableDesktop> desktop = shownTable();
    OrderTableDesktop &table = *desktop;
    QTableView *view = table.view();
    const QRect cell = view->visualRect(table.model()->index(0, OrderTableModel::actions));
    QRect button;
    for (const auto &[action, rect] : RowActionsDelegate::buttons(table.model()->orderAt(0), cell))
        if (action == RowActionsDelegate::Action::whatsApp)
            button = rect;
    ASSERT_TRUE(button.isValid());
    const QRect icon(button.left() + 8, button.top() + (button.height() - 16) / 2, 16, 16);
    const QImage shown = view->viewport()->grab(icon).toImage();
    const QColor fill = view->viewport()
                            ->grab(QRect(button.left() + 4, button.center().y(), 1, 1))
                            .toImage()
                            .pixelColor(0, 0);
    EXPECT_LE(differingPixels(shown, logoOver(fill, 16, AppTheme::whatsAppTeal)), 4);

    // The mobile card's button.
    OrdersScreenMobile cards(board);
    cards.resize(800, 1200);
    cards.show();
    QApplication::processEvents();
    QWidget *card = cardOf(cards, kTwo);
    ASSERT_TRUE(card);
    auto *whatsApp = card->findChild<QToolButton *>(QStringLiteral("whatsAppBill"));
    ASSERT_TRUE(whatsApp);
    EXPECT_EQ(argb(whatsApp->icon().pixmap(16)), argb(teal));

    // The invoice buttons of a billed order: the header pill and the bottom bar's tile, in white.
    AdminOrder billed = listed(kTwo);
    billed.invoiceId = QStringLiteral("inv-1");
    board->setSelectedOrder(billed);
    InvoiceActionButtons header(board, /*isHeader=*/true);
    InvoiceActionButtons tiles(board, /*isHeader=*/false);
    auto *pill = header.findChild<ActionButtonWidget *>(QStringLiteral("sendWhatsAppButton"));
    ASSERT_TRUE(pill);
    QLabel *logo = nullptr;
    for (auto *label : pill->findChildren<QLabel *>())
        if (!label->pixmap().isNull())
            logo = label;
    ASSERT_TRUE(logo);
    EXPECT_EQ(argb(logo->pixmap()), argb(WhatsAppLogo::pixmap(18, AppTheme::white)));
    auto *tile = tiles.findChild<QToolButton *>(QStringLiteral("sendWhatsAppButton"));
    ASSERT_TRUE(tile);
    EXPECT_EQ(argb(tile->icon().pixmap(20)), argb(WhatsAppLogo::pixmap(20, AppTheme::white)));
}

TEST_F(BoardCells, AStatusWordTheProgramDoesNotKnowShowsAsSentAndOffersNoChange)
{
    OrderTableDesktop table(board);
    int row = -1;
    for (int r = 0; r < table.model()->rowCount(); ++r)
        if (table.model()->orderAt(r).id == QString::fromStdString(kOdd))
            row = r;
    ASSERT_GE(row, 0);
    const QModelIndex status = table.model()->index(row, OrderTableModel::status);
    EXPECT_EQ(status.data().toString(), "on_hold");
    EXPECT_FALSE(table.model()->flags(status) & Qt::ItemIsEditable);
    EXPECT_NE(status.data(Qt::ForegroundRole).value<QColor>(), AppTheme::orange) << "drawn as pending";

    OrdersScreenMobile cards(board);
    cards.resize(800, 1200);
    cards.show();
    QWidget *card = cardOf(cards, kOdd);
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->findChild<QComboBox *>(QStringLiteral("statusDropdown")));
    auto *chip = card->findChild<QLabel *>(QStringLiteral("statusChip"));
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->text(), "on_hold");
}

// A card's status box is one tinted chip: its drop-down part keeps the chip's tint (the style draws no
// button of its own there) and its arrow is drawn in the status colour.
TEST_F(BoardCells, ACardsStatusBoxDrawsItsArrowInTheStatusColourOnItsOwnTint)
{
    OrdersScreenMobile cards(board);
    cards.resize(800, 1200);
    cards.show();
    QApplication::processEvents();
    auto *box = cards.findChild<QComboBox *>(QStringLiteral("statusDropdown"));
    ASSERT_TRUE(box);
    const QColor status = box->palette().color(QPalette::ButtonText);
    const QImage image = box->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const int middle = image.height() / 2;
    const QColor tint = image.pixelColor(qRound(4 * ratio), middle);
    EXPECT_NE(tint, status);
    int arrow = 0;
    int other = 0;
    // The drop-down part: the right 20 pixels, clear of the rounded corners.
    for (int y = qRound(4 * ratio); y < image.height() - qRound(4 * ratio); ++y)
        for (int x = image.width() - qRound(20 * ratio); x < image.width() - qRound(6 * ratio); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel == status)
                ++arrow;
            else if (pixel != tint && std::abs(pixel.lightness() - tint.lightness()) > 40)
                ++other;
        }
    EXPECT_GT(arrow, 4) << "the arrow in the status colour";
    EXPECT_LT(other, 8) << "nothing but the tint and the arrow's blended edge";
}

// The first column of `area` in `image` holding a pixel far from the area's own fill (read at its left edge,
// half-way down): where its text, badge or button starts; -1 when the area is empty.
int inkStart(const QImage &image, const QRect &area)
{
    const QColor fill = image.pixelColor(area.left(), area.center().y());
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (distance(image.pixelColor(x, y), fill) > 150)
                return x - area.left();
    return -1;
}

// Each column's title starts at the x its cells' text (or the items cell's badge) starts at.
TEST_F(BoardCells, EveryColumnTitleStartsWhereItsCellsTextStarts)
{
    const std::unique_ptr<OrderTableDesktop> desktop = shownTable();
    OrderTableDesktop &table = *desktop;
    QTableView *view = table.view();
    QHeaderView *header = view->horizontalHeader();
    ASSERT_EQ(header->mapTo(view, QPoint()).x(), view->viewport()->mapTo(view, QPoint()).x());
    const QImage titles = header->grab().toImage();
    const QImage cells = view->viewport()->grab().toImage();
    ASSERT_EQ(titles.devicePixelRatio(), 1.0);
    const int row = rowOf(table, kTwo);
    ASSERT_GE(row, 0);
    for (const int column :
         {OrderTableModel::orderId, OrderTableModel::customer, OrderTableModel::table, OrderTableModel::items,
          OrderTableModel::total, OrderTableModel::status, OrderTableModel::time, OrderTableModel::dueIn}) {
        const QString title = table.model()->headerData(column, Qt::Horizontal).toString();
        SCOPED_TRACE(title.toStdString());
        const QRect section(header->sectionViewportPosition(column), 0, header->sectionSize(column),
                            header->height());
        const int titleX = inkStart(titles, section);
        const int cellX = inkStart(cells, view->visualRect(table.model()->index(row, column)));
        ASSERT_GE(titleX, 0);
        ASSERT_GE(cellX, 0) << table.model()->index(row, column).data().toString().toStdString();
        EXPECT_LE(std::abs(titleX - cellX), 1) << "title at " << titleX << ", cell at " << cellX;
    }
}

} // namespace board_cells_test

// The board reads an amount as every other screen and the receipt do: two decimals, halves rounded as the
// amount is written (2.675 is ₹2.68 though its binary value lies below the half).
TEST(BoardRowAmount, ReadsTwoDecimalsRoundedAsWritten)
{
    const QList<std::pair<double, const char *>> cases = {
        {241, "₹241.00"},     {120.5, "₹120.50"},
        {19.99, "₹19.99"},    {0.07, "₹0.07"},
        {1.005, "₹1.01"},     {0.125, "₹0.13"},
        {2.675, "₹2.68"},     {0, "₹0.00"},
        {-45.5, "-₹45.50"},   {1e13, "₹10000000000000.00"},
        {99.999, "₹100.00"},  {1234567.89, "₹1234567.89"},
        {341.325, "₹341.33"},
    };
    for (const auto &[rupees, text] : cases) {
        SCOPED_TRACE(rupees);
        EXPECT_EQ(BoardRow::amount(rupees), QString::fromUtf8(text));
    }
}
