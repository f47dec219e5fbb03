#pragma once

#include <string_view>

namespace DevServer
{

// The request or result of an operation that has none.
struct NoRecord
{
};

// What the local server knows of one server operation.
struct OperationInfo
{
    std::string_view Contract;
    std::string_view Name;
    // The hub method it arrives on: its own name (both `DeleteAccount`s share "DeleteAccount"),
    // "UploadLookImageWithChannel" for the streamed look image.
    std::string_view HubMethod;
    // Empty for an operation REST does not offer.
    std::string_view RestVerb;
    std::string_view RestRoute;
    // The query's format ("?take={0}&skip={1}"), empty for none.
    std::string_view RestQuery;
    // The records' names, empty for none.
    std::string_view Request;
    std::string_view Result;
};

// An operation with its record types, by which a handler is attached.
template <typename TRequest, typename TResult> struct Operation
{
    OperationInfo Info;
};

} // namespace DevServer
