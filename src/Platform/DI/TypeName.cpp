/*
 * Turns a type's mangled name into the dotted form used in messages, falling back to the raw name
 * when demangling fails.
 */
#include "Platform/DI/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Platform::DI
{

std::string TypeName(std::type_index type)
{
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it has to be released with free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const std::string text = status == 0 && demangled ? demangled.get() : type.name();
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // Both colons are consumed, so A::B becomes A.B.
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

} // namespace Platform::DI
