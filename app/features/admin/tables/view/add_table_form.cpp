/*
 * Builds the table form's widgets and keeps them in step with the tables controller, which holds
 * the form's values. What the user enters goes into the controller's properties and text
 * controllers; notifiers on those properties then refresh the error texts, the status dropdown,
 * the QR tokens, the amenity chips and the drawing. The constructor creates the fields first, lays
 * them out for desktop or mobile, and only then subscribes the refreshes that touch several
 * widgets. The controller has to outlive the form, since the notifiers read it through a plain
 * pointer.
 */
#include "features/admin/tables/view/add_table_form.h"

#include "features/admin/tables/controller/tables_controller.h"
#include "features/admin/tables/widgets/amenities_sheet.h"
#include "features/admin/tables/widgets/qr_token_tiles.h"
#include "features/admin/tables/widgets/table_card.h"
#include "features/admin/tables/widgets/table_visual_widget.h"
#include "gui/kit/app_dropdown.h"
#include "gui/kit/app_text_field.h"
#include "gui/kit/dropdown_list_panel.h"
#include "gui/kit/glyph_button.h"
#include "gui/kit/numeric_capacity_picker.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
constexpr int kScanIconSize = 20;
constexpr int kChipsPerLine = 3;
} // namespace

// Walks from the left and stops at the first character that is neither a digit nor the first
// point, so nothing after it is kept: "1a2" gives "1", "-5" gives an empty text, and ".5" stays
// ".5".
QString AddTableForm::priceText(const QString &text)
{
    QString kept;
    bool point = false;
    for (const QChar ch : text) {
        if (ch.isDigit())
            kept += ch;
        else if (ch == QLatin1Char('.') && !point) {
            point = true;
            kept += ch;
        } else
            break;
    }
    return kept;
}

// The edit callbacks hold the controller through a QPointer and do nothing once it is gone. The
// notifiers capture this instead, which holds because _notifiers is a member: it is destroyed, and
// so unsubscribed, before the QWidget base deletes the child widgets that the callbacks use.
AddTableForm::AddTableForm(TablesController *controller, bool desktop, QWidget *parent)
    : QWidget(parent), _controller(controller), _desktop(desktop), _preview(new TableVisualWidget(this))
{
    setObjectName(QStringLiteral("addTableForm"));
    QPointer<TablesController> c = controller;
    _name = new AppTextField({.label = trKey(QStringLiteral("tableName")),
                              .isRequired = true,
                              .hint = trKey(QStringLiteral("tableName")),
                              .autofocus = true,
                              .onChanged =
                                  [c](const QString &) {
                                      // Typing withdraws a shown error. The write runs the
                                      // notifier below, which takes the text off the field; with
                                      // no error there is nothing to write.
                                      if (c && !c->tableNumberError.value().isEmpty())
                                          c->tableNumberError = QString();
                                  }},
                             this);
    _name->setObjectName(QStringLiteral("tableNameField"));
    controller->tableNumberController.bind(_name->lineEdit());
    _notifiers.push_back(controller->tableNumberError.addNotifier([this] {
        const QString error = _controller->tableNumberError.value();
        _name->setErrorText(error, !error.isEmpty());
    }));

    // The picker takes the capacity once, here. Afterwards values flow only from the picker to the
    // controller, so the controller must already hold the table's capacity when the form is built.
    auto *capacity = new NumericCapacityPicker({.value = controller->capacity.value(),
                                                .label = trKey(QStringLiteral("capacity")),
                                                .isRequired = true,
                                                .onChanged =
                                                    [c](int n) {
                                                        if (c)
                                                            c->capacity = n;
                                                    }},
                                               this);
    capacity->setObjectName(QStringLiteral("tableCapacityField"));

    auto *price =
        new AppTextField({.label = trKey(QStringLiteral("pricePerHourOptional")),
                          .hint = trKey(QStringLiteral("enterPricePerHour")),
                          .keyboardType = KeyboardType::number,
                          .inputFormatters = {[](const TextEditingValue &, const TextEditingValue &next) {
                              // Ignores the previous value and cuts the new one down, then puts an
                              // empty selection at the end, because the old cursor position may
                              // lie beyond the shortened text: "12a" becomes "12" with the cursor
                              // at 2.
                              TextEditingValue kept = next;
                              kept.text = AddTableForm::priceText(next.text);
                              kept.selectionStart = kept.selectionEnd = static_cast<int>(kept.text.size());
                              return kept;
                          }}},
                         this);
    price->setObjectName(QStringLiteral("tablePriceField"));
    controller->pricePerHourController.bind(price->lineEdit());

    auto *location = new AppTextField(
        {.label = trKey(QStringLiteral("location")), .hint = trKey(QStringLiteral("location"))}, this);
    location->setObjectName(QStringLiteral("tableLocationField"));
    controller->locationController.bind(location->lineEdit());

    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(Spacing::s5);
    fields->setVerticalSpacing(Spacing::s4);
    // These builders also set _statusError, _attached and _tiles, so they must run before
    // refreshTokens and before the token notifier is added.
    QWidget *status = buildStatus();
    QWidget *qr = buildQrCodes();
    QWidget *amenities = buildAmenities();
    if (desktop) {
        // Top-aligned, so a field beside a taller one keeps its label on it.
        fields->addWidget(_name, 0, 0, Qt::AlignTop);
        fields->addWidget(capacity, 0, 1, Qt::AlignTop);
        fields->addWidget(status, 1, 0, Qt::AlignTop);
        fields->addWidget(price, 1, 1, Qt::AlignTop);
        // The token field takes one row and both columns, leaving its tiles the full width of the
        // fields.
        fields->addWidget(qr, 2, 0, 1, 2, Qt::AlignTop);
        fields->addWidget(location, 3, 0, Qt::AlignTop);
        fields->addWidget(amenities, 3, 1, Qt::AlignTop);
        // The rows keep their own heights on a page taller than the form; the room left stays below them.
        fields->setRowStretch(4, 1);
        auto *row = new QHBoxLayout(this);
        // Stretch 2 against the drawing's 1: the fields get about two thirds of the width that the
        // gap leaves.
        row->addLayout(fields, 2);
        row->addSpacing(40);
        row->addWidget(_preview, 1, Qt::AlignTop);
    } else {
        int r = 0;
        // Same order as the desktop grid read row by row. The casts give the braced list a single
        // element type, without which the loop would not compile.
        for (QWidget *w : {static_cast<QWidget *>(_name), static_cast<QWidget *>(capacity), status,
                           static_cast<QWidget *>(price), qr, static_cast<QWidget *>(location), amenities})
            fields->addWidget(w, r++, 0);
        auto *column = new QVBoxLayout(this);
        column->addLayout(fields);
        column->addWidget(_preview, 0, Qt::AlignHCenter);
        column->addStretch();
    }

    _notifiers.push_back(controller->capacity.addNotifier([this] { refreshPreview(); }));
    _notifiers.push_back(controller->selectedStatus.addNotifier([this] { refreshPreview(); }));
    _notifiers.push_back(controller->qrCodeList.addNotifier([this] { refreshTokens(); }));
    // addNotifier reports later changes only, so the values already in the controller, such as
    // those of a table being edited, have to be drawn once by hand.
    refreshPreview();
    refreshTokens();
}

