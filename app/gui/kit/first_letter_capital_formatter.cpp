#include "gui/kit/first_letter_capital_formatter.h"

TextEditingValue FirstLetterCapitalFormatter::formatEditUpdate(const TextEditingValue &,
                                                               const TextEditingValue &newValue)
{
    if (newValue.text.isEmpty())
        return newValue;
    TextEditingValue result = newValue;
    result.text = QString(newValue.text.at(0)).toUpper() + newValue.text.mid(1);
    result.selectionStart = result.selectionEnd = int(result.text.size());
    return result;
}
