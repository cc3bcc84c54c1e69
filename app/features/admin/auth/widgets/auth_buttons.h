#pragma once
// The two buttons of the sign-in flow's forms: the full-width filled submit button and a plain text link.

#include <QString>

class QPushButton;
class QWidget;

namespace AuthButtons
{
QPushButton *submit(const QString &text, const QString &objectName, QWidget *parent);
QPushButton *link(const QString &text, const QString &objectName, QWidget *parent);
} // namespace AuthButtons
