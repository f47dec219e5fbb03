#pragma once

#include "Platform/Text/CultureInfo.h"

#include <string_view>

namespace Platform::Text
{

// The ordinary comparison of texts under a culture, for sorting names for the player: letters
// compare without regard to case first ("alpha" < "Beta" < "gamma"); texts that differ only in
// case put the lower-case letter first ("vestora" < "Vestora"); texts equal that far compare by
// their bytes. Case is folded for ASCII and the Latin-1 letters; other characters compare by
// code point. Every culture of the table uses the same rules.
class StringComparison
{
public:
    // Negative, zero or positive, as `a` sorts before, with or after `b`.
    static int Compare(const CultureInfo& culture, std::string_view a, std::string_view b);
    // Under the current culture.
    static int Compare(std::string_view a, std::string_view b);
};

} // namespace Platform::Text
