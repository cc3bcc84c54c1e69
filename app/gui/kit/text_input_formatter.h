#pragma once
// Input rules applied to every edit of a text field: each takes the value before and after the edit and
// returns the value to keep.

#include <QString>
#include <functional>

struct TextEditingValue {
    QString text;
    int selectionStart = 0; // a caret when equal to selectionEnd
    int selectionEnd = 0;
};

using TextInputFormatter =
    std::function<TextEditingValue(const TextEditingValue &oldValue, const TextEditingValue &newValue)>;
