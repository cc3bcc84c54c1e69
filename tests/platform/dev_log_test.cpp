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
    DevLog::setSink(nullptr);

    const QString all = lines.join('\n');
    for (const char *secret : {"hunter2", "abc.def", "t1", "\"0f\"", "1234", "p2", "eyJhbGciOi", "sekret"})
        EXPECT_FALSE(all.contains(QString::fromLatin1(secret))) << secret << " leaked: " << all.toStdString();
    EXPECT_TRUE(all.contains("asha")) << "ordinary fields stay";
    EXPECT_TRUE(all.contains("EIO=4"));
}

} // namespace
