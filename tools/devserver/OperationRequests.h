#pragma once

// What the account, profile and storage operations check of a request before they act: that it
// came, and that its texts and lists are within their bounds. A request that fails a check is a
// BadRequestError (400 over REST) that names the operation, and nothing is written.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "HubCall.h"
#include "OperationTable.h"
#include "Platform/Core/Nullable.h"

namespace DevServer
{

template <typename TRequest>
const TRequest& RequireRequest(const OperationCall& call, const std::optional<TRequest>& request)
{
    if (!request)
        throw BadRequestError("The request of " + std::string(call.Operation().Name) + " is missing.");
    return *request;
}

// The number of characters (code points) of a UTF-8 text.
size_t CharacterCount(std::string_view text);

// A text member of `minimum` to `maximum` characters; null counts as missing.
const std::string& RequireText(const OperationCall& call, std::string_view member,
                               const Platform::Nullable<std::string>& value, size_t minimum, size_t maximum);
// A text member that may be null, of at most `maximum` characters when present.
std::optional<std::string> OptionalText(const OperationCall& call, std::string_view member,
                                        const Platform::Nullable<std::string>& value, size_t maximum);

// A list member of at most `maximum` entries.
template <typename TList>
void RequireAtMost(const OperationCall& call, std::string_view member, const TList& list, size_t maximum)
{
    if (list.size() > maximum)
        throw BadRequestError("The request of " + std::string(call.Operation().Name) + " has more than " +
                              std::to_string(maximum) + " entries in " + std::string(member) + ".");
}

} // namespace DevServer
