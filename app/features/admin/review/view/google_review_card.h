#pragma once
// The frame of the review cards: a white bordered box with a bold title, an optional action at the title's
// right, and the body below.

#include <QFrame>

class QVBoxLayout;

class GoogleReviewCard : public QFrame
{
    Q_OBJECT
public:
    explicit GoogleReviewCard(const QString &title, QWidget *action = nullptr, QWidget *parent = nullptr);
    QVBoxLayout *body() const { return _body; }

private:
    QVBoxLayout *_body;
};
