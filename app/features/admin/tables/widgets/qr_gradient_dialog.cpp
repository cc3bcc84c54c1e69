/*
 * Edits two gradient colours with a single picker and writes them to the QR theme only in apply().
 * The dialog copies the theme's colours at the start and each pick changes just those copies, so
 * cancelling has nothing to undo. _editingTop decides which copy the picker feeds and which box
 * looks selected; editTop() flips it, then rebuilds the picker and restyles the boxes.
 */
#include "features/admin/tables/widgets/qr_gradient_dialog.h"

#include "app_services/table_qr_theme.h"
#include "gui/kit/colour_picker.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// The side of the swatch each colour box shows.
constexpr int kGradientSwatchSide = 18;

// A rounded square filled with the colour the user picked, outlined so a white pick still shows.
QIcon gradientSwatch(const QColor &colour, int side)
{
    QPixmap swatch(side, side);
    // A new pixmap holds undefined pixels; clearing it keeps the corners outside the rounding
    // transparent.
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(AppTheme::lightGrey, 1));
    painter.setBrush(colour);
    // The half-pixel inset centres the 1 px outline on whole pixels: with side 18 the rectangle
    // runs from 0.5 to 17.5, so the line fills the outermost pixels and is not cut off.
    painter.drawRoundedRect(QRectF(0.5, 0.5, side - 1, side - 1), AppTheme::chipRadius / 2.0,
                            AppTheme::chipRadius / 2.0);
    return QIcon(swatch);
}

} // namespace

QrGradientDialog::QrGradientDialog(QWidget *parent)
    : QWidget(parent), _top(TableQrTheme::current().startColor()),
      _bottom(TableQrTheme::current().endColor()),
      _topBox(new QPushButton(trKey(QStringLiteral("topColor")), this)),
      _bottomBox(new QPushButton(trKey(QStringLiteral("bottomColor")), this)), _pickerSlot(new QVBoxLayout)
{
    setObjectName(QStringLiteral("qrGradientDialog"));
    setFixedWidth(kWidth);
    // A QWidget subclass paints no style sheet background by itself; this attribute makes it do
    // so.
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::card);
    StyleRole::setState(this, Style::State::plain);
    _topBox->setObjectName(QStringLiteral("qrTopColour"));
    _topBox->setAccessibleName(_topBox->text());
    _bottomBox->setObjectName(QStringLiteral("qrBottomColour"));
    _bottomBox->setAccessibleName(_bottomBox->text());
    for (QPushButton *box : {_topBox, _bottomBox}) {
        StyleRole::set(box, Style::Role::choice);
        box->setIconSize(QSize(kGradientSwatchSide, kGradientSwatchSide));
    }
    connect(_topBox, &QPushButton::clicked, this, [this] { editTop(true); });
    connect(_bottomBox, &QPushButton::clicked, this, [this] { editTop(false); });

    auto *title = new QLabel(trKey(QStringLiteral("customGradient")), this);
    title->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(_topBox, 1);
    boxes->addWidget(_bottomBox, 1);
    auto *cancel = new QPushButton(trKey(QStringLiteral("cancel")), this);
    cancel->setObjectName(QStringLiteral("qrGradientCancel"));
    cancel->setAccessibleName(cancel->text());
    StyleRole::set(cancel, Style::Role::secondary);
    auto *applyButton = new QPushButton(trKey(QStringLiteral("applyGradient")), this);
    applyButton->setObjectName(QStringLiteral("qrGradientApply"));
    applyButton->setAccessibleName(applyButton->text());
    StyleRole::set(applyButton, Style::Role::primary);
    connect(cancel, &QPushButton::clicked, this,
            [this] { Navigator::instance().closeDialog(QVariant(), this); });
    connect(applyButton, &QPushButton::clicked, this, &QrGradientDialog::apply);
    auto *actions = new QHBoxLayout;
    actions->addWidget(cancel, 1);
    actions->addWidget(applyButton, 1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s5, Spacing::s5, Spacing::s5, Spacing::s5);
    column->setSpacing(Spacing::s3);
    column->addWidget(title);
    column->addLayout(boxes);
    column->addLayout(_pickerSlot);
    column->addLayout(actions);
    // The picker's slot is already in the column, and _editingTop starts true, so the dialog opens
    // with the top colour in the picker and its box selected.
    showPicker();
    restyle();
}

QrGradientDialog *QrGradientDialog::open()
{
    // No parent is given; the navigator receives the dialog here and is later asked to close it by
    // the same pointer.
    auto *dialog = new QrGradientDialog;
    Navigator::instance().openDialog(dialog, {.name = QStringLiteral("qrGradient")});
    return dialog;
}

void QrGradientDialog::editTop(bool top)
{
    // A click on the box already being edited changes nothing, so the picker is not torn down and
    // rebuilt for it.
    if (top == _editingTop)
        return;
    _editingTop = top;
    showPicker();
    restyle();
}

// Runs once from the constructor, when _picker is still null, and again on each switch. The old
// picker is deleted from the event loop, while _picker moves on to the new one straight away.
void QrGradientDialog::showPicker()
{
    // The picker starts from the colour being edited; a new one replaces it when the other box is chosen.
    if (_picker)
        _picker->deleteLater();
    _picker = new ColourPicker(_editingTop ? _top : _bottom, this);
    _picker->setObjectName(QStringLiteral("qrGradientPicker"));
    connect(_picker, &ColourPicker::colourChanged, this, &QrGradientDialog::pick);
    _pickerSlot->addWidget(_picker, 0, Qt::AlignHCenter);
}

// Stores the colour and redraws the swatches but leaves the picker in place: it is the sender, and
// replacing it would interrupt the user in the middle of a choice.
void QrGradientDialog::pick(const QColor &colour)
{
    (_editingTop ? _top : _bottom) = colour;
    restyle();
}

// Both colours are set together, even when only one was touched; the other still holds the value
// read at the start.
void QrGradientDialog::apply()
{
    TableQrTheme::current().setCustom(_top, _bottom);
    Navigator::instance().closeDialog(QVariant(), this);
}

// Must follow each change to the flag or to a colour, as the boxes keep the state and icon they
// were last given.
void QrGradientDialog::restyle()
{
    // The box being edited is the chosen one of the two; each shows its colour as a swatch.
    StyleRole::setState(_topBox, Style::State::selected, _editingTop);
    StyleRole::setState(_bottomBox, Style::State::selected, !_editingTop);
    _topBox->setIcon(gradientSwatch(_top, kGradientSwatchSide));
    _bottomBox->setIcon(gradientSwatch(_bottom, kGradientSwatchSide));
}
