// The table form: filling it from a table, the QR tokens, and the delayed reset after the page is left.

#include "tables_fixture.h"

#include "features/admin/tables/widgets/table_chair_layout.h"
#include "tables/gate_wait.h"

#include <QClipboard>
#include <QGuiApplication>

namespace
{

class TablesForm : public TablesFixture
{
};

// Checks how missing and odd values become form values. A status the form does not offer,
// "cleaning", falls back to Available, "RESERVED" is matched whatever its case, a missing capacity
// becomes 1, and a price of 150 is shown as "150.0".
TEST_F(TablesForm, EditTapFillsTheFormFromTheTable)
{
    makeController();
    const struct {
        const char *json;
        const char *status;
        int capacity;
        const char *price;
        QStringList amenities;
    } cases[] = {
        {R"({"_id":"a","status":"cleaning","capacity":2})", "Available", 2, "", {}},
        {R"({"_id":"b","status":"RESERVED","pricePerHour":150})", "Reserved", 1, "150.0", {}},
        {R"({"_id":"c","pricePerHour":99.5,"amenities":["Balcony","AC"]})",
         "Available",
         1,
         "99.5",
         {"Balcony", "AC"}},
    };
    for (const auto &c : cases) {
        // One controller takes the tables in turn, so a value left over from the table before
        // would show: the first sets capacity 2, and the second, which has none, must give 1.
        controller->onEditTableTap(TableModel::fromJson(Json::parse(c.json)));
        EXPECT_EQ(controller->selectedStatus.value(), QString::fromLatin1(c.status)) << c.json;
        EXPECT_EQ(controller->capacity.value(), c.capacity) << c.json;
        EXPECT_EQ(controller->pricePerHourController.text(), QString::fromLatin1(c.price)) << c.json;
        EXPECT_EQ(controller->selectedAmenities.value(), c.amenities) << c.json;
    }
    // An amenity outside the options is sent back with the table.
    EXPECT_EQ(controller->buildRequest().toJson()["amenities"], Json::array({"Balcony", "AC"}));
}

// The token is the data parameter of a link, decoded and then trimmed: "%20tok%20" becomes " tok "
// and then "tok". If that parameter is missing, empty or blank, the whole text is returned, as it
// is for text that is not a link. Blank input gives an empty token.
TEST_F(TablesForm, TokenExtraction)
{
    const struct {
        const char *text;
        const char *token;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {" abc ", "abc"},
        {"https://tunzo.example/t?data=%20tok%20&x=1", "tok"},
        {"https://tunzo.example/t?data=", "https://tunzo.example/t?data="},
        {"https://tunzo.example/t?data=%20%20", "https://tunzo.example/t?data=%20%20"},
        {"https://tunzo.example/t?other=1", "https://tunzo.example/t?other=1"},
        {"https://tunzo.example/t", "https://tunzo.example/t"},
        {"not a link ?data=x", "not a link ?data=x"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TablesController::_extractQrToken(QString::fromLatin1(c.text)),
                  QString::fromLatin1(c.token))
            << c.text;
}

TEST_F(TablesForm, AddingTokensChecksLengthAndDuplicates)
{
    makeController();
    // This token has 24 characters, the required length, so left(23) below is one character short.
    const QString token = QStringLiteral("65f1a2b3c4d5e6f7a8b9c0d1");
    const struct {
        QString text;
        bool added;
        // A null message means that adding the token must show nothing.
        const char *message;
    } cases[] = {
        {QStringLiteral("https://tunzo.example/m?data=") + token, true, nullptr},
        {token, false, "This QR code is already added to this table."},
        {QStringLiteral("https://tunzo.example/m?data=") + token.left(23), false,
         "QR code token must be exactly 24 characters."},
        {QStringLiteral("  "), false, "Invalid QR code format."},
    };
    for (const auto &c : cases) {
        // Clearing the messages lets each case be compared with exactly what it caused itself.
        feedback->messages.clear();
        EXPECT_EQ(controller->addQrCodeToList(c.text), c.added) << c.text.toStdString();
        EXPECT_EQ(feedback->messages, c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList())
            << c.text.toStdString();
    }
    EXPECT_EQ(controller->qrCodeList.value(), QStringList{token});
}

TEST_F(TablesForm, ConfirmedRemovalTakesOnlyThatToken)
{
    makeController();
    controller->qrCodeList = QStringList{"one", "two", "three"};
    // A declined question must leave the three tokens alone.
    feedback->confirmAnswer = false;
    await(controller->confirmAndRemoveQrCode(1));
    EXPECT_EQ(controller->qrCodeList.value().size(), 3);

    feedback->confirmAnswer = true;
    await(controller->confirmAndRemoveQrCode(1));
    // Index 7 is past the end of the list, which has two tokens left by now. The call must change
    // nothing and must not fail.
    await(controller->confirmAndRemoveQrCode(7));
    EXPECT_EQ(controller->qrCodeList.value(), (QStringList{"one", "three"}));
    // The question counts from one, so index 1 is shown to the user as QR 2.
    EXPECT_TRUE(feedback->questions.first().contains(QStringLiteral(" QR 2?")));
    EXPECT_EQ(feedback->buttonTexts.first(), QStringLiteral("Yes, Remove / "));
}

TEST_F(TablesForm, CopyPutsTheTokenOnTheClipboard)
{
    makeController();
    controller->copyQrCodeToClipboard(QStringLiteral("tok-1"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "tok-1");
    EXPECT_EQ(feedback->messages.size(), 1);
}

TEST_F(TablesForm, UploadedPictureAddsItsDecodedToken)
{
    const QString token = QStringLiteral("65f1a2b3c4d5e6f7a8b9c0d1");
    // Ignores the picture and answers with whatever text holds at that moment. The empty optional
    // it starts with stands for a picture that could not be decoded.
    struct FixedDecoder : QrDecoderService {
        std::optional<QString> text;
        QCoro::Task<std::optional<QString>> decodeQrFromImage(PickedImage) override { co_return text; }
    };
    auto decoder = std::make_shared<FixedDecoder>();
    std::optional<PickedImage> picked;
    // The picker captures picked by reference, so assigning to it between calls changes what the
    // next scan receives. An empty optional means that the user chose nothing.
    makeController({.pickImage = [&]() -> QCoro::Task<std::optional<PickedImage>> { co_return picked; },
                    .decoder = decoder});

    await(controller->scanOrUploadQrCode()); // nothing picked: nothing happens
    EXPECT_TRUE(feedback->messages.isEmpty());
    // The busy indicator may appear only once there is a picture to read, so cancelling the picker
    // must not make it flash.
    EXPECT_EQ(feedback->busyShown, 0);

    // The bytes are no real image, which does not matter because FixedDecoder does not look at
    // them. The decoder still has no text, so this scan gets as far as decoding and fails there.
    picked = PickedImage{QStringLiteral("/tmp/qr.png"), QStringLiteral("qr.png"), 3, QByteArray("png")};
    await(controller->scanOrUploadQrCode());
    EXPECT_EQ(feedback->messages.last(),
              "Could not decode QR code from the selected image. Please upload a clear image.");

    // The decoded text is a link, yet the bare token ends up in the list, so a picture goes
    // through the same extraction as typed text.
    decoder->text = QStringLiteral("https://tunzo.example/m?data=") + token;
    await(controller->scanOrUploadQrCode());
    EXPECT_EQ(controller->qrCodeList.value(), QStringList{token});
    EXPECT_EQ(feedback->busyTexts.last(), "Reading QR code...");
    EXPECT_EQ(feedback->busyShown, feedback->busyHidden);
}

TEST_F(TablesForm, PendingResetNeverEmptiesAFormOpenedAfterIt)
{
    // The gate takes the place of the delay and holds every wait until releaseAll(). The test thus
    // decides when a reset fires, and no real time passes.
    GateWait gate;
    makeController({.wait = gate.wait()});
    const auto table = TableModel::fromJson(Json::parse(R"({"_id":"a","tableNumber":"T1"})"));

    controller->onEditTableTap(table);
    controller->scheduleFormReset();   // the page was left
    controller->onEditTableTap(table); // another card's edit, within the delay
    // The reset scheduled before the second tap comes due now. It belongs to the form that was
    // left, so it must not clear the one opened since.
    gate.releaseAll();
    EXPECT_EQ(controller->tableNumberController.text(), "T1");
    EXPECT_TRUE(controller->selectedTable.value().has_value());

    // The same steps without a new tap: this reset is still current and empties the form. Without
    // this half, a reset that did nothing at all would pass the test.
    controller->scheduleFormReset();
    gate.releaseAll();
    EXPECT_TRUE(controller->tableNumberController.text().isEmpty());
    EXPECT_FALSE(controller->selectedTable.value().has_value());
    EXPECT_EQ(gate.delays.first(), TablesController::kFormResetDelay);
}

TEST_F(TablesForm, AddTableAlwaysOpensAnEmptyForm)
{
    makeController();
    controller->onEditTableTap(TableModel::fromJson(Json::parse(R"({"_id":"a","tableNumber":"T1"})")));
    // Adding right after an edit must drop the chosen table as well as the texts, since a leftover
    // selection would tie the new form to the old table.
    controller->onAddTableTap();
    EXPECT_FALSE(controller->selectedTable.value().has_value());
    EXPECT_TRUE(controller->tableNumberController.text().isEmpty());
}

TEST_F(TablesForm, WhatsAppMessage)
{
    const auto table =
        TableModel::fromJson(Json::parse(R"({"tableNumber":"T4","qrCodeUrl":"https://t.example/q"})"));
    const QString message = TablesController::tableQrWhatsAppMessage(table, QStringLiteral("Spice Hub"));
    EXPECT_TRUE(
        message.startsWith(QStringLiteral("🍽️ *Spice Hub* - T4\n\nScan QR or click link below to view "
                                          "menu & place your order:\nhttps://t.example/q\n\nScan QR, "
                                          "Select Items & Place Order! 🚀\n\n")));
    // With neither a table number nor a restaurant name, the message falls back to the word
    // "Table" and the translated application name. Both checks compare just the start of the
    // message, so what follows is not covered here.
    const QString unnamed = TablesController::tableQrWhatsAppMessage(TableModel{}, {});
    EXPECT_TRUE(
        unnamed.startsWith(QStringLiteral("🍽️ *") + trKey(QStringLiteral("appName")) + "* - Table\n"));
}

// Seats are dealt to the four sides in turn, so two sides differ by one chair at most. Seven seats
// give one to each side and the other three to the first three sides: 2, 2, 2, 1. A negative count
// is treated like zero.
TEST(TableChairLayout, ChairsPerSide)
{
    using TableChairLayout::Sides;
    const struct {
        int seats;
        Sides sides;
    } cases[] = {{-1, {0, 0, 0, 0}}, {0, {0, 0, 0, 0}},  {1, {1, 0, 0, 0}}, {2, {1, 1, 0, 0}},
                 {3, {1, 1, 1, 0}},  {4, {1, 1, 1, 1}},  {5, {2, 1, 1, 1}}, {6, {2, 2, 1, 1}},
                 {7, {2, 2, 2, 1}},  {10, {3, 3, 2, 2}}, {20, {5, 5, 5, 5}}};
    for (const auto &c : cases)
        EXPECT_TRUE(TableChairLayout::chairsPerSide(c.seats) == c.sides) << c.seats;
}

TEST(TableChairLayout, ChairOffsetsAlongASide)
{
    // A lone chair has an offset of its own; 88 is not one of the places used in a row of five.
    EXPECT_EQ(TableChairLayout::chairOffset(1, 0), 88);
    QList<int> five;
    for (int i = 0; i < 5; ++i)
        five << TableChairLayout::chairOffset(5, i);
    // Five chairs start at 40 and stand 32 apart, so the last is at 40 + 4 * 32 = 168.
    EXPECT_EQ(five, (QList<int>{40, 72, 104, 136, 168}));
}

} // namespace
