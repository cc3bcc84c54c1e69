#pragma once
// One day of the weekly schedule: the day's badge (its first three letters in upper case), its name, a dot
// with "Open" (green) or "Closed" (red) and the day's switch; while open, the opening time (sun) and the
// closing time (moon) side by side. The card is drawn in the brand colour while the day is open and in grey
// while it is closed. Switching the day on opens it from 09:00 to 22:00; switching it off keeps its times.
// A tap on a time opens the time picker at that time; a picked time is stored as "HH:mm", a dismissed
// picker changes nothing, and a time that does not read as "HH:mm" opens no picker.

#include "core/models/response_model/restaurant/common_restaurant.h"
#include "gui/theme/style_vocabulary.h"

#include <QFrame>

class AdminProfileController;

class DayScheduleCard : public QFrame
{
    Q_OBJECT
public:
    DayScheduleCard(AdminProfileController &controller, int index, const Schedule &day,
                    QWidget *parent = nullptr);

    // The tone the card is drawn in: "primary" while the day is open, "neutral" while it is closed.
    Style::Tone tone() const;

private:
    QWidget *timeField(AdminProfileController &controller, int index, const QString &time, bool opening);

    bool _open;
};
