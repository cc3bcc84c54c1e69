#pragma once
// The amenities of the table form on a narrow window: a 48 px box that shows the chosen amenities on one
// line (or the grey hint), and the bottom sheet it opens with one check row per amenity offered and "Done".
// A tick changes the controller's choice at once; "Done" and the close button only close the sheet.

#include <QPropertyNotifier>
#include <QPushButton>

class IconView;
class TablesController;

class AmenitiesBox : public QPushButton
{
    Q_OBJECT
public:
    static constexpr int kHeight = 48;
    static constexpr int kTextInset = 14;
    static constexpr int kArrowSize = 24;

    explicit AmenitiesBox(TablesController *controller, QWidget *parent = nullptr);
    // Opens the sheet of check rows; returns its content.
    QWidget *openSheet();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();

    TablesController *_controller;
    IconView *_arrow;
    QPropertyNotifier _watch;
};
