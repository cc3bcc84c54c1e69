#include "gui/kit/digits_only_formatter.h"

namespace
{

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Where `position` of the edited text falls once the non-digits are dropped.
int keptPosition(const QString &text, int position)
{
    int kept = 0;
    for (int i = 0; i < position && i < text.size(); ++i)
        kept += isDigit(text.at(i));
    return kept;
}

} // namespace

TextInputFormatter digitsOnlyFormatter()
{
    return [](const TextEditingValue &, const TextEditingValue &newValue) {
        TextEditingValue result;
        for (QChar c : newValue.text)
            if (isDigit(c))
                result.text += c;
        result.selectionStart = keptPosition(newValue.text, newValue.selectionStart);
        result.selectionEnd = keptPosition(newValue.text, newValue.selectionEnd);
        return result;
    };
}
