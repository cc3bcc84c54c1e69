#pragma once
// The profile form of the settings controller: the logo box and the eight fields, two to a row while a row
// is at least kPairedFrom wide and stacked below that, the rows apart by thin dividers. Embedded in the
// desktop settings panel (whose header Save saves it) or inside the wide edit page.

#include <QWidget>

class EditAdminInfoDesktop : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPairedFrom = 560;

    explicit EditAdminInfoDesktop(bool embedded = true, QWidget *parent = nullptr);
};
