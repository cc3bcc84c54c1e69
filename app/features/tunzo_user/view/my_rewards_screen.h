#pragma once
// The guest's loyalty rewards in every restaurant where the stored mobile number has a record: a spinner
// while they load, then one card per restaurant (pull down to reload), or the loyalty icon over "Enter your
// mobile number to see your rewards" without a number and over the empty text without records. The number
// is read once, when the screen is built.

#include "core/models/response_model/loyalty/loyalty_progress.h"

#include <QList>
#include <QWidget>
#include <qcorotask.h>

class ApiService;
class QVBoxLayout;
struct GuestReach;

class MyRewardsScreen : public QWidget
{
    Q_OBJECT
public:
    // `api`: the shared client's when none.
    explicit MyRewardsScreen(const GuestReach &reach, ApiService *api = nullptr, QWidget *parent = nullptr);

    // Loads the rewards again (also what a pull does); nothing without a mobile number.
    QCoro::Task<void> load();
    bool isLoading() const { return _loading; }
    const QList<LoyaltyProgress> &restaurants() const { return _restaurants; }

Q_SIGNALS:
    void loaded();

private:
    void rebuild();
    QWidget *buildList();
    QWidget *buildEmpty();

    ApiService &_api;
    QString _mobile;
    bool _loading = true;
    QList<LoyaltyProgress> _restaurants;
    QVBoxLayout *_column = nullptr;
    QWidget *_body = nullptr;
};
