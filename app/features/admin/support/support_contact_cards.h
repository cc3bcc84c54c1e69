#pragma once
// The three support cards (telephone, WhatsApp, e-mail): wide, three in a row, or in a two-column grid of
// shorter texts. The layout follows the width the view gets: wide above `wideAbove` logical pixels (never
// without one). A tap on a card runs its action.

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
    };
    SupportContactCards(SupportContacts contacts, Options options, QWidget *parent = nullptr);

    bool isWide() const { return _wide; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void build(bool wide);

    SupportContacts _contacts;
    Options _options;
    bool _wide = false;
    bool _built = false;
};
