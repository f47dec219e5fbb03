/*
 * Implements the parts of the JSON layer that need no template: turning a caught exception into a
 * JsonException, validating a text by reading and discarding its value, and shortening a type's
 * name for messages.
 */
#include "Platform/Text/Json.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Platform::Text::Json::Detail
{

void RethrowAsJsonException(const JsonReader& reader)
{
    // Works only inside a catch handler: elsewhere there is no current exception to rethrow.
    std::exception_ptr inner = std::current_exception();
    std::string reason = "Could not read the value";
    try
    {
        std::rethrow_exception(inner);
    }
    catch (const std::exception& e)
    {
        reason = ExceptionMessage(e);
    }
    catch (...)
    {
    }
    throw JsonException(reason, reader.Path(), inner);
}

} // namespace Platform::Text::Json::Detail

namespace Platform::Text::Json
{

bool IsValid(std::string_view json)
{
    try
    {
        JsonDocument document = JsonDocument::Parse(json);
        JsonReader reader(document);
        // Skip still checks every nested value.
        reader.Skip();
        reader.EnsureEnd();
        return true;
    }
    catch (const JsonException&)
    {
        return false;
    }
}

} // namespace Platform::Text::Json

namespace Platform::Text::Json::Detail
{

std::string ShortTypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    size_t end = name.find('<');
    if (end != std::string::npos)
        name.resize(end);
    // Runs after the template arguments are cut off, otherwise A::Box<B::C> would give C> instead
    // of Box.
    size_t colon = name.rfind("::");
    if (colon != std::string::npos)
        name.erase(0, colon + 2);
    return name;
}

} // namespace Platform::Text::Json::Detail
