#pragma once
// The eight fields of the profile form, each bound to its text field of the settings controller, in form
// order: the administrator's three (user name, e-mail, mobile), then the restaurant's five (name, telephone,
// address, latitude, longitude). The wide and the narrow profile forms lay out the same fields. The address
// takes two lines; the coordinates take numbers with a decimal point and no sign.

#include <QList>

class AdminProfileController;
class QWidget;

namespace ProfileFormFields
{

// How the labels mark fields: the wide form appends " *" to the labels of user name, e-mail and restaurant
// name; the narrow form puts the red required star on all eight. Which fields must be filled is decided by
// the controller's validation alone.
enum class Stars { wideForm, everyField };

// The number of the administrator's fields at the head of the list.
inline constexpr int adminFieldCount = 3;

QList<QWidget *> build(AdminProfileController &controller, Stars stars, QWidget *parent);

} // namespace ProfileFormFields
