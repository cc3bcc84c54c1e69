#pragma once
// What every operating hours page shows: the header (clock icon, "Operating Hours" and its line) and the
// hours card of the settings controller, with its three blocks:
//   - order acceptance: green while orders are taken, red with the guests' message field while they are not;
//   - around the clock: a tap anywhere on the block (or its switch) flips it; green when on, grey when off;
//   - the "Always Open" notice while open around the clock, else the weekly schedule's day cards, two to a
//     row while the schedule is at least kTwoDaysFrom wide (one to a row on the narrow page).
// The card is rebuilt after each change of the flags or the schedule, once per change.

#include <QWidget>

class AdminProfileController;
class QVBoxLayout;

class OperatingHoursBody : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTwoDaysFrom = 520;
    enum class Days { byWidth, oneToARow };

    OperatingHoursBody(AdminProfileController &controller, Days days, QWidget *parent = nullptr);

private:
    void rebuild();
    QWidget *acceptanceBlock(QWidget *parent);
    QWidget *roundTheClockBlock(QWidget *parent);
    QWidget *weeklySchedule(QWidget *parent);

    AdminProfileController &_controller;
    Days _days;
    QWidget *_card = nullptr;
    QVBoxLayout *_layout;
    bool _rebuildQueued = false;
};
