#pragma once
// The restaurant profile and settings controller; registered by an admin sign-in and removed at sign-out.
// It also keeps the colour theme of the printable table QR cards: one of five preset palettes, or two
// custom colours, remembered in the key-value store.

#include <QColor>
#include <QList>
#include <QObject>
#include <QProperty>

class AdminProfileController : public QObject
{
    Q_OBJECT
public:
    static constexpr int kCustomQrTheme = 999;

    explicit AdminProfileController(QObject *parent = nullptr);

    // Reads the stored table QR theme.
    void onInit();

    // The table QR theme: a preset index (0 to 4) or kCustomQrTheme.
    QProperty<int> qrThemeIndex{0};
    QProperty<QColor> qrStartColor{QColor::fromRgba(0xFF016179)};
    QProperty<QColor> qrEndColor{QColor::fromRgba(0xCC016179)};
    static const QList<QList<QColor>> &qrThemePalettes();
    // Makes the two colours the theme and stores them.
    void setCustomQrColor(const QColor &start, const QColor &end);
    // The colours of the poster's gradient, top to bottom, for the theme in force.
    QList<QColor> qrGradient() const;
};