// Joins the dropdown and its error label in one box, so that the grid places them as a single
// cell. Values travel both ways here: a choice goes to the controller, and a status set by the
// controller comes back to the dropdown.
QWidget *AddTableForm::buildStatus()
{
    QPointer<TablesController> c = _controller;
    auto *box = new QWidget(this);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto *dropdown =
        new AppDropdown<QString>({.label = trKey(QStringLiteral("tableStatus")),
                                  .hint = trKey(QStringLiteral("tableStatus")),
                                  .value = _controller->selectedStatus.value(),
                                  .items = _controller->statusOptions.value(),
                                  .itemLabel = [](const QString &s) { return TableCard::statusLabel(s); },
                                  .onChanged =
                                      [c](const QString &s) {
                                          if (!c)
                                              return;
                                          // The write returns through the notifier below as
                                          // setValue with the same status. A QProperty set to an
                                          // equal value notifies nobody, so the round trip ends
                                          // there.
                                          c->selectedStatus = s;
                                          c->statusError = QString();
                                      }},
                                 box);
    dropdown->setObjectName(QStringLiteral("tableStatusField"));
    _notifiers.push_back(_controller->selectedStatus.addNotifier(
        [this, dropdown] { dropdown->setValue(_controller->selectedStatus.value()); }));
    _statusError = new QLabel(box);
    _statusError->setObjectName(QStringLiteral("tableStatusError"));
    StyleRole::set(_statusError, Style::Role::error);
    // An empty text hides the label, so it takes no room until there is an error. Called once
    // below for the starting state and then on each change.
    auto showError = [this] {
        _statusError->setText(_controller->statusError.value());
        _statusError->setVisible(!_controller->statusError.value().isEmpty());
    };
    _notifiers.push_back(_controller->statusError.addNotifier(showError));
    showError();
    column->addWidget(dropdown);
    column->addWidget(_statusError);
    return box;
}

