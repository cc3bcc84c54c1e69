#pragma once
// Command-line arguments as the application receives them: UTF-8, without the program name.

#include <string>
#include <string_view>
#include <vector>

// Converts UTF-16 to UTF-8, rejecting unpaired surrogates. Returns false (and empty text) when it cannot.
bool utf16ToUtf8(std::u16string_view in, std::string &out);

// Drops the program name and converts every other argument; one that cannot be converted becomes an empty
// text in its place, so positions are kept.
std::vector<std::string> applicationArguments(const std::vector<std::u16string> &commandLine);
