#pragma once
// The bottom sheet of the searchable dropdown on narrow layouts: a search field, an optional add-new button
// and a 300-pixel list of the matching items. A tap on an item closes the sheet with that item's index.

#include <QStringList>
#include <QWidget>
#include <functional>

class QVBoxLayout;

class SearchDropdownSheet : public QWidget
{
    Q_OBJECT
public:
    SearchDropdownSheet(QStringList labels, int selectedIndex, std::function<void()> onAddNew,
                        QWidget *parent = nullptr);

    // Indices (into the labels) whose text contains the search text, ignoring case.
    QList<int> filtered() const { return _filtered; }
    void onSearchChanged(const QString &text);

private:
    void rebuildList();

    QStringList _labels;
    int _selectedIndex;
    std::function<void()> _onAddNew;
    QList<int> _filtered;
    QVBoxLayout *_list;
};