// The field is read-only and works as a large button: tapping it starts the same scan as the icon
// inside it. Tokens reach the tiles only through qrCodeList and refreshTokens.
QWidget *AddTableForm::buildQrCodes()
{
    QPointer<TablesController> c = _controller;
    auto *box = new QWidget(this);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    // The returned task is not awaited. A QCoro task starts at once and runs on after its handle
    // is dropped, so the click handler returns at the first suspension.
    auto scan = [c] {
        if (c)
            c->scanOrUploadQrCode();
    };
    _attached = new QLabel(box);
    _attached->setObjectName(QStringLiteral("qrAttachedCount"));
    auto *scanButton = new GlyphButton(AppIcon::qrCodeScanner, kScanIconSize, box);
    scanButton->setObjectName(QStringLiteral("qrScanButton"));
    scanButton->setToolTip(trKey(QStringLiteral("Scan or upload QR code")));
    // The button shows only an icon, so screen readers need the name spelled out.
    scanButton->setAccessibleName(trKey(QStringLiteral("Scan or upload QR code")));
    QObject::connect(scanButton, &QToolButton::clicked, box, scan);
    auto *suffix = new QWidget(box);
    auto *suffixRow = new QHBoxLayout(suffix);
    suffixRow->setContentsMargins(0, 0, 0, 0);
    suffixRow->addWidget(_attached);
    suffixRow->addWidget(scanButton);
    auto *field =
        new AppTextField({.label = trKey(QStringLiteral("Link Printed QR Codes (Optional)")),
                          .hint = trKey(QStringLiteral("Click scanner or camera to attach QR code")),
                          .suffixWidget = suffix,
                          .readOnly = true,
                          .onTap = scan},
                         box);
    field->setObjectName(QStringLiteral("tableQrCodesField"));
    _tiles = new QrTokenTiles(_controller, box);
    column->addWidget(field);
    column->addWidget(_tiles);
    return box;
}

// Redraws the count and the tiles from the whole list. Three tokens show "3" and the translated
// word for attached; an empty list hides the label, leaving just the scan button in the field.
void AddTableForm::refreshTokens()
{
    const QStringList tokens = _controller->qrCodeList.value();
    _attached->setText(tokens.isEmpty() ? QString()
                                        : QString::number(tokens.size()) + QLatin1Char(' ') +
                                              trKey(QStringLiteral("Attached")));
    _attached->setVisible(!tokens.isEmpty());
    _tiles->setTokens(tokens);
}

// Mobile gets the compact box and returns early, so the chips and their notifiers exist on desktop
// only. The options are read once, so a later change of amenityOptions does not alter chips
// already built.
QWidget *AddTableForm::buildAmenities()
{
    auto *box = new QWidget(this);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(trKey(QStringLiteral("amenitiesOptional")), box);
    title->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
    column->addWidget(title);
    if (!_desktop) {
        column->addWidget(new AmenitiesBox(_controller, box));
        return box;
    }
    // Lines of chips, 8 px apart each way.
    auto *chips = new QVBoxLayout;
    chips->setSpacing(Spacing::s2);
    // Set on the first pass, since 0 % 3 is 0, so it is never null where a chip is added.
    QHBoxLayout *line = nullptr;
    const QStringList options = _controller->amenityOptions.value();
    for (int i = 0; i < options.size(); ++i) {
        // A copy, because the lambdas below keep the option after the loop has ended.
        const QString option = options[i];
        auto *chip = new QPushButton(option, box);
        chip->setObjectName(QStringLiteral("amenity_") + option);
        chip->setCheckable(true);
        chip->setCursor(Qt::PointingHandCursor);
        StyleRole::set(chip, Style::Role::chip);
        QPointer<TablesController> c = _controller;
        auto sync = [this, chip, option] {
            // Without the blocker, setChecked would emit toggled and write the choice back to the
            // controller while its own change is still being reported.
            const QSignalBlocker block(chip);
            const bool chosen = _controller->selectedAmenities.value().contains(option);
            chip->setChecked(chosen);
            StyleRole::setState(chip, Style::State::selected, chosen);
        };
        _notifiers.push_back(_controller->selectedAmenities.addNotifier(sync));
        sync();
        // A click only informs the controller; the selected style follows when selectedAmenities
        // changes and sync runs.
        QObject::connect(chip, &QPushButton::toggled, chip, [c, option](bool on) {
            if (c)
                c->setAmenityChosen(option, on);
        });
        // Six options start lines at 0 and 3 and close them after 2 and 5. With seven, option 6
        // both starts and closes the third line.
        if (i % kChipsPerLine == 0) {
            line = new QHBoxLayout;
            line->setSpacing(Spacing::s2);
            chips->addLayout(line);
        }
        line->addWidget(chip);
        // The chips keep their own widths; the room left stays at the end of the line.
        if (i % kChipsPerLine == kChipsPerLine - 1 || i == options.size() - 1)
            line->addStretch();
    }
    column->addLayout(chips);
    return box;
}

// With no status chosen, the drawing falls back to "Available".
void AddTableForm::refreshPreview()
{
    _preview->setTable(_controller->capacity.value(), trKey(QStringLiteral("tablePreview")),
                       _controller->selectedStatus.value().value_or(QStringLiteral("Available")));
}
