#pragma once
// The frame of the sign-in and recovery forms: a white card at most 440 logical pixels wide, centred and
// scrollable on a light background with two faint decorative circles. Compact sizes below 1024 pixels.

#include <QWidget>

class QVBoxLayout;

class AuthFormCard : public QWidget
{
    Q_OBJECT
public:
    explicit AuthFormCard(bool compact, QWidget *parent = nullptr);

    bool isCompact() const { return _compact; }
    // The card's column, to which the form adds its rows.
    QVBoxLayout *column() const { return _column; }
    QWidget *card() const { return _card; }

    // The title and subtitle rows of every form.
    void addHeading(const QString &title, const QString &subtitle, const QString &subtitleName);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool _compact;
    QWidget *_card;
    QVBoxLayout *_column;
};
