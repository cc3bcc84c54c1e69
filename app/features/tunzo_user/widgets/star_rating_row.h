#pragma once
// Five stars bound to a rating of 0 to 5: star k is filled orange while k is at most the rating, else a grey
// outline; pressing star k sets the rating to k (never back to 0).
//
//   new StarRatingRow(controller->foodQuality, {.name = "foodQuality", .label = "Food Quality", .size = 28});

#include <QProperty>
#include <QPropertyNotifier>
#include <QString>
#include <QWidget>

class StarRatingRow : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        QString name;  // object names "<name>Star1" … "<name>Star5"
        QString label; // what is rated, for screen readers
        int size = 28;
        int gap = 4; // on each side of a star
    };
    StarRatingRow(QProperty<int> &rating, Options options, QWidget *parent = nullptr);

private:
    QPropertyNotifier _follow;
};
