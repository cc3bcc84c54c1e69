#pragma once
// The operating hours on a desktop-width window. Embedded in the desktop settings panel it is the body alone
// (the panel header's Save saves it). As a page of its own it stands in the page frame, the body centred and
// at most kMaxBodyWidth wide; while the space given to the page is at least 1024 wide the admin header stands
// above it and "Save Operating Hours" below the hours card, and a narrower page shows neither.

#include <QWidget>

class QVBoxLayout;

class OperatingHoursDesktop : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxBodyWidth = 1000;
    static constexpr int kWidePageFrom = 1024;

    explicit OperatingHoursDesktop(bool embedded = true, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *_page = nullptr;   // the space given to the page inside the page frame
    QWidget *_header = nullptr; // the admin header of a wide page
    QWidget *_save = nullptr;   // "Save Operating Hours" of a wide page
};

// The operating hours on a narrow window: the sub-screen app bar "Operating Hours" with its Save, then the
// same header and hours card with one day card to a row.
class OperatingHoursMobile : public QWidget
{
    Q_OBJECT
public:
    explicit OperatingHoursMobile(QWidget *parent = nullptr);
};
