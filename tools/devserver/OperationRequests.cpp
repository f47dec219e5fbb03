/*
 * Bounds request texts in code points, not bytes, and throws a BadRequestError that names the
 * operation and the member.
 */
#include "OperationRequests.h"

namespace DevServer
{

size_t CharacterCount(std::string_view text)
{
    size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "é" (C3 A9) counts once.
    // The text is not validated.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

// Returns a reference into `value`, so the request must outlive the result.
const std::string& RequireText(const OperationCall& call, std::string_view member,
                               const Platform::Nullable<std::string>& value, size_t minimum, size_t maximum)
{
    // Null is tested first, so that Get runs only on a present value. Both bounds are inclusive.
    if (value.IsNull() || CharacterCount(value.Get()) < minimum || CharacterCount(value.Get()) > maximum)
        throw BadRequestError("The request of " + std::string(call.Operation().Name) + " needs " + std::string(member) +
                              " of " + std::to_string(minimum) + " to " + std::to_string(maximum) + " characters.");
    return value.Get();
}

std::optional<std::string> OptionalText(const OperationCall& call, std::string_view member,
                                        const Platform::Nullable<std::string>& value, size_t maximum)
{
    if (value.IsNull())
        return std::nullopt;
    if (CharacterCount(value.Get()) > maximum)
        throw BadRequestError("The request of " + std::string(call.Operation().Name) + " has " + std::string(member) +
                              " longer than " + std::to_string(maximum) + " characters.");
    return value.Get();
}

} // namespace DevServer
