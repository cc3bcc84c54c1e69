#pragma once
// The list that drops down under the searchable dropdown's field on the desktop layout: a raised white card
// at most 260 pixels high with one row per filtered item (the selected one tinted and ticked), "No items
// found" when nothing matches, and the optional "+ Add New" row. The keyboard stays in the field: its arrows
// move a highlight through the rows (the "+ Add New" row last) and Return takes the highlighted one.

#include <QFrame>
#include <QList>
#include <functional>

class QVBoxLayout;

class DropdownListPanel : public QFrame
{
    Q_OBJECT
public:
    struct Row {
        int index; // into the control's items
        QString label;
        bool selected;
    };
    DropdownListPanel(std::function<void(int index)> onPick, std::function<void()> onAddNew, QWidget *parent);

    void setRows(const QList<Row> &rows);
    QList<Row> rows() const { return _rows; }

    // Moves the highlight `step` rows down (up when negative), stopping at the ends.
    void moveHighlight(int step);
    // The highlighted row's position among the rows (rows().size() for "+ Add New"); -1 when none is.
    int highlighted() const { return _highlighted; }
    // Takes the highlighted row as a tap would; false when no row is highlighted.
    bool takeHighlighted();

    static constexpr int kMaxHeight = 260;

private:
    void showHighlight();

    std::function<void(int)> _onPick;
    std::function<void()> _onAddNew;
    QList<Row> _rows;
    QList<QWidget *> _rowWidgets; // the rows, then "+ Add New" when there is one
    int _highlighted = -1;
    QVBoxLayout *_list;
    QWidget *_listHost;
};
