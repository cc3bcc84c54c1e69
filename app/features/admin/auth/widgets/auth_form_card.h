#pragma once
// The frame of the sign-in and recovery forms: a white card at most 440 logical pixels wide, centred and
// scrollable on a light background with two faint decorative circles. Compact sizes below 1024 pixels.

#include "features/admin/auth/widgets/auth_text_field.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

class AuthFormCard : public QWidget
{
    Q_OBJECT
public:
    explicit AuthFormCard(bool compact, QWidget *parent = nullptr);
    // Makes the card the whole content of `page`, headed by `title` and `subtitle`:
    //   auto *form = AuthFormCard::fill(this, compact, trKey("signIn"), subtitle);
    //   _username = form->addField({.objectName = "usernameField", …});
    static AuthFormCard *fill(QWidget *page, bool compact, const QString &title, const QString &subtitle);

    bool isCompact() const { return _compact; }
    // The card's column, to which the form adds its rows.
    QVBoxLayout *column() const { return _column; }
    QWidget *card() const { return _card; }

    // The subtitle under the title ("formSubtitle").
    QLabel *subtitle() const { return _subtitle; }
    // A field in the card, appended to its column.
    AuthTextField *addField(const AuthTextField::Options &options);
    // The filled submit button, appended to the column.
    QPushButton *addSubmit(const QString &text, const QString &objectName);
    // A text link, appended centred to the column.
    QPushButton *addLink(const QString &text, const QString &objectName);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The title and subtitle rows of every form.
    void addHeading(const QString &title, const QString &subtitle);

    bool _compact;
    QWidget *_card;
    QVBoxLayout *_column;
    QLabel *_subtitle = nullptr;
};
