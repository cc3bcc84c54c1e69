// The "QR & UPI" page's charge cards show each charge's own type: a percentage as "%", the backend's fixed
// charge as "₹"; a save sends every type as it was loaded unless the owner picked another.

#include "routed_settings_fixture.h"

#include "gui/kit/action_button_widget.h"
#include "support/wait_until.h"

#include <QComboBox>

namespace
{

using ChargeTypesView = RoutedSettingsFixture;

// Follows two charges of different types from the backend's answer through the page and back into
// the saved form. The profile controller loads them, the page opens at desktop width and shows one
// card for each, and a click on save posts the form without anything being edited. The posted
// charges must still be "percentage" and "fixed", so a card that fell back to one type for both
// would fail on the way in or on the way out.
TEST_F(ChargeTypesView, EachCardShowsItsChargesTypeAndASaveKeepsIt)
{
    const Json charges =
        Json::array({{{"name", "GST"}, {"type", "percentage"}, {"value", 5}, {"isActive", true}},
                     {{"name", "Packing"}, {"type", "fixed"}, {"value", 20}, {"isActive", true}}});
    const QByteArray answer = QByteArray::fromStdString(Json{
        {"message", "ok"}, {"settings", {{"upiId", "cafe@upi"}, {"gstNumber", "GST1"}, {"charges", charges}}}}
                                                            .dump());
    server.reply("GET", "/api/auth/settings/payment", jsonReply(200, answer));
    server.reply("POST", "/api/auth/settings/payment", jsonReply(200, answer));
    auto *form = Get::find<AdminProfileController>();
    await(form->getPaymentGST());

    open(PageRoutes::qrUpload, 1280);
    // Rows count from 0, so chargeRow1 is the second card and the page is ready for both lookups
    // once it exists.
    ASSERT_TRUE(waitUntil([] { return find("chargeRow1") != nullptr; }));
    EXPECT_EQ(find<QComboBox>("chargeType0")->currentText(), "%");
    EXPECT_EQ(find<QComboBox>("chargeType1")->currentText(), "₹");

    auto *save = find<ActionButtonWidget>("saveQrAndUpi");
    ASSERT_TRUE(save);
    QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
    const auto saves = [this] {
        QList<CapturedRequest> posted;
        // Loading and saving use the same path, so the method is what tells a save from the load
        // before it.
        for (const CapturedRequest &request : requestsTo("/api/auth/settings/payment"))
            if (request.method == "POST")
                posted << request;
        return posted;
    };
    ASSERT_TRUE(waitUntil([&] { return !saves().isEmpty(); }));
    QString sentCharges;
    // The save is a multipart form in which the charges travel as one part holding JSON text.
    for (const MultipartPart &part : saves().last().parts)
        if (part.name == "charges")
            sentCharges = QString::fromUtf8(part.body);
    // With exceptions turned off, text that isn't JSON gives a discarded value, so the next
    // assertion fails and prints what was sent.
    const Json saved = Json::parse(sentCharges.toStdString(), nullptr, false);
    ASSERT_TRUE(saved.is_array()) << sentCharges.toStdString();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0]["type"], "percentage");
    EXPECT_EQ(saved[1]["type"], "fixed");
    EXPECT_EQ(saved[1]["value"], 20);
}

} // namespace
