#pragma once
// A wrapping, named text of the staff screens with its own style.

#include <QString>

class QLabel;
class QWidget;

QLabel *staffLabel(const QString &text, const QString &objectName, const QString &styleSheet,
                   QWidget *parent);
