/*
 * Reads the table answer strictly, and on each failure cuts the part named by the error out of a
 * private copy and reads again. The error's path drives this: it is split into steps, checked
 * against the few parts that must be right, then followed down the JSON to the piece to remove.
 * The reasons gather in `dropped`, and an error that cannot be cured this way is thrown on
 * unchanged.
 */
#include "core/models/response_model/user_order/qr_info_lenient.h"

#include "core/models/json_read.h"

#include <string>
#include <variant>
#include <vector>

namespace
{

using PathStep = std::variant<std::string, std::size_t>; // a key or a list index

// "paymentSettings.charges[1].value" as its keys and indexes.
std::vector<PathStep> stepsOf(const std::string &path)
{
    std::vector<PathStep> steps;
    std::string key;
    for (std::size_t at = 0; at < path.size(); ++at) {
        const char c = path[at];
        if (c == '.' || c == '[') {
            // The key is empty right after a "]", as at the second dot of
            // "paymentSettings.charges[1].value", and must not become a step.
            if (!key.empty())
                steps.emplace_back(std::exchange(key, {}));
            if (c == '[') {
                const std::size_t close = path.find(']', at);
                // An unclosed bracket gives no steps at all, which makes removePart refuse and the
                // original error go out.
                if (close == std::string::npos)
                    return {};
                steps.emplace_back(static_cast<std::size_t>(std::stoul(path.substr(at + 1, close - at - 1))));
                at = close;
            }
        } else {
            key += c;
        }
    }
    if (!key.empty())
        steps.emplace_back(std::move(key));
    return steps;
}

// Compares whole paths, so a fault in "table.capacity" can still be dropped although "table"
// itself cannot.
bool isEssential(const std::string &path)
{
    return path == "table" || path == "table._id" || path == "table.restaurant" ||
           path == "table.restaurant._id";
}

// Removes the part an error names: the entry of the innermost list on its path, else the key itself.
bool removePart(Json &root, const std::vector<PathStep> &steps)
{
    // For "paymentSettings.charges[1].value" the steps are two keys, 1 and "value"; the last index
    // stands at position 2, so cut is 3 and the whole charge goes. "table.capacity" has no index,
    // so cut stays 2 and only that key goes.
    std::size_t cut = steps.size();
    for (std::size_t i = steps.size(); i-- > 0;) {
        if (std::holds_alternative<std::size_t>(steps[i])) {
            cut = i + 1;
            break;
        }
    }
    if (cut == 0)
        return false;
    // Walks to the container of the last step kept; a path that does not fit the JSON ends in
    // false with nothing removed.
    Json *parent = &root;
    for (std::size_t i = 0; i + 1 < cut; ++i) {
        if (const auto *key = std::get_if<std::string>(&steps[i])) {
            if (!parent->is_object() || !parent->contains(*key))
                return false;
            parent = &(*parent)[*key];
        } else {
            const std::size_t index = std::get<std::size_t>(steps[i]);
            if (!parent->is_array() || index >= parent->size())
                return false;
            parent = &(*parent)[index];
        }
    }
    const PathStep &last = steps[cut - 1];
    if (const auto *key = std::get_if<std::string>(&last))
        return parent->is_object() && parent->erase(*key) > 0;
    const std::size_t index = std::get<std::size_t>(last);
    if (!parent->is_array() || index >= parent->size())
        return false;
    parent->erase(index);
    return true;
}

} // namespace

LenientQrInfo readQrInfoLeniently(JsonView root)
{
    LenientQrInfo read;
    Json answer = root.toJson();
    for (;;) {
        try {
            read.info = QrInfoResponse::fromJson(answer);
            return read;
        } catch (const JsonReadError &error) {
            // Each pass removes one part, so the loop ends with the answer read or an error that stays.
            if (error.path().empty() || isEssential(error.path()) ||
                !removePart(answer, stepsOf(error.path())))
                throw;
            // Indexes count what is left at that pass: if charges 1 and 2 are both bad, both are
            // reported as [1].
            read.dropped << QString::fromUtf8(error.what());
        }
    }
}
