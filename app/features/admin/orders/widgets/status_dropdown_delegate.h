#pragma once
// The status column's editor: a drop-down of the editable statuses in their colours. A choice is written
// back at once, so one click on a status opens the list and one click on an entry applies it. The status
// word is drawn as the table's other text cells.

#include "features/admin/orders/widgets/text_cell_delegate.h"

class StatusDropdownDelegate : public TextCellDelegate
{
    Q_OBJECT
public:
    using TextCellDelegate::TextCellDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};
