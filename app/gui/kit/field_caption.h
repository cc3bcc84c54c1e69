#pragma once
// The caption row above a form control: the caption and, when required, a red "*".

#include <QString>

class QWidget;

namespace FieldCaption
{
QWidget *make(const QString &caption, bool isRequired, QWidget *parent);
}
