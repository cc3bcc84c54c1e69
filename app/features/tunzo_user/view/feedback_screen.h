#pragma once
// The guest's rating of their latest order: the overall stars with their word, six category rows, two free
// texts, and the submit button fixed at the bottom. The form lives in FeedbackController, which the screen
// registers when none is registered and removes when it goes.

#include "features/tunzo_user/controller/feedback_controller.h"
#include "platform/controller_lease.h"

#include <QPropertyNotifier>
#include <QWidget>

class QLabel;
struct GuestReach;

class FeedbackScreen : public QWidget
{
    Q_OBJECT
public:
    explicit FeedbackScreen(const GuestReach &reach, QWidget *parent = nullptr);

    FeedbackController *controller() const { return _lease.get(); }
    // The word under the overall stars: none for 0, then "Poor" to "Excellent".
    static QString overallLabel(int rating);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QWidget *buildBody();
    QWidget *buildOverall(QWidget *parent);
    QWidget *buildCategories(QWidget *parent);
    QWidget *buildTexts(QWidget *parent);
    QWidget *buildSubmitBar();

    ControllerLease<FeedbackController> _lease{[] { return new FeedbackController; }};
    QLabel *_overallWord = nullptr;
    QPropertyNotifier _followOverall;
};
