/*
 * Builds the exception's full message from a reason and a path while keeping both parts available
 * separately.
 */
#include "Platform/Text/JsonException.h"

namespace Platform::Text
{

namespace
{
std::string Compose(const std::string& reason, const std::string& path)
{
    std::string message = reason;
    if (!message.empty() && message.back() != '.')
        message += '.';
    message += " Path '";
    message += path;
    message += "'.";
    return message;
}
} // namespace

// The base is initialised first, so Compose reads path before it is moved.
JsonException::JsonException(const std::string& reason, std::string path, std::exception_ptr inner)
    : Exception(Compose(reason, path), std::move(inner)), _reason(reason), _path(std::move(path))
{
}

} // namespace Platform::Text
