#pragma once

#include "OperationInfo.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace DevServer
{

// How one operation travels over REST where the plain shape (the request as the JSON body, the
// reply as the record in its declared names) does not hold.
struct RestShape
{
    // The request of a route with a query, as JSON in its declared names, read from the query
    // text (not yet decoded). Values come in the text forms of the query: "True"/"False",
    // decimal numbers, enumeration names (flags joined by ", "), texts as they are, and nothing
    // for an absent optional value. Throws BadRequestError for a value its member cannot take.
    std::function<std::string(std::string_view query)> FromQuery;
    // The reply as REST carries it, from the reply record in its declared names: a bare list,
    // a bare date, the plain value of a compressed one.
    std::function<std::string(const std::string& declaredJson)> Reply;
};

// The shape of an operation; an empty shape for the plain ones.
const RestShape& RestShapeOf(const OperationInfo& operation);

// The query's parameters, decoded, in order ("a=1&b=" gives a=1, b=""); the first of a name wins.
std::optional<std::string> QueryValue(std::string_view query, std::string_view name);

} // namespace DevServer
