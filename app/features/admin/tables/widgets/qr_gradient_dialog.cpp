#include "features/admin/tables/widgets/qr_gradient_dialog.h"

#include "app_services/table_qr_theme.h"
#include "gui/kit/colour_picker.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QrGradientDialog::QrGradientDialog(QWidget *parent)
    : QWidget(parent), _top(TableQrTheme::current().startColor()),
      _bottom(TableQrTheme::current().endColor()),
      _topBox(new QPushButton(trKey(QStringLiteral("topColor")), this)),
      _bottomBox(new QPushButton(trKey(QStringLiteral("bottomColor")), this)), _pickerSlot(new QVBoxLayout)
{
    setObjectName(QStringLiteral("qrGradientDialog"));
    setFixedWidth(kWidth);
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, QStringLiteral("card"));
    StyleRole::setState(this, QStringLiteral("plain"));
    _topBox->setObjectName(QStringLiteral("qrTopColour"));
    _topBox->setAccessibleName(_topBox->text());
    _bottomBox->setObjectName(QStringLiteral("qrBottomColour"));
    _bottomBox->setAccessibleName(_bottomBox->text());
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
    auto *applyButton = new QPushButton(trKey(QStringLiteral("applyGradient")), this);
    applyButton->setObjectName(QStringLiteral("qrGradientApply"));
    applyButton->setAccessibleName(applyButton->text());
    StyleRole::set(applyButton, QStringLiteral("primary"));
    connect(cancel, &QPushButton::clicked, this,
            [this] { Navigator::instance().closeDialog(QVariant(), this); });
    connect(applyButton, &QPushButton::clicked, this, &QrGradientDialog::apply);
    auto *actions = new QHBoxLayout;
    actions->addWidget(cancel, 1);
    actions->addWidget(applyButton, 1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);
    column->addWidget(title);
    column->addLayout(boxes);
    column->addLayout(_pickerSlot);
    column->addLayout(actions);
    showPicker();
    restyle();
}

QrGradientDialog *QrGradientDialog::open()
{
    auto *dialog = new QrGradientDialog;
    Navigator::instance().openDialog(dialog, {.name = QStringLiteral("qrGradient")});
    return dialog;
}

void QrGradientDialog::editTop(bool top)
{
    if (top == _editingTop)
        return;
    _editingTop = top;
    showPicker();
    restyle();
}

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

void QrGradientDialog::pick(const QColor &colour)
{
    (_editingTop ? _top : _bottom) = colour;
    restyle();
}

void QrGradientDialog::apply()
{
    TableQrTheme::current().setCustom(_top, _bottom);
    Navigator::instance().closeDialog(QVariant(), this);
}

void QrGradientDialog::restyle()
{
    // The box being edited has the brand border on a light brand tint; each shows its colour as a swatch.
    auto style = [](const QColor &swatch, bool editing) {
        return QStringLiteral(
                   "QPushButton { border: %1px solid %2; background: %3; color: %4; border-radius: "
                   "%5px; padding: 10px; border-left: 18px solid %6; }")
            .arg(editing ? 2 : 1)
            .arg(AppTheme::css(editing ? AppTheme::primary : AppTheme::lightGrey),
                 AppTheme::css(editing ? AppTheme::withOpacity(AppTheme::primary, 0.08) : AppTheme::white),
                 AppTheme::css(AppTheme::nearBlack))
            .arg(AppTheme::fieldRadius)
            .arg(AppTheme::css(swatch));
    };
    _topBox->setStyleSheet(style(_top, _editingTop));
    _bottomBox->setStyleSheet(style(_bottom, !_editingTop));
}
