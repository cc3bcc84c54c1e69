#pragma once
// The programme tab: the settings card, the milestones and Save on the left, the preview and the statistics
// on the right. At 1024 pixels and wider the two columns stand side by side (3 : 2), below that one under the
// other.

#include <QWidget>

class LoyaltyController;
class QBoxLayout;

class LoyaltyProgramTab : public QWidget
{
    Q_OBJECT
public:
    explicit LoyaltyProgramTab(LoyaltyController &controller, QWidget *parent = nullptr);

    bool isSideBySide() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange();

    QBoxLayout *_columns;
};
