#pragma once
// The narrow profile form: the sub-page app bar "Edit Your Profile" with Save, the round logo with its camera
// badge and "Tap To Change Logo", then the administrator's and the restaurant's fields under their headings.
// Every field is starred; the settings controller alone decides which must be filled. A tap on the logo
// opens the logo dialog on a desktop-width window, otherwise the logo sheet.

#include <QWidget>

class LogoAvatar;

class EditAdminInfoMobile : public QWidget
{
    Q_OBJECT
public:
    explicit EditAdminInfoMobile(QWidget *parent = nullptr);

    // The logo's radius for an available width: 18 % of it, from 40 to 65 logical pixels.
    static int logoRadius(int availableWidth);
    // The camera badge's icon size for a logo radius: 35 % of it, from 14 to 22 logical pixels.
    static int badgeIconSize(int radius);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showLogo();
    void sizeLogo();

    LogoAvatar *_logo;
};
