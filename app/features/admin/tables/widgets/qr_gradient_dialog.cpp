#include "features/admin/tables/widgets/qr_gradient_dialog.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "gui/theme/app_theme.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

AdminProfileController *qrColourProfile()
{
    return Get::findOrPut<AdminProfileController>([] { return new AdminProfileController; });
}

} // namespace

QrGradientDialog::QrGradientDialog(QWidget *parent)
    : QWidget(parent), _top(qrColourProfile()->qrStartColor()), _bottom(qrColourProfile()->qrEndColor()),
      _topBox(new QPushButton(trKey(QStringLiteral("topColor")), this)),
      _bottomBox(new QPushButton(trKey(QStringLiteral("bottomColor")), this)), _picker(new QColorDialog(this))
{
    setObjectName(QStringLiteral("qrGradientDialog"));
    setFixedWidth(380);
    setAutoFillBackground(true);
    _topBox->setObjectName(QStringLiteral("qrTopColour"));
    _bottomBox->setObjectName(QStringLiteral("qrBottomColour"));
    connect(_topBox, &QPushButton::clicked, this, [this] { editTop(true); });
    connect(_bottomBox, &QPushButton::clicked, this, [this] { editTop(false); });
    _picker->setWindowFlags(Qt::Widget);
    _picker->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
    _picker->setCurrentColor(_top);
    connect(_picker, &QColorDialog::currentColorChanged, this, &QrGradientDialog::pick);

    auto *title = new QLabel(trKey(QStringLiteral("customGradient")), this);
    title->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(_topBox);
    boxes->addWidget(_bottomBox);
    auto *cancel = new QPushButton(trKey(QStringLiteral("cancel")), this);
    cancel->setObjectName(QStringLiteral("qrGradientCancel"));
    auto *applyButton = new QPushButton(trKey(QStringLiteral("applyGradient")), this);
    applyButton->setObjectName(QStringLiteral("qrGradientApply"));
    applyButton->setStyleSheet(
        QStringLiteral("background: %1; color: white; border-radius: 8px; padding: 8px;")
            .arg(AppTheme::primary.name()));
    connect(cancel, &QPushButton::clicked, this,
            [this] { Navigator::instance().closeDialog(QVariant(), this); });
    connect(applyButton, &QPushButton::clicked, this, &QrGradientDialog::apply);
    auto *actions = new QHBoxLayout;
    actions->addWidget(cancel, 1);
    actions->addWidget(applyButton, 1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->addWidget(title);
    column->addLayout(boxes);
    column->addWidget(_picker);
    column->addLayout(actions);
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
    _editingTop = top;
    _picker->setCurrentColor(top ? _top : _bottom);
    restyle();
}

void QrGradientDialog::pick(const QColor &colour)
{
    (_editingTop ? _top : _bottom) = colour;
    restyle();
}

void QrGradientDialog::apply()
{
    qrColourProfile()->setCustomQrColor(_top, _bottom);
    Navigator::instance().closeDialog(QVariant(), this);
}

void QrGradientDialog::restyle()
{
    auto style = [](const QColor &swatch, bool editing) {
        return QStringLiteral(
                   "QPushButton { border: %1px solid %2; background: %3; border-radius: 10px; padding: "
                   "10px; border-left: 18px solid %4; }")
            .arg(editing ? 2 : 1)
            .arg(editing ? AppTheme::primary.name() : AppTheme::lightGrey.name())
            .arg(editing ? QStringLiteral("#E6F0F2") : QStringLiteral("white"))
            .arg(swatch.name());
    };
    _topBox->setStyleSheet(style(_top, _editingTop));
    _bottomBox->setStyleSheet(style(_bottom, !_editingTop));
}
