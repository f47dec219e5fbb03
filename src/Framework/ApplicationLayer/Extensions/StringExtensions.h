#pragma once

#include <string>
#include <string_view>

namespace Drapo::ApplicationLayer::Extensions
{

class StringExtensions
{
public:
    // Every decimal digit wrapped as "<b>{0}</b>" (the digits of the client's number formats,
    // 0 to 9); other characters unchanged.
    static std::string MakeDigitsBold(std::string_view text);
};

} // namespace Drapo::ApplicationLayer::Extensions
