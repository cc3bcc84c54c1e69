#pragma once
// The fields of the table form, all bound to the tables controller: name, capacity, status, price per hour,
// the printed QR tokens (tiles that copy or remove a token), location and amenities, and the live drawing.
// The desktop layout pairs the fields in rows beside the drawing; the mobile one stacks them above it.

#include <QPropertyNotifier>
#include <QWidget>
#include <vector>

class AppTextField;
class QLabel;
class QGridLayout;
class QrTokenTiles;
class TablesController;
class TableVisualWidget;

class AddTableForm : public QWidget
{
    Q_OBJECT
public:
    AddTableForm(TablesController *controller, bool desktop, QWidget *parent = nullptr);

    // Keeps only the leading digits with at most one decimal point: "12.5.3" → "12.5".
    static QString priceText(const QString &text);

    TableVisualWidget *preview() const { return _preview; }

private:
    QWidget *buildStatus();
    QWidget *buildQrCodes();
    QWidget *buildAmenities();
    void refreshTokens();
    void refreshPreview();

    TablesController *_controller;
    bool _desktop;
    TableVisualWidget *_preview;
    AppTextField *_name = nullptr;
    QLabel *_statusError = nullptr;
    QLabel *_attached = nullptr;
    QrTokenTiles *_tiles = nullptr;
    std::vector<QPropertyNotifier> _notifiers;
};
