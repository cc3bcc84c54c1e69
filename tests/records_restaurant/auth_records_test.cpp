// Sign-in records: roles, rights and the decisions made from them, banners, and the recovery answers.

#include <gtest/gtest.h>

#include "core/models/json_read.h"
#include "core/models/request_model/auth/login_request.h"
#include "core/models/response_model/auth/auth_banner_response.h"
#include "core/models/response_model/auth/login_response.h"
#include "core/models/response_model/auth/password_recovery_responses.h"

namespace
{

TEST(UserRole, ParsesEveryVariantTheBackendSends)
{
    struct Case {
        std::optional<QString> text;
        UserRole role;
    };
    // Matching trims the ends and ignores case but does not touch the inside of a word:
    // "super_admin" is known, "super admin" with a space is not. "staff" reads as waiter and
    // "diner" as user. Missing, empty and unlisted words such as "cashier" become unknown, not
    // user, so an unexpected role is not mistaken for a diner.
    const Case cases[] = {
        {QStringLiteral("super"), UserRole::superAdmin},
        {QStringLiteral("superadmin"), UserRole::superAdmin},
        {QStringLiteral("super_admin"), UserRole::superAdmin},
        {QStringLiteral("  Super_Admin \n"), UserRole::superAdmin},
        {QStringLiteral("SUPERADMIN"), UserRole::superAdmin},
        {QStringLiteral("admin"), UserRole::admin},
        {QStringLiteral("ADMIN"), UserRole::admin},
        {QStringLiteral("waiter"), UserRole::waiter},
        {QStringLiteral("staff"), UserRole::waiter},
        {QStringLiteral("Staff"), UserRole::waiter},
        {QStringLiteral("manager"), UserRole::manager},
        {QStringLiteral(" Manager "), UserRole::manager},
        {QStringLiteral("user"), UserRole::user},
        {QStringLiteral("diner"), UserRole::user},
        {QStringLiteral("Diner"), UserRole::user},
        {QStringLiteral("owner"), UserRole::unknown},
        {QStringLiteral("cashier"), UserRole::unknown},
        {QStringLiteral("super admin"), UserRole::unknown},
        {QStringLiteral(""), UserRole::unknown},
        {std::nullopt, UserRole::unknown},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.value_or(QStringLiteral("<none>")).toStdString());
        EXPECT_EQ(UserRoleX::fromString(c.text), c.role);
    }
    // The text form carries the enum's name as a prefix and its camel case, so it differs from the
    // backend words listed above.
    EXPECT_EQ(UserRoleX::toString(UserRole::superAdmin), QStringLiteral("UserRole.superAdmin"));
    EXPECT_EQ(UserRoleX::toString(UserRole::unknown), QStringLiteral("UserRole.unknown"));
}

