#pragma once

#include "Platform/Engine/Color.h"

#include <optional>
#include <string_view>

namespace Platform::Engine
{

// Colours written as text the way style sheets write them.
class ColorUtility
{
public:
    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" in hexadecimal digits of either case (alpha 1
    // when not given); none for anything else.
    static std::optional<Color> TryParseHtmlString(std::string_view text);
};

} // namespace Platform::Engine
