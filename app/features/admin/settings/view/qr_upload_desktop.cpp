/*
 * Builds the form for the payment identifiers and the list of extra charges, all working directly
 * on the profile controller. The two identifier fields and the charges' names and values are bound
 * to text controllers, while type and active state are written back by signal handlers. Adding or
 * removing a charge goes through the controller, whose chargeItemsChanged signal makes the form
 * build the whole list of cards again. Index numbers inside the cards therefore hold for one build
 * of the list.
 */
#include "features/admin/settings/view/qr_upload_desktop.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "features/admin/settings/controller/settings_input_rules.h"
#include "features/admin/settings/view/settings_view_parts.h"
#include "features/admin/settings/view/wide_page_save.h"
#include "gui/kit/bound_text_field.h"
#include "gui/kit/charge_type_box.h"
#include "gui/kit/field_caption.h"
#include "gui/kit/settings_card.h"
#include "gui/kit/widget_retiring.h"
#include "gui/kit/width_columns.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/svg_renderer.h"
#include "platform/translator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace
{

// Runs the new text through the GST input rules and keeps the selection inside the result. If 20
// characters are cut to 15, a cursor at 20 moves to 15 while one at 4 stays at 4. Without the
// limit the selection could point past the end of the text. The previous value is not needed.
TextEditingValue gstFilter(const TextEditingValue &, const TextEditingValue &next)
{
    const QString text = SettingsInputRules::filterGstInput(next.text);
    return {text, int(std::min<qsizetype>(next.selectionStart, text.size())),
            int(std::min<qsizetype>(next.selectionEnd, text.size()))};
}

// A caption above a control, the pair kept together.
QWidget *captioned(const QString &caption, QWidget *control)
{
    // Uses the text fields' own caption gap, so a control wrapped here lines up with the captioned
    // fields beside it. The layout makes `pair` the parent of the control.
    auto *pair = new QWidget;
    auto *column = new QVBoxLayout(pair);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(AppTextField::captionGap());
    column->addWidget(FieldCaption::make(caption, false, pair));
    column->addWidget(control);
    return pair;
}

// The red delete icon of a charge card.
QIcon deleteIcon()
{
    // An outlined bin on a 24 by 24 grid.
    static const QByteArray svg =
        QByteArrayLiteral("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'><path fill='") +
        AppTheme::errorRed.name().toLatin1() +
        QByteArrayLiteral("' d='M6 19c0 1.1.9 2 2 2h8c1.1 0 2-.9 2-2V7H6v12zM8 9h8v10H8V9zm7.5-5l-1-1h-5l-1 "
                          "1H5v2h14V4z'/></svg>");
    // The SVG text above is static, so the red is taken from the theme once, at the first call,
    // and kept from then on.
    const auto renderer = SvgRenderer::fromData(svg);
    // Drawn at 48 pixels for a button that shows it at 24, which gives a screen of ratio 2 a real
    // pixel for each of its own.
    QPixmap pixmap(48, 48);
    // A new pixmap has undefined content, so it is cleared before the bin is painted on it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer->render(&painter, QRectF(pixmap.rect()));
    return QIcon(pixmap);
}

// One charge: its name and value, then its type and whether it is active, and (while the list holds more
// than one) a delete button. The two halves stand on one line while the card is wide, one above the
// other on a narrow page.
QWidget *chargeRow(AdminProfileController &controller, ChargeItem &row, int index, QWidget *parent)
{
    // `index` is the card's place in the controller's list at the time of building. It numbers the
    // object names and is what the delete button sends, so the card must not be kept after the
    // list has changed.
    auto *card = new SettingsCard(true, parent);
    card->setObjectName(QStringLiteral("chargeRow%1").arg(index));
    auto *halves =
        new WidthColumns({.twoColumnsFrom = 720, .spacing = Spacing::s4, .singleSpacing = Spacing::s3});
    auto *fields = new QWidget;
    auto *fieldsLine = new QHBoxLayout(fields);
    fieldsLine->setContentsMargins(0, 0, 0, 0);
    fieldsLine->setSpacing(Spacing::s4);
    AppTextField::Options name;
    name.label = trKey(QStringLiteral("chargeName"));
    name.hint = trKey(QStringLiteral("chargeNameHint"));
    fieldsLine->addWidget(boundTextField(row.nameCtrl, name, QStringLiteral("chargeName%1").arg(index)), 2);
    AppTextField::Options value;
    value.label = trKey(QStringLiteral("valueLabel"));
    value.hint = QStringLiteral("0");
    value.keyboardType = KeyboardType::number;
    fieldsLine->addWidget(boundTextField(row.valueCtrl, value, QStringLiteral("chargeValue%1").arg(index)),
                          1);
    halves->addWidget(fields);

    auto *choices = new QWidget;
    auto *choicesLine = new QHBoxLayout(choices);
    choicesLine->setContentsMargins(0, 0, 0, 0);
    choicesLine->setSpacing(Spacing::s4);
    auto *type = new ChargeTypeBox;
    type->setObjectName(QStringLiteral("chargeType%1").arg(index));
    type->setAccessibleName(trKey(QStringLiteral("type")));
    type->showType(row.chargeType());
    StyleRole::set(type, Style::Role::field);
    type->setFixedHeight(AppTextField::kFieldHeight);
    // `activated` comes from a choice by the user and not from showType() above, so filling in the
    // stored type does not write it back. The row is the context, so the handler is gone once the
    // row is.
    QObject::connect(type, &QComboBox::activated, &row,
                     [type, &row](int) { row.setChargeType(type->chosenType()); });
    choicesLine->addWidget(captioned(trKey(QStringLiteral("type")), type), 1);
    auto *active = new QCheckBox;
    active->setObjectName(QStringLiteral("chargeActive%1").arg(index));
    active->setAccessibleName(trKey(QStringLiteral("active")));
    active->setChecked(row.active());
    active->setFixedHeight(AppTextField::kFieldHeight); // the box stands level with the fields' middle
    // Connected after setChecked(), so showing the stored state does not call setActive().
    QObject::connect(active, &QCheckBox::toggled, &row, [&row](bool on) { row.setActive(on); });
    choicesLine->addWidget(captioned(trKey(QStringLiteral("active")), active));
    // The last remaining charge gets no delete button, so this form cannot empty the list. The
    // count is read on each build, so the button appears on both cards once a second charge is
    // there.
    if (controller.chargeItems().size() > 1) {
        auto *remove = new QToolButton;
        remove->setObjectName(QStringLiteral("removeCharge%1").arg(index));
        remove->setIcon(deleteIcon());
        remove->setIconSize(QSize(24, 24));
        remove->setAutoRaise(true);
        // As tall as the fields at the foot of the line, so the bin stands level with them.
        remove->setFixedHeight(AppTextField::kFieldHeight);
        remove->setCursor(Qt::PointingHandCursor);
        remove->setToolTip(trKey(QStringLiteral("remove")));
        remove->setAccessibleName(remove->toolTip());
        // The index is captured by value. After the removal the cards are built again and each new
        // button carries its new place.
        QObject::connect(remove, &QToolButton::clicked, &controller,
                         [&controller, index] { controller.removeCharge(index); });
        choicesLine->addWidget(remove, 0, Qt::AlignBottom);
    }
    halves->addWidget(choices);
    card->content()->addWidget(halves);
    return card;
}

} // namespace

