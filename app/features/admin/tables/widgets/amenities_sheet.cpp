/*
 * Lets the user tick amenities on a bottom sheet and shows the outcome on a one-line box. The box
 * and the sheet do not talk to each other: a tick goes to the controller through setAmenityChosen,
 * and the box redraws when selectedAmenities changes. The sheet reads the options and the ticks
 * once, while it is being built.
 */
#include "features/admin/tables/widgets/amenities_sheet.h"

#include "features/admin/tables/controller/tables_controller.h"
#include "gui/kit/glyph_button.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

constexpr int kDoneHeight = 44;

QWidget *amenitiesSheet(TablesController *controller)
{
    const QString title = trKey(QStringLiteral("amenitiesOptional"));
    auto *sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("amenitiesSheet"));
    sheet->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(sheet, Style::Role::sheet);
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(Spacing::s5, Spacing::s4, Spacing::s5, Spacing::s5);
    auto *header = new QHBoxLayout;
    auto *heading = new QLabel(title, sheet);
    heading->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    auto *close = new GlyphButton(AppIcon::close, 20, sheet);
    close->setObjectName(QStringLiteral("amenitiesSheetClose"));
    close->setAccessibleName(trKey(QStringLiteral("close")));
    close->setAutoRaise(true);
    header->addWidget(heading, 1);
    header->addWidget(close);
    column->addLayout(header);
    auto *divider = new QFrame(sheet);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);

    // The row handlers may run after the controller is gone, so they hold a guarded pointer to it.
    QPointer<TablesController> c = controller;
    for (const QString &option : controller->amenityOptions.value()) {
        auto *row = new QCheckBox(option, sheet);
        row->setObjectName(QStringLiteral("amenitySheet_") + option);
        row->setAccessibleName(option);
        // Ticked before the connection is made, so filling in the present choice does not come
        // back as a change.
        row->setChecked(controller->selectedAmenities.value().contains(option));
        // The option text is captured by value, because the loop variable is gone by the time a
        // click comes.
        QObject::connect(row, &QCheckBox::toggled, row, [c, option](bool on) {
            if (c)
                c->setAmenityChosen(option, on);
        });
        column->addWidget(row);
    }
    auto *done = new QPushButton(trKey(QStringLiteral("done")), sheet);
    done->setObjectName(QStringLiteral("amenitiesSheetDone"));
    done->setAccessibleName(done->text());
    done->setFixedHeight(kDoneHeight);
    StyleRole::set(done, Style::Role::primary);
    column->addSpacing(Spacing::s2);
    column->addWidget(done);
    // The empty QVariant is the dialog's result: nothing needs handing back, since each tick was
    // passed on as it happened.
    const auto closeSheet = [sheet] { Navigator::instance().closeDialog(QVariant(), sheet); };
    QObject::connect(done, &QPushButton::clicked, sheet, closeSheet);
    QObject::connect(close, &QToolButton::clicked, sheet, closeSheet);
    return sheet;
}

} // namespace

AmenitiesBox::AmenitiesBox(TablesController *controller, QWidget *parent)
    : QPushButton(parent), _controller(controller)
{
    setObjectName(QStringLiteral("tableAmenitiesBox"));
    setAccessibleName(trKey(QStringLiteral("amenitiesOptional")));
    setFixedHeight(kHeight);
    setCursor(Qt::PointingHandCursor);
    // The drop-down arrow stands at the box's end; clicks pass through it to the box.
    _arrow = new IconView(AppIcon::arrowDropDown, AppTheme::greyText, kArrowSize, this);
    _arrow->setObjectName(QStringLiteral("tableAmenitiesArrow"));
    _arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *row = new QHBoxLayout(this);
    // The right margin keeps the arrow 14 px from the edge; refresh() counts the same inset when
    // it works out the room for the text.
    row->setContentsMargins(0, 0, kTextInset, 0);
    row->addStretch(1);
    row->addWidget(_arrow);
    connect(this, &QPushButton::clicked, this, [this] { openSheet(); });
    // The notifier does not fire for the present value, so refresh() is also called once directly.
    _watch = controller->selectedAmenities.addNotifier([this] { refresh(); });
    refresh();
}

// Builds a new sheet on each call, so its ticks start from the choice at that moment.
QWidget *AmenitiesBox::openSheet()
{
    QWidget *sheet = amenitiesSheet(_controller);
    Navigator::instance().openBottomSheet(sheet, {.name = QStringLiteral("amenitiesSheet")});
    return sheet;
}

// The cut depends on the width, so each new width cuts again, from the controller's full list and
// not from the text already shortened.
void AmenitiesBox::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    refresh();
}

void AmenitiesBox::refresh()
{
    // One line, cut with an ellipsis, leaving room for the arrow at the end.
    const QStringList chosen = _controller->selectedAmenities.value();
    const QString text =
        chosen.isEmpty() ? trKey(QStringLiteral("amenitiesOptional")) : chosen.join(QStringLiteral(", "));
    // At 200 px wide this gives 200 - 28 - 24 = 148 px, less the gap s1. A very narrow box makes
    // it negative, which qMax below turns into 0.
    const int room = width() - 2 * kTextInset - kArrowSize - Spacing::s1;
    setText(fontMetrics().elidedText(text, Qt::ElideRight, qMax(room, 0)));
    // A chip that reads as a field: the hint's grey until something is chosen.
    StyleRole::set(this, Style::Role::chip);
    StyleRole::setTone(this, chosen.isEmpty() ? Style::Tone::neutral : Style::Tone::text);
}
