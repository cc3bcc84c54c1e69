#pragma once
// The operating hours on a desktop-width window. Embedded in the desktop settings panel it is the body alone
// (the panel header's Save saves it). As a page of its own (on a window at least 1024 wide) it stands in the
// page frame, the body centred and at most kMaxBodyWidth wide, the admin header with its back control above
// it and "Save Operating Hours" below the hours card.

#include <QWidget>

class QVBoxLayout;

class OperatingHoursDesktop : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxBodyWidth = 1000;

    explicit OperatingHoursDesktop(bool embedded = true, QWidget *parent = nullptr);
};

// The operating hours on a narrow window: the sub-screen app bar "Operating Hours" with its Save, then the
// same header and hours card with one day card to a row.
class OperatingHoursMobile : public QWidget
{
    Q_OBJECT
public:
    explicit OperatingHoursMobile(QWidget *parent = nullptr);
};
