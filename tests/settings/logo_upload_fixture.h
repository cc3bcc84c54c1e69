#pragma once
// The settings fixture with an image file to pick ("shop logo.png") and a backend that answers a logo upload
// with the restaurant under its new logo "/uploads/new.png".

#include "settings_fixture.h"

#include <QFile>
#include <QTemporaryDir>

class LogoUpload : public SettingsFixture
{
protected:
    QString writeImage(const QByteArray &bytes)
    {
        const QString path = dir.filePath(QStringLiteral("shop logo.png"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    void replyWithNewLogo()
    {
        Json restaurant = restaurantJson();
        restaurant["logoUrl"] = "/uploads/new.png";
        server.reply("POST", "/api/auth/settings/logo",
                     jsonReply(200, QByteArray::fromStdString(Json{{"restaurant", restaurant}}.dump())));
    }

    // One upload was sent, holding `bytes` as "shop logo.png" in the part "logo".
    void expectOneLogoSent(const QByteArray &bytes) const
    {
        const auto sent = requestsTo("/api/auth/settings/logo");
        ASSERT_EQ(sent.size(), 1);
        ASSERT_EQ(sent.first().parts.size(), 1);
        EXPECT_EQ(sent.first().parts.first().name, "logo");
        EXPECT_EQ(sent.first().parts.first().fileName, "shop logo.png");
        EXPECT_EQ(sent.first().parts.first().body, bytes);
    }

    QTemporaryDir dir;
};
