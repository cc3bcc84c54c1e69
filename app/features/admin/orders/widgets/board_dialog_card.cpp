/*
 * Gives a dialog a margin-free layout with one styled frame inside, and returns that frame for the
 * caller to fill.
 */
#include "features/admin/orders/widgets/board_dialog_card.h"

#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"

#include <QFrame>
#include <QVBoxLayout>

namespace BoardDialogCard
{

QFrame *make(QWidget *dialog, const QString &objectName, int width)
{
    // Without this the dialog's own background would show behind the card's rounded corners.
    dialog->setAttribute(Qt::WA_TranslucentBackground);
    auto *outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *card = new QFrame(dialog);
    card->setObjectName(objectName);
    // Zero, the default, leaves the width to the layout.
    if (width > 0)
        card->setFixedWidth(width);
    StyleRole::set(card, Style::Role::modal);
    outer->addWidget(card);
    return card;
}

} // namespace BoardDialogCard
