#pragma once
// The sound-settings menu of the admin header: a bell whose menu holds the TTS sound switch. The switch
// decides whether the new-order chime plays; it is read from the key-value store each time the menu opens
// and written back on every flip.

#include "gui/frame/header_icon_button.h"

class AppBarNotificationIcon : public HeaderIconButton
{
    Q_OBJECT
public:
    explicit AppBarNotificationIcon(QWidget *parent = nullptr);

private:
    void fill(QMenu *menu);
};
