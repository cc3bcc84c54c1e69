#pragma once
// The milestones card: the hint, one editor row per milestone in editing order, and "Add milestone". A row
// stays while its milestone stays, so its typed texts survive other rows being added, removed or changed.

#include <QWidget>

class LoyaltyController;
class MilestoneEditorRow;
class QVBoxLayout;

class LoyaltyMilestonesCard : public QWidget
{
    Q_OBJECT
public:
    explicit LoyaltyMilestonesCard(LoyaltyController &controller, QWidget *parent = nullptr);

private:
    void syncRows();

    LoyaltyController &_controller;
    QVBoxLayout *_rows;
    QList<MilestoneEditorRow *> _rowWidgets;
};
