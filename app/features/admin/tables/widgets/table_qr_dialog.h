#pragma once
// The QR card dialog of one table: the poster in the theme of the settings controller, with round buttons
// over it (close, colour theme, and save as PNG on the desktop card or share by WhatsApp on the mobile one).
// Poster and buttons form the capture region the tables controller renders; the buttons hide while it does.
// While no restaurant is signed in the dialog shows only a progress indicator. The poster shows the
// restaurant's logo once it has loaded, the built-in logo until then and when there is none or it fails.

#include "core/models/response_model/table/table_response.h"
#include "features/admin/tables/widgets/table_qr_poster.h"
#include "gui/theme/app_icons.h"

#include <QPropertyNotifier>
#include <QWidget>
#include <qcorotask.h>
#include <vector>

class QScrollArea;
class QToolButton;
class TablesController;

class TableQrDialog : public QWidget
{
    Q_OBJECT
public:
    TableQrDialog(TablesController *controller, TableModel table, TableQrPoster::Variant variant,
                  QWidget *parent = nullptr);

    // Opens the dialog for the table (registers a settings controller first when none is registered).
    static TableQrDialog *open(TableModel table, TableQrPoster::Variant variant);

    TableQrPoster *poster() const { return _poster; }
    QWidget *captureRegion() const { return _region; }
    bool isWaitingForRestaurant() const;
    // The QR data: the table's ordering link, or the translated notice when it has none.
    static QString qrDataOf(const TableModel &table);

private:
    void refresh();
    QToolButton *roundButton(const QString &name, AppIcon glyph, const QString &words, const QColor &colour);
    void placeButtons();
    QCoro::Task<void> loadLogo(QString logoUrl);

    TablesController *_controller;
    TableModel _table;
    QWidget *_region;
    TableQrPoster *_poster;
    QScrollArea *_scroll;
    QWidget *_progress;
    QString _logoUrl; // the logo shown or being loaded
    QList<QToolButton *> _buttons;
    std::vector<QPropertyNotifier> _notifiers;
};
