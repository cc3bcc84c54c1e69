/*
 * Edits a status cell with a combo box that commits as soon as an entry is picked. The pick
 * travels as a dynamic property of the box: the activated handler stores the index, then
 * commitData leads the view back to setModelData, which reads it there.
 */
#include "features/admin/orders/widgets/status_dropdown_delegate.h"

#include "features/admin/orders/widgets/order_status_dropdown.h"

#include <QComboBox>

namespace
{
// The picked entry's index, set on a pick: leaving the editor without a pick changes nothing.
constexpr const char *kChosen = "statusChosen";
} // namespace

QWidget *StatusDropdownDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                              const QModelIndex &) const
{
    QComboBox *box = OrderStatusDropdown::editableStatusBox(parent);
    connect(box, &QComboBox::activated, this, [this, box](int index) {
        auto *self = const_cast<StatusDropdownDelegate *>(this);
        // Stored before commitData, because setModelData would otherwise find no pick and write
        // nothing.
        box->setProperty(kChosen, index);
        Q_EMIT self->commitData(box);
        Q_EMIT self->closeEditor(box);
    });
    return box;
}

void StatusDropdownDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *box = static_cast<QComboBox *>(editor);
    // A status missing from the list gives -1, which leaves the box with nothing selected.
    box->setCurrentIndex(box->findData(index.data(Qt::EditRole)));
}

void StatusDropdownDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                          const QModelIndex &index) const
{
    const QVariant chosen = editor->property(kChosen);
    if (chosen.isValid())
        model->setData(index, static_cast<QComboBox *>(editor)->itemData(chosen.toInt()), Qt::EditRole);
}
