/*
 * Maps each plural category to the spelling used in sheet markers.
 */
#include "Platform/Sdk/Localization/PluralType.h"

namespace Platform::Sdk::Localization
{

const char* PluralTypeName(PluralType type)
{
    switch (type)
    {
    case PluralType::Zero:
        return "Zero";
    case PluralType::One:
        return "One";
    case PluralType::Two:
        return "Two";
    case PluralType::Few:
        return "Few";
    case PluralType::Many:
        return "Many";
    case PluralType::Plural:
        return "Plural";
    }
    // Reached just by a value outside the enumerators, such as a cast integer.
    return "Plural";
}

} // namespace Platform::Sdk::Localization
