#include "features/admin/settings/view/qr_upload_desktop.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "features/admin/settings/controller/settings_input_rules.h"
#include "features/admin/settings/view/settings_view_parts.h"
#include "features/admin/settings/view/wide_page_save.h"
#include "gui/kit/bound_text_field.h"
#include "gui/kit/settings_card.h"
#include "gui/kit/widget_retiring.h"
#include "gui/kit/width_columns.h"
#include "gui/theme/app_theme.h"
#include "platform/translator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace
{

TextEditingValue gstFilter(const TextEditingValue &, const TextEditingValue &next)
{
    const QString text = SettingsInputRules::filterGstInput(next.text);
    return {text, int(std::min<qsizetype>(next.selectionStart, text.size())),
            int(std::min<qsizetype>(next.selectionEnd, text.size()))};
}

QWidget *chargeRow(AdminProfileController &controller, ChargeItem &row, int index, QWidget *parent)
{
    auto *card = new SettingsCard(true, parent);
    card->setObjectName(QStringLiteral("chargeRow%1").arg(index));
    auto *line = new QHBoxLayout;
    AppTextField::Options name;
    name.label = trKey(QStringLiteral("chargeName"));
    name.hint = trKey(QStringLiteral("chargeNameHint"));
    line->addWidget(boundTextField(row.nameCtrl, name, QStringLiteral("chargeName%1").arg(index)), 2);
    AppTextField::Options value;
    value.label = trKey(QStringLiteral("valueLabel"));
    value.hint = QStringLiteral("0");
    value.keyboardType = KeyboardType::number;
    line->addWidget(boundTextField(row.valueCtrl, value, QStringLiteral("chargeValue%1").arg(index)), 1);
    auto *type = new QComboBox;
    type->setObjectName(QStringLiteral("chargeType%1").arg(index));
    type->setAccessibleName(trKey(QStringLiteral("type")));
    type->addItem(QStringLiteral("%"), QStringLiteral("percentage"));
    type->addItem(QStringLiteral("₹"), QStringLiteral("amount"));
    type->setCurrentIndex(std::max(0, type->findData(row.chargeType())));
    QObject::connect(type, &QComboBox::activated, &row,
                     [type, &row](int chosen) { row.setChargeType(type->itemData(chosen).toString()); });
    line->addWidget(type);
    auto *active = new QCheckBox(trKey(QStringLiteral("active")));
    active->setObjectName(QStringLiteral("chargeActive%1").arg(index));
    active->setChecked(row.active());
    QObject::connect(active, &QCheckBox::toggled, &row, [&row](bool on) { row.setActive(on); });
    line->addWidget(active);
    if (controller.chargeItems().size() > 1) {
        auto *remove = new QPushButton(trKey(QStringLiteral("invRemove")));
        remove->setObjectName(QStringLiteral("removeCharge%1").arg(index));
        remove->setToolTip(remove->text());
        remove->setAccessibleName(remove->text());
        // Red on white: the application's buttons are filled in the brand colour.
        remove->setStyleSheet(
            QStringLiteral("QPushButton { color: %1; background: white; border: 1px solid %1; "
                           "border-radius: 8px; padding: 6px 12px; }")
                .arg(AppTheme::css(AppTheme::errorRed)));
        QObject::connect(remove, &QPushButton::clicked, &controller,
                         [&controller, index] { controller.removeCharge(index); });
        line->addWidget(remove);
    }
    card->content()->addLayout(line);
    return card;
}

} // namespace

QrUploadDesktop::QrUploadDesktop(bool embedded, QWidget *parent)
    : QWidget(parent), _controller(SettingsViewParts::ensureProfileController()),
      _layout(new QVBoxLayout(this))
{
    _layout->setContentsMargins(embedded ? 20 : 24, 16, 20, 16);
    auto *header = new QLabel(trKey(QStringLiteral("qrScreenHeader")));
    _layout->addWidget(header);
    // Side by side while the form is at least 560 wide, one above the other below.
    auto *ids = new WidthColumns({.twoColumnsFrom = 560, .spacing = 16, .singleSpacing = 12});
    AppTextField::Options upi;
    upi.label = trKey(QStringLiteral("upiId"));
    upi.hint = trKey(QStringLiteral("enterUpiId"));
    ids->addWidget(boundTextField(_controller.upiIdCtrl, upi, QStringLiteral("upiIdField")));
    AppTextField::Options gst;
    gst.label = trKey(QStringLiteral("gstNumber"));
    // The table's text carries quotes and a comma around the example number; the hint shows the number.
    gst.hint = trKey(QStringLiteral("gsthint")).remove(u'\'').remove(u',').trimmed();
    gst.prefixIcon = AppIcon::receipt;
    gst.textCapitalization = TextCapitalization::characters;
    gst.inputFormatters = {gstFilter};
    ids->addWidget(boundTextField(_controller.gstNumberCtrl, gst, QStringLiteral("gstNumberField")));
    _layout->addWidget(ids);
    auto *captionRow = new QHBoxLayout;
    captionRow->addWidget(new QLabel(trKey(QStringLiteral("charges"))));
    auto *add = new QPushButton(QStringLiteral("+"));
    add->setObjectName(QStringLiteral("addCharge"));
    add->setToolTip(trKey(QStringLiteral("addCharge")));
    add->setAccessibleName(trKey(QStringLiteral("addCharge")));
    connect(add, &QPushButton::clicked, &_controller, &AdminProfileController::addCharge);
    captionRow->addStretch(1);
    captionRow->addWidget(add);
    _layout->addLayout(captionRow);
    rebuildCharges();
    if (QWidget *save =
            WidePageSave::button(embedded, QStringLiteral("saveQrAndUpi"), QStringLiteral("saveQrAndUpi"),
                                 &AdminProfileController::createPaymentGST))
        _layout->addWidget(save, 0, Qt::AlignLeft);
    _layout->addStretch(1);
    connect(&_controller, &AdminProfileController::chargeItemsChanged, this,
            &QrUploadDesktop::rebuildCharges);
}

void QrUploadDesktop::rebuildCharges()
{
    auto *charges = new QWidget(this);
    charges->setObjectName(QStringLiteral("chargesList"));
    auto *column = new QVBoxLayout(charges);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(15);
    int index = 0;
    for (ChargeItem *row : _controller.chargeItems())
        column->addWidget(chargeRow(_controller, *row, index++, charges));
    replaceWidgetLater(_layout, _charges, charges);
}
