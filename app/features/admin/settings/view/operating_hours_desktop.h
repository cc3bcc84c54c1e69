#pragma once
// Order acceptance, around-the-clock opening and the weekly schedule of the settings controller. Embedded in
// the desktop settings panel (whose header Save saves it) or inside the narrow hours page. A tap on a time
// opens the time picker.

#include <QWidget>

class QVBoxLayout;
class AdminProfileController;

class OperatingHoursDesktop : public QWidget
{
    Q_OBJECT
public:
    explicit OperatingHoursDesktop(bool embedded = true, QWidget *parent = nullptr);

private:
    void rebuild();

    AdminProfileController &_controller;
    bool _embedded;
    QWidget *_card = nullptr;
    QVBoxLayout *_layout;
};
