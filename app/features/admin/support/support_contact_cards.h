#pragma once
// The three support cards (telephone, WhatsApp, e-mail): wide, three in a row, or in a two-column grid of
// shorter texts. The layout follows the width the view gets (`measuredBy`, the page that holds the cards,
// whose content may be narrower): wide above `wideAbove` logical pixels (never without one). A tap on a card
// runs its action.

#include "features/admin/support/support_contacts.h"

#include <QWidget>
#include <optional>

class SupportContactCards : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        std::optional<int> wideAbove;
        // The grid's e-mail card shows the address (else "Send Mail").
        bool gridMailShowsAddress = false;
        // The view whose width decides; the cards' own width when none.
        QWidget *measuredBy = nullptr;
    };
    SupportContactCards(SupportContacts contacts, Options options, QWidget *parent = nullptr);

    bool isWide() const { return _wide; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build(bool wide);
    void follow(int availableWidth);

    SupportContacts _contacts;
    Options _options;
    bool _wide = false;
    bool _built = false;
};
