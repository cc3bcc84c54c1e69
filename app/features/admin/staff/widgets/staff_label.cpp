#include "features/admin/staff/widgets/staff_label.h"

#include <QLabel>

QLabel *staffLabel(const QString &text, const QString &objectName, const QString &styleSheet, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setStyleSheet(styleSheet);
    return label;
}
