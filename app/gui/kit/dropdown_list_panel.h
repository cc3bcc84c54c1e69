#pragma once
// The list that drops down under the searchable dropdown's field on the desktop layout: a raised white card
// at most 260 pixels high with one row per filtered item (the selected one tinted and ticked), "No items
// found" when nothing matches, and the optional "+ Add New" row.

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

    static constexpr int kMaxHeight = 260;

private:
    std::function<void(int)> _onPick;
    std::function<void()> _onAddNew;
    QList<Row> _rows;
    QVBoxLayout *_list;
    QWidget *_listHost;
};