TEST(User, DecisionsFollowRoleAndRights)
{
    // The six flags are filled by position, in the order declared here. A flag added in the middle
    // shifts the later ones in each row, and the compiler does not notice because they are all
    // bool.
    struct Case {
        const char *what;
        const char *user;
        bool admin, waiterDashboard, staffOrWaiter, editOrder, printInvoice, whatsappInvoice;
    };
    // Every right is refused here, so whatever a user with this object may still do comes from the
    // role alone.
    const char *noRights =
        R"({"manageOrders":false,"manageTables":false,"manageMenu":false,"posBilling":false,)"
        R"("editOrder":false,"printInvoice":false,"whatsappInvoice":false})";
    // These strings must be named variables that live as long as the table: a Case keeps only the
    // pointer from c_str(), which would dangle if the string were a temporary.
    const std::string adminWithoutRights = std::string(R"({"role":"admin","permissions":)") + noRights + "}";
    const std::string superWithoutRights = std::string(R"({"role":"super","permissions":)") + noRights + "}";
    const std::string managerWithoutRights =
        std::string(R"({"role":"manager","permissions":)") + noRights + "}";
    // Role comes first, then rights. An admin with every right refused may still edit and print,
    // while a manager with the same rights may not, though the waiter dashboard stays open because
    // it follows the role. Without a rights object the three actions are allowed, even for the
    // unknown role of "cashier". With a partial object only the refused flag changes: the diner
    // loses printing but keeps editing.
    const Case cases[] = {
        {"staff who may not edit", R"({"role":"staff","permissions":{"editOrder":false}})", false, true, true,
         false, true, true},
        {"admin without rights", adminWithoutRights.c_str(), true, false, false, true, true, true},
        {"super admin without rights", superWithoutRights.c_str(), true, false, false, true, true, true},
        {"manager without rights", managerWithoutRights.c_str(), false, true, true, false, false, false},
        {"waiter without a rights object", R"({"role":"waiter"})", false, true, true, true, true, true},
        {"cashier", R"({"role":"cashier"})", false, false, false, true, true, true},
        {"no role", R"({})", false, false, false, true, true, true},
        {"diner", R"({"role":"diner","permissions":{"printInvoice":false}})", false, false, false, true,
         false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto user = login_response::User::fromJson(Json::parse(c.user));
        EXPECT_EQ(user.canAccessAdminDashboard(), c.admin);
        EXPECT_EQ(user.canAccessWaiterDashboard(), c.waiterDashboard);
        // A manager counts as staff here too, so this agrees with the waiter dashboard in each row
        // of the table.
        EXPECT_EQ(user.isStaffOrWaiter(), c.staffOrWaiter);
        EXPECT_EQ(user.canEditOrder(), c.editOrder);
        EXPECT_EQ(user.canPrintInvoice(), c.printInvoice);
        EXPECT_EQ(user.canWhatsappInvoice(), c.whatsappInvoice);
    }
}

TEST(User, WithoutRightsWritesThemAsNull)
{
    const auto user = login_response::User::fromJson(Json::parse(R"({"role":"staff"})"));
    // A missing rights object stays missing instead of being filled with defaults, so "nothing was
    // sent" can still be told from "sent with default values" and is written back as null.
    EXPECT_FALSE(user.permissions.has_value());
    EXPECT_TRUE(user.toJson()["permissions"].is_null());
}

TEST(UserPermissions, MissingFlagsTakeTheirDefaults)
{
    // Taking orders, editing, printing and sending invoices default to allowed; tables, menu and
    // billing default to refused. Changing a default changes what a user can do whenever the
    // backend leaves that flag out.
    const char *defaults =
        R"({"manageOrders":true,"manageTables":false,"manageMenu":false,"posBilling":false,)"
        R"("editOrder":true,"printInvoice":true,"whatsappInvoice":true})";
    // The expected text is parsed and dumped again, so both sides get the same formatting and only
    // the content is compared.
    EXPECT_EQ(UserPermissions::fromJson(Json::object()).toJson().dump(), Json::parse(defaults).dump());
    // A null value in place of the object gives the same defaults as an empty object.
    EXPECT_EQ(UserPermissions::fromJson(Json()).toJson().dump(), Json::parse(defaults).dump());
    // A null flag counts as missing and takes its default, true for manageOrders, while the given
    // manageMenu overrides its default of false.
    EXPECT_EQ(
        UserPermissions::fromJson(Json::parse(R"({"manageOrders":null,"manageMenu":true})")).toJson().dump(),
        Json::parse(R"({"manageOrders":true,"manageTables":false,"manageMenu":true,"posBilling":false,)"
                    R"("editOrder":true,"printInvoice":true,"whatsappInvoice":true})")
            .dump());
    // Flags are not converted: the text "true" is an error, and it fails the whole login answer,
    // not just the rights. The number 1 is refused in the same way below.
    EXPECT_THROW(LoginResponse::fromJson(Json::parse(R"({"user":{"permissions":{"manageTables":"true"}}})")),
                 JsonReadError);
    EXPECT_THROW(UserPermissions::fromJson(Json::parse(R"({"posBilling":1})")), JsonReadError);
}

TEST(LoginRequest, WritesMobileOnlyWhenGiven)
{
    // A null mobile leaves its key out altogether, whereas a null username or password is still
    // written as null, as the empty request below shows.
    LoginRequest request{QStringLiteral("asha"), QStringLiteral("secret"), QString()};
    EXPECT_EQ(request.toJson().dump(), R"({"username":"asha","password":"secret"})");
    request.mobile = QStringLiteral("asha");
    EXPECT_EQ(request.toJson().dump(), R"({"username":"asha","password":"secret","mobile":"asha"})");
    EXPECT_EQ(LoginRequest{}.toJson().dump(), R"({"username":null,"password":null})");
}

TEST(Banners, CleanUrlRecoversTheRealAddress)
{
    struct Case {
        Json value;
        std::optional<QString> expected;
    };
    // When a full address has been glued behind a host, the part from the second scheme onwards is
    // kept, even if one scheme is http and the other https. Relative paths are only trimmed. Blank
    // text, a JSON null and the word "null" mean that there is no banner, and a number such as 42
    // is taken as text.
    const Case cases[] = {
        {"https://cdn.example/b.png", QStringLiteral("https://cdn.example/b.png")},
        {"https://api.example/uploads/https://cdn.example/b.png",
         QStringLiteral("https://cdn.example/b.png")},
        {"http://api.example/http://cdn.example/b.png", QStringLiteral("http://cdn.example/b.png")},
        {"https://api.example/http://cdn.example/b.png", QStringLiteral("http://cdn.example/b.png")},
        {"  /uploads/b.png  ", QStringLiteral("/uploads/b.png")},
        {"null", std::nullopt},
        {"   ", std::nullopt},
        {"", std::nullopt},
        {Json(), std::nullopt},
        {42, QStringLiteral("42")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value.dump());
        EXPECT_EQ(Banners::cleanUrl(c.value), c.expected);
    }
}

TEST(Banners, LoginIsHeldAsTextAndTheOthersAsSent)
{
    const auto banners =
        AuthBanerResponse::fromJson(
            Json::parse(
                R"({"banners":{"login":42,"signup":[1,"a"],"forgot_password":"https://h/https://c/f.png"}})"))
            .banners.value();
    // login is turned into text while reading, so the number 42 is held as "42" and is written
    // back as text too.
    EXPECT_EQ(banners.loginValue, QStringLiteral("42"));
    EXPECT_EQ(banners.login(), QStringLiteral("42"));
    // The accessor cleans the address on request; the stored value stays as it was sent. That is
    // why the written form below still has the longer address, and why signup keeps its list
    // unchanged.
    EXPECT_EQ(banners.forgotPassword(), QStringLiteral("https://c/f.png"));
    EXPECT_EQ(banners.toJson().dump(),
              R"({"login":"42","signup":[1,"a"],"forgot_password":"https://h/https://c/f.png"})");
}

TEST(PasswordRecovery, ResetAnswerNeedsAllThreeAndKeepsNoPassword)
{
    const Json answer =
        Json::parse(R"({"message":"Password updated","status":true,"password":"n3w-secret"})");
    const auto reset = ForgetPasswordResponse::fromJson(answer);
    EXPECT_EQ(reset.message, QStringLiteral("Password updated"));
    EXPECT_TRUE(reset.status);
    // The password is required in the answer but must not reach the written record, so the whole
    // dump is searched for its value, whatever key it might sit under.
    EXPECT_EQ(reset.toJson().dump().find("n3w-secret"), std::string::npos);
    for (const char *missing : {"message", "status", "password"}) {
        // A fresh copy for each round means that exactly one key is missing each time; erasing
        // from the shared answer would let a later round pass because of an earlier removal.
        Json without = answer;
        without.erase(missing);
        EXPECT_THROW(ForgetPasswordResponse::fromJson(without), JsonReadError) << missing;
    }
    // Although it is not kept, the password's kind is still checked: a number is refused just like
    // a missing key.
    EXPECT_THROW(
        ForgetPasswordResponse::fromJson(Json::parse(R"({"message":"x","status":true,"password":5})")),
        JsonReadError);
}

TEST(PasswordRecovery, OtpAnswerWithoutTokenReads)
{
    const auto sent = SendOtpResponse::fromJson(Json::parse(R"({"message":"sent"})"));
    // Only the token may be absent here; the message is still read, so callers must check the
    // token before using it.
    EXPECT_FALSE(sent.otpToken.has_value());
    EXPECT_EQ(sent.message, QStringLiteral("sent"));
}

} // namespace
