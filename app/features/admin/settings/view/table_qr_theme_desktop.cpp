/*
 * Shows and edits the gradient of the table QR theme. Taps and the colour dialog change only the
 * theme object; its change signals run refresh(), which sets the preview, the preset circles and
 * the two custom tiles again from the theme's state. No tap handler touches a swatch directly, so
 * the page also follows a change made elsewhere.
 */
#include "features/admin/settings/view/table_qr_theme_desktop.h"

#include "app_services/table_qr_theme.h"
#include "features/admin/settings/view/qr_colour_dialog.h"
#include "gui/kit/hover_widget.h"
#include "gui/kit/settings_card.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace
{

// Paints a gradient of colours into a rounded square or a circle, with an optional selection ring.
class GradientSwatch : public HoverWidget
{
public:
    GradientSwatch(int size, bool circle, bool diagonal, QWidget *parent)
        : HoverWidget(parent), _circle(circle), _diagonal(diagonal)
    {
        setFixedSize(size, size);
    }
    void setColours(QList<QColor> colours, bool selected)
    {
        _colours = std::move(colours);
        _selected = selected;
        setProperty("selected", selected);
        update();
    }
    QList<QColor> colours() const { return _colours; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The 2 px inset leaves room for the selection ring: half of its 3 px pen, 1.5 px, falls
        // outside the shape.
        const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
        QLinearGradient gradient(area.topLeft(), _diagonal ? area.bottomRight() : area.bottomLeft());
        // The stops are spread evenly, so three colours land at 0, 0.5 and 1. A single colour goes
        // at 0, which avoids a division by zero, and fills the whole shape.
        for (int i = 0; i < _colours.size(); ++i)
            gradient.setColorAt(_colours.size() == 1 ? 0 : double(i) / (_colours.size() - 1), _colours[i]);
        QPainterPath shape;
        if (_circle)
            shape.addEllipse(area);
        else
            shape.addRoundedRect(area, 28, 28);
        painter.fillPath(shape, gradient);
        if (_selected) {
            painter.setPen(QPen(AppTheme::primary, 3));
            painter.drawPath(shape);
            // The tick takes half the shape's side: a 54 px circle has an area of 50 px, so its
            // tick is 25 px square around the centre.
            const qreal side = area.width() / 2;
            AppIcons::paint(painter, AppIcon::check,
                            QRectF(area.center() - QPointF(side, side) / 2, QSizeF(side, side)), Qt::white);
        }
    }

private:
    bool _circle;
    bool _diagonal;
    bool _selected = false;
    QList<QColor> _colours;
};

} // namespace

TableQrThemeDesktop::TableQrThemeDesktop(bool embedded, QWidget *parent)
    : QWidget(parent), _theme(TableQrTheme::current())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(embedded ? Spacing::s5 : Spacing::s6, Spacing::s4, Spacing::s5, Spacing::s4);
    auto *preview = new GradientSwatch(200, false, false, this);
    preview->setObjectName(QStringLiteral("themePreview"));
    // Kept as a plain QWidget because the swatch type is private to this source; refresh() casts
    // it back.
    _preview = preview;
    layout->addWidget(preview, 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(QStringLiteral("Theme Preview")), 0, Qt::AlignHCenter);

    auto *presets = new SettingsCard(true, this);
    presets->content()->addWidget(new QLabel(QStringLiteral("Preset Themes")));
    auto *circles = new QHBoxLayout;
    circles->setSpacing(Spacing::s4);
    // The index ties a circle to its palette: refresh() pairs _presets[i] with palette i, so
    // circles must be appended in palette order. Only the accessible name counts from one, so
    // preset0 is announced as "Preset 1".
    for (int i = 0; i < int(TableQrTheme::palettes().size()); ++i) {
        auto *circle = new GradientSwatch(54, true, true, presets);
        circle->setObjectName(QStringLiteral("preset%1").arg(i));
        circle->setAccessibleName(QStringLiteral("Preset %1").arg(i + 1));
        circle->setOnTap([this, i] { _theme.setPreset(i); });
        circles->addWidget(circle);
        _presets << circle;
    }
    circles->addStretch(1);
    presets->content()->addLayout(circles);
    layout->addWidget(presets);

    layout->addWidget(new QLabel(QStringLiteral("Custom Colors")));
    auto *tiles = new QHBoxLayout;
    // Start comes before end because refresh() takes _tiles[0] for the start colour and _tiles[1]
    // for the end colour.
    for (const bool start : {true, false}) {
        auto *tile = new HoverWidget(this);
        tile->setObjectName(start ? QStringLiteral("startColorTile") : QStringLiteral("endColorTile"));
        tile->setAccessibleName(start ? QStringLiteral("Start Color") : QStringLiteral("End Color"));
        // A white tile with dark text, whatever the page around it.
        StyleRole::set(tile, Style::Role::card);
        tile->setAttribute(Qt::WA_StyledBackground);
        auto *row = new QHBoxLayout(tile);
        auto *swatch = new GradientSwatch(36, true, false, tile);
        row->addWidget(swatch);
        row->addWidget(new QLabel(tile->accessibleName() + QStringLiteral("\nTap to edit")), 1);
        tile->setOnTap([this, start] { editColour(start); });
        tiles->addWidget(tile);
        // The list keeps the swatch inside the tile, not the tile, since refresh() casts its
        // entries to GradientSwatch.
        _tiles << swatch;
    }
    layout->addLayout(tiles);
    layout->addStretch(1);

    // Fills the swatches once by hand, as the signals connected below report only later changes.
    refresh();
    for (auto signal :
         {&TableQrTheme::indexChanged, &TableQrTheme::startColorChanged, &TableQrTheme::endColorChanged})
        connect(&_theme, signal, this, &TableQrThemeDesktop::refresh);
}

void TableQrThemeDesktop::refresh()
{
    static_cast<GradientSwatch *>(_preview)->setColours(_theme.colors(), false);
    const auto &palettes = TableQrTheme::palettes();
    // The ring goes to the circle whose number equals the theme's index; an index that matches no
    // circle leaves them all without one.
    for (int i = 0; i < _presets.size(); ++i)
        static_cast<GradientSwatch *>(_presets[i])
            ->setColours({palettes[i].begin(), palettes[i].end()}, _theme.index() == i);
    static_cast<GradientSwatch *>(_tiles[0])->setColours({_theme.startColor()}, false);
    static_cast<GradientSwatch *>(_tiles[1])->setColours({_theme.endColor()}, false);
}

void TableQrThemeDesktop::editColour(bool start)
{
    // The callback holds the theme and not this page, so a colour picked after the page is gone
    // still reaches the theme, and does nothing once the theme is gone too.
    QPointer<TableQrTheme> theme(&_theme);
    QrColourDialog::open(start, start ? _theme.startColor() : _theme.endColor(),
                         [theme, start](const QColor &colour) {
                             if (!theme)
                                 return;
                             // setCustom() takes both colours, so the one not being edited is read
                             // when the choice arrives, not when the dialog opened.
                             if (start)
                                 theme->setCustom(colour, theme->endColor());
                             else
                                 theme->setCustom(theme->startColor(), colour);
                         });
}
