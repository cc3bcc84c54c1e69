#pragma once
// A wrapping, named text of the staff screens in a style sheet role ("title", "caption" ...; none when
// empty), at a text size of its own when `pixelSize` is set.

#include "gui/theme/style_vocabulary.h"

#include <QFont>
#include <QString>

class QLabel;
class QWidget;

QLabel *staffLabel(const QString &text, const QString &objectName, Style::Role role, QWidget *parent,
                   int pixelSize = 0, QFont::Weight weight = QFont::Normal);
