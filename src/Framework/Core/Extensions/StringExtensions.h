#pragma once

#include <string_view>

namespace Framework::Core::Extensions
{

class StringExtensions
{
public:
    // True for an empty text or one made only of white space (Unicode white space, read as
    // UTF-8).
    static bool IsNullOrWhitespace(std::string_view str);
};

} // namespace Framework::Core::Extensions
