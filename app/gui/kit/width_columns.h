#pragma once
// Lays its widgets in two columns while it is at least `twoColumnsFrom` logical pixels wide, else one above
// the other; the choice follows every resize. The forms of the settings pages use it for paired fields and
// for the day cards of the weekly schedule.
//
//   auto *pair = new WidthColumns({.twoColumnsFrom = 560, .spacing = 16});
//   pair->addWidget(upiField);
//   pair->addWidget(gstField);

#include <QList>
#include <QWidget>

class QGridLayout;

class WidthColumns : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        int twoColumnsFrom = 560;
        int spacing = 12;       // between cells in two columns
        int singleSpacing = 12; // between rows in one column
        // How a cell sits in its grid cell; Qt::AlignTop keeps the tops of a row's cells level when one
        // cell is taller (a form's caption beside a two-line field's caption). Empty fills the cell.
        Qt::Alignment cellAlignment = {};
    };
    explicit WidthColumns(Options options, QWidget *parent = nullptr);

    void addWidget(QWidget *widget);
    int columns() const { return _columns; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange(int columns);

    Options _options;
    QGridLayout *_grid;
    QList<QWidget *> _widgets;
    int _columns = 1;
};
