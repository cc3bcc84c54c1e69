#pragma once
// The About page: the photo, the product's story, vision and mission, and the version chip.
// AboutTunzoDesktop is the wide layout, as a page or (`embedded`) inside the settings panel; AboutTunzoMobile
// the narrow one under its own app bar; AboutTunzoScreen chooses between them by the window's width. Its
// texts are fixed English.

#include <QByteArray>
#include <QWidget>

// The picture shown when the photo asset cannot be read: none in this build.
struct AboutPhotoData {
    static QByteArray bytes();
};

class AboutTunzoDesktop : public QWidget
{
    Q_OBJECT
public:
    explicit AboutTunzoDesktop(bool embedded, QWidget *parent = nullptr);
};

class AboutTunzoMobile : public QWidget
{
    Q_OBJECT
public:
    explicit AboutTunzoMobile(QWidget *parent = nullptr);
};

class AboutTunzoScreen : public QWidget
{
    Q_OBJECT
public:
    explicit AboutTunzoScreen(QWidget *parent = nullptr);
};

namespace AboutTunzo
{
// "Version " and the program's version; "Version 1.0.0" when it cannot be read.
QString versionText();
} // namespace AboutTunzo
