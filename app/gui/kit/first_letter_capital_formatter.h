#pragma once
// The input rule that upper-cases the first character (one UTF-16 code unit) and puts the caret at the end.

#include "gui/kit/text_input_formatter.h"

struct FirstLetterCapitalFormatter {
    static TextEditingValue formatEditUpdate(const TextEditingValue &oldValue,
                                             const TextEditingValue &newValue);
    TextEditingValue operator()(const TextEditingValue &oldValue, const TextEditingValue &newValue) const
    {
        return formatEditUpdate(oldValue, newValue);
    }
};
