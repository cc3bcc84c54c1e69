#pragma once
// The table-QR theme kept on this device: one of five preset palettes, or two custom colours. The table QR
// dialogs draw with it and the settings page chooses it; the choice survives a restart (key-value store).
//
//   TableQrTheme &theme = TableQrTheme::current();
//   theme.setPreset(2);
//   poster.gradient = theme.colors();

#include <QColor>
#include <QList>
#include <QObject>
#include <QProperty>
#include <array>

class TableQrTheme : public QObject
{
    Q_OBJECT
public:
    // 0 to 4 a preset palette, 999 the custom colours.
    static constexpr int customIndex = 999;
    using Palette = std::array<QColor, 3>;
    // The custom colours until the owner picks some (the brand's teal, then the same at 80%). This level
    // cannot read the screen's theme, so the defaults, like the preset palettes, are this class's own.
    static constexpr QRgb defaultStartColor = 0xFF016179;
    static constexpr QRgb defaultEndColor = 0xCC016179;

    // Reads the stored choice; an unknown index keeps the first palette.
    explicit TableQrTheme(QObject *parent = nullptr);

    // The registered theme, registered when none is.
    static TableQrTheme &current();

    static const std::array<Palette, 5> &palettes();

    int index() const { return _index; }
    QBindable<int> bindableIndex() { return &_index; }
    QColor startColor() const { return _startColor; }
    QBindable<QColor> bindableStartColor() { return &_startColor; }
    QColor endColor() const { return _endColor; }
    QBindable<QColor> bindableEndColor() { return &_endColor; }

    // The gradient: the two custom colours, or the three of the chosen palette.
    QList<QColor> colors() const;

    // Chooses a preset palette; an index out of range is ignored.
    void setPreset(int index);
    // Chooses the custom colours.
    void setCustom(const QColor &start, const QColor &end);

Q_SIGNALS:
    void indexChanged();
    void startColorChanged();
    void endColorChanged();

private:
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(TableQrTheme, int, _index, 0, &TableQrTheme::indexChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(TableQrTheme, QColor, _startColor,
                                         QColor::fromRgba(defaultStartColor),
                                         &TableQrTheme::startColorChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(TableQrTheme, QColor, _endColor, QColor::fromRgba(defaultEndColor),
                                         &TableQrTheme::endColorChanged)
};
