/*
 * Checks that log text comes out with secrets and guest details masked, along two paths. The first
 * test installs a sink, logs through `devLog` and searches what the sink received. The table tests
 * call `DevLog::redact` directly and compare the whole result, so spacing, neighbouring fields and
 * text around the JSON must survive unchanged.
 */
#include "platform/dev_log.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace
{

TEST(DevLog, RedactsSecretsAtAnyDepth)
{
    QStringList lines;
    DevLog::setSink([&](const QString &l) { lines << l; });
    devLog(
        QStringLiteral(R"(🚀 body: {"username":"asha","password":"hunter2","data":{"user":{"token":"abc.def",)"
                       R"("otpToken":"t1","iv":"0f","enteredOtp":1234,"list":[{"newPassword":"p2"}]}}})"));
    devLog(QStringLiteral("headers: {Authorization: Bearer eyJhbGciOi.xyz}"));
    devLog(QStringLiteral("wss://host/socket.io/?token=sekret&EIO=4"));
    // The sink holds `lines` by reference, so it has to be replaced before this test returns.
    DevLog::setSink(nullptr);

    const QString all = lines.join('\n');
    // The quotes around 0f make the search match a complete JSON string value, not two characters
    // inside something longer.
    for (const char *secret : {"hunter2", "abc.def", "t1", "\"0f\"", "1234", "p2", "eyJhbGciOi", "sekret"})
        EXPECT_FALSE(all.contains(QString::fromLatin1(secret))) << secret << " leaked: " << all.toStdString();
    EXPECT_TRUE(all.contains("asha")) << "ordinary fields stay";
    EXPECT_TRUE(all.contains("EIO=4"));
}

TEST(DevLog, RedactsSecretsOfEveryKind)
{
    struct Case {
        QString line;
        QString expected;
    };
    // A secret's value is replaced whole, whatever its type: an object or array collapses to one
    // "***", and the "]" inside a string must not end the array early.
    const Case cases[] = {
        {R"({"token":123456789,"user":"asha"})", R"({"token":"***","user":"asha"})"},
        {R"({"password": true, "n": 1})", R"({"password": "***", "n": 1})"},
        {R"({"token":{"value":"abc","iv":"x"},"n":1})", R"({"token":"***","n":1})"},
        {R"({"password":["hun","ter2",{"a":"]"}],"n":1})", R"({"password":"***","n":1})"},
        {R"({"accessToken":null})", R"({"accessToken":"***"})"},
        // Cut short, as in a parse-error message.
        {R"(syntax error; last read: '{"password": [12, "ab)",
         R"(syntax error; last read: '{"password": "***")"},
        {R"(last read: '{"token": hunter2')", R"(last read: '{"token": "***")"},
        {R"(a "quoted" word: and {"name":"Dal"})", R"(a "quoted" word: and {"name":"Dal"})"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DevLog::redact(c.line), c.expected) << c.line.toStdString();
}

TEST(DevLog, MasksGuestNamesAndMobileNumbers)
{
    struct Case {
        QString line;
        QString expected;
    };
    // Numbers keep their last four digits, one star for each digit hidden: 9876543210 gives
    // ******3210 and 98765 gives *8765. A plain "name" is masked inside "customer" or "user",
    // while a dish's name stays; a null mobile stays null, unlike a null token.
    const Case cases[] = {
        {R"({"customerName":"Ravi Kumar","customerMobile":"9876543210","tableNumber":"4"})",
         R"({"customerName":"R***","customerMobile":"******3210","tableNumber":"4"})"},
        {R"({"mobile":9876543210,"name":"Dal Makhani"})", R"({"mobile":"******3210","name":"Dal Makhani"})"},
        {R"({"customer":{"name":"Asha","phone":"98765"},"items":[{"name":"Roti"}]})",
         R"({"customer":{"name":"A***","phone":"*8765"},"items":[{"name":"Roti"}]})"},
        {R"({"user":[{"name":"Asha"}],"mobile":null})", R"({"user":[{"name":"A***"}],"mobile":null})"},
        {"GET 200 http://h/api/orders/user?mobile=9876543210&page=1",
         "GET 200 http://h/api/orders/user?mobile=******3210&page=1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DevLog::redact(c.line), c.expected) << c.line.toStdString();
}

} // namespace
