/*
 * Fills a buffer from its end, lowest digit first; 16 places suffice, as 64 bits need at most 13.
 */
#include "services/storage_service/base36.h"

QString toBase36(std::uint64_t value)
{
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    char buffer[16];
    int pos = sizeof buffer;
    do {
        buffer[--pos] = digits[value % 36];
        value /= 36;
    } while (value != 0);
    return QString::fromLatin1(buffer + pos, static_cast<qsizetype>(sizeof buffer) - pos);
}
