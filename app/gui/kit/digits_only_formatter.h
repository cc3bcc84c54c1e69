#pragma once
// The input rule of a number field (a phone number): every character but the digits 0-9 is dropped from
// an edit, a typed letter as well as the spaces and signs of a pasted number; the caret stays after the
// digits that stood before it.

#include "gui/kit/text_input_formatter.h"

TextInputFormatter digitsOnlyFormatter();
