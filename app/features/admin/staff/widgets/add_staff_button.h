#pragma once
// The filled "Add Staff" button of the staff lists, with a person-add icon before its text.

class QPushButton;
class QWidget;

QPushButton *addStaffButton(QWidget *parent);
