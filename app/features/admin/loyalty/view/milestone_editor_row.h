#pragma once
// One milestone in the editor: its range of orders and minimum bill in the header with a remove button, the
// order count and minimum bill fields, the reward type chips, the fields of the chosen type and, once the
// reward is complete, its text. The texts typed into its fields are filled once, when the row is built; every
// keystroke is written into the milestone at once.

#include "features/admin/loyalty/controller/loyalty_controller.h"

#include <QWidget>

class QLabel;
class QPushButton;
class LoyaltyNumberField;

class MilestoneEditorRow : public QWidget
{
    Q_OBJECT
public:
    MilestoneEditorRow(LoyaltyController &controller, MilestoneRef milestone, QWidget *parent = nullptr);
    const MilestoneRef &milestone() const { return _milestone; }

    // The reward types in the order of their chips, with their translation keys.
    static const QList<std::pair<QString, QString>> &rewardTypes();

private:
    void refresh();
    void change(const std::function<void(LoyaltyMilestone &)> &edit);

    LoyaltyController &_controller;
    MilestoneRef _milestone;
    QLabel *_header;
    QList<QPushButton *> _chips;
    LoyaltyNumberField *_value;
    LoyaltyNumberField *_max;
    QWidget *_freeItem;
    QWidget *_rewardLine;
    QLabel *_rewardText;
};
