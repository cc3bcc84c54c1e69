/*
 * Decodes UTF-16 into code points, joining surrogate pairs, and writes each as one to four UTF-8
 * bytes. The argument conversion runs it on each text after the first.
 */
#include "host_arguments.h"

bool utf16ToUtf8(std::u16string_view in, std::string &out)
{
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        char32_t cp = in[i];
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (i + 1 >= in.size() || in[i + 1] < 0xDC00 || in[i + 1] > 0xDFFF) {
                out.clear();
                return false;
            }
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
            // increment consumes the low half, so a low surrogate seen at the top of the loop has
            // no partner.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (in[++i] - 0xDC00);
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            out.clear();
            return false;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            // For example, U+00E9 becomes C3 A9.
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return true;
}

std::vector<std::string> applicationArguments(const std::vector<std::u16string> &commandLine)
{
    std::vector<std::string> args;
    for (std::size_t i = 1; i < commandLine.size(); ++i) {
        std::string utf8;
        // The result can be ignored because a failed conversion leaves the text empty.
        utf16ToUtf8(commandLine[i], utf8);
        args.push_back(std::move(utf8));
    }
    return args;
}
