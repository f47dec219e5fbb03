/*
 * Turns a caught exception into the type name and message that the log prints, and tells
 * cancellations apart from failures. Platform exceptions answer through their own virtual name,
 * others through run-time type information and demangling. The short name is cut from the full
 * one, so both follow the same rule.
 */
#include "Platform/Core/Exceptions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Platform
{

// The base is initialised before the members and copies the text, so `message` is still whole when
// it is moved into `_message`.
Exception::Exception(std::string message, std::exception_ptr inner)
    : std::runtime_error(message), _message(std::move(message)), _inner(std::move(inner))
{
}

namespace
{
std::string Demangle(const char* name)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence `std::free`; when it fails, the raw
    // name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                     std::free);
    std::string text = status == 0 && demangled ? demangled.get() : name;
    // C++ namespaces read as dotted names in log texts, like every other type name there.
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == ':' && i + 1 < text.size() && text[i + 1] == ':')
        {
            out += '.';
            ++i;
        }
        else
        {
            out += text[i];
        }
    }
    return out;
}
} // namespace

std::string ExceptionTypeName(const std::exception& e)
{
    if (auto* own = dynamic_cast<const Exception*>(&e))
        return own->TypeName();
    return Demangle(typeid(e).name());
}

std::string ExceptionShortTypeName(const std::exception& e)
{
    std::string full = ExceptionTypeName(e);
    // Template arguments may hold dots of their own: cut at the last dot before any '<'.
    auto end = full.find('<');
    // "A.B<C.D>" has its '<' at 3, so the backward search finds the dot at 1 and the result is
    // "B<C.D>".
    auto dot = full.rfind('.', end == std::string::npos ? std::string::npos : end);
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

std::string ExceptionMessage(const std::exception& e)
{
    if (auto* own = dynamic_cast<const Exception*>(&e))
        return own->Message();
    return e.what();
}

bool IsCancellation(const std::exception_ptr& e)
{
    if (!e)
        return false;
    try
    {
        std::rethrow_exception(e);
    }
    catch (const OperationCanceledException&)
    {
        return true;
    }
    catch (...)
    {
        return false;
    }
}

} // namespace Platform