// The order of the additions sets the page from top to bottom: rebuildCharges() is called between
// the caption row and the Save button so that the first list gets its place there.
QrUploadDesktop::QrUploadDesktop(bool embedded, QWidget *parent)
    : QWidget(parent), _controller(SettingsViewParts::ensureProfileController()),
      _layout(new QVBoxLayout(this))
{
    _layout->setContentsMargins(embedded ? Spacing::s5 : Spacing::s6, Spacing::s4, Spacing::s5, Spacing::s4);
    auto *header = new QLabel(trKey(QStringLiteral("qrScreenHeader")));
    _layout->addWidget(header);
    // Side by side while the form is at least 560 wide, one above the other below.
    auto *ids =
        new WidthColumns({.twoColumnsFrom = 560, .spacing = Spacing::s4, .singleSpacing = Spacing::s3});
    AppTextField::Options upi;
    upi.label = trKey(QStringLiteral("upiId"));
    upi.hint = trKey(QStringLiteral("enterUpiId"));
    ids->addWidget(boundTextField(_controller.upiIdCtrl, upi, QStringLiteral("upiIdField")));
    AppTextField::Options gst;
    gst.label = trKey(QStringLiteral("gstNumber"));
    // The table's text carries quotes and a comma around the example number; the hint shows the number.
    gst.hint = trKey(QStringLiteral("gsthint")).remove(u'\'').remove(u',').trimmed();
    gst.prefixIcon = AppIcon::receipt;
    // Capitals are asked of the keyboard, while the filter on the next line works on the text
    // itself and so also covers pasted input.
    gst.textCapitalization = TextCapitalization::characters;
    gst.inputFormatters = {gstFilter};
    ids->addWidget(boundTextField(_controller.gstNumberCtrl, gst, QStringLiteral("gstNumberField")));
    _layout->addWidget(ids);
    auto *captionRow = new QHBoxLayout;
    captionRow->addWidget(new QLabel(trKey(QStringLiteral("charges"))));
    auto *add = new QToolButton;
    add->setObjectName(QStringLiteral("addCharge"));
    add->setIcon(AppIcons::icon(AppIcon::add, AppTheme::primary));
    add->setFixedSize(35, 35);
    StyleRole::set(add, Style::Role::iconBox);
    add->setToolTip(trKey(QStringLiteral("addCharge")));
    add->setAccessibleName(trKey(QStringLiteral("addCharge")));
    connect(add, &QToolButton::clicked, &_controller, &AdminProfileController::addCharge);
    captionRow->addStretch(1);
    captionRow->addWidget(add);
    _layout->addLayout(captionRow);
    rebuildCharges();
    // Whether there is a button depends on `embedded`; a null result adds nothing.
    if (QWidget *save =
            WidePageSave::button(embedded, QStringLiteral("saveQrAndUpi"), QStringLiteral("saveQrAndUpi"),
                                 &AdminProfileController::createPaymentGST))
        _layout->addWidget(save, 0, Qt::AlignLeft);
    _layout->addStretch(1);
    // Connected directly, so a rebuild runs at once for each signal. The first list was already
    // built above and does not depend on this connection.
    connect(&_controller, &AdminProfileController::chargeItemsChanged, this,
            &QrUploadDesktop::rebuildCharges);
}

// Builds all cards anew instead of patching the list, which keeps the numbering free of gaps: with
// charges 0, 1 and 2, removing 1 makes the old 2 the new 1. Typed names and values are not lost,
// as they are bound to the rows' own controllers.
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
    // This can run inside the click of a delete button in the old list, so that list has to
    // outlive the call. The exchange is left to replaceWidgetLater for this reason; deleting the
    // old list here would destroy the button while it is still emitting.
    replaceWidgetLater(_layout, _charges, charges);
}
