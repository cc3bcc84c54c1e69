#pragma once
// The profile form of the settings controller: the logo box and the eight fields, two to a row. Embedded in
// the desktop settings panel (whose header Save saves it) or inside the narrow edit page.

#include <QWidget>

class EditAdminInfoDesktop : public QWidget
{
    Q_OBJECT
public:
    explicit EditAdminInfoDesktop(bool embedded = true, QWidget *parent = nullptr);
};
