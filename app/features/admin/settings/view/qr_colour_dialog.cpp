/*
 * Shows a colour picker in a dialog and reports the result through a callback. open() puts the
 * starting colour into a shared value and gives the navigator a builder; the content built from it
 * writes each change of the picker into that value, and Save reads it back. Nothing reaches the
 * caller before Save is pressed.
 */
#include "features/admin/settings/view/qr_colour_dialog.h"

#include "gui/kit/colour_picker.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace QrColourDialog
{
namespace
{

// The dialog's content; `picked` follows the picker and outlives one build of the dialog.
QWidget *colourDialog(bool start, const std::shared_ptr<QColor> &picked,
                      const std::function<void(const QColor &)> &onSave)
{
    // The dialog serves as the context of all the connections below, so they end with it, while
    // the shared colour lives on in the builder.
    auto *dialog = new QWidget;
    dialog->setObjectName(QStringLiteral("colourDialog"));
    dialog->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(dialog, Style::Role::modal);
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(Spacing::s5, Spacing::s4, Spacing::s5, Spacing::s4);
    layout->addWidget(
        new QLabel(start ? QStringLiteral("Select Start Color") : QStringLiteral("Select End Color")));
    // Starts from the shared value, not from the colour given to open(). If red was passed in and
    // blue picked before a rebuild, the new picker starts at blue.
    auto *picker = new ColourPicker(*picked);
    QObject::connect(picker, &ColourPicker::colourChanged, dialog,
                     [picked](const QColor &colour) { *picked = colour; });
    layout->addWidget(picker);
    auto *buttons = new QHBoxLayout;
    auto *cancel = new QPushButton(trKey(QStringLiteral("cancel")));
    cancel->setObjectName(QStringLiteral("cancelColour"));
    StyleRole::set(cancel, Style::Role::secondary);
    auto *save = new QPushButton(trKey(QStringLiteral("invSave")));
    save->setObjectName(QStringLiteral("saveColour"));
    StyleRole::set(save, Style::Role::primary);
    // The dialog passes itself along, so the request names this dialog and not merely whichever
    // one is open. The callback is not called.
    QObject::connect(cancel, &QPushButton::clicked, dialog,
                     [dialog] { Navigator::instance().closeDialog(QVariant(), dialog); });
    // The dialog is told to close before the callback runs, so a callback that opens something
    // else does not do so ahead of that request. The callback is called without a check and must
    // not be empty.
    QObject::connect(save, &QPushButton::clicked, dialog, [dialog, picked, onSave] {
        Navigator::instance().closeDialog(QVariant(), dialog);
        onSave(*picked);
    });
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    layout->addLayout(buttons);
    return dialog;
}

} // namespace

// `start` affects the heading alone; which colour is really changed depends on what the caller
// does in `onSave`. The colour is copied, so the caller's object need not outlive the call.
void open(bool start, const QColor &colour, std::function<void(const QColor &)> onSave)
{
    auto picked = std::make_shared<QColor>(colour);
    Navigator::instance().openDialog([start, picked, onSave] { return colourDialog(start, picked, onSave); },
                                     {.name = QStringLiteral("colourDialog")});
}

} // namespace QrColourDialog
