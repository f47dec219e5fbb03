/*
 * Builds sheet keys by joining a fixed group name with a given name. Both language builders go
 * through LangKey, so a language's two keys share their middle part, as in "Language/En" and
 * "Language/En_Original".
 */
#include "Framework/ApplicationLayer/LocalizationConstants.h"

#include "Platform/Text/EnumTraits.h"

namespace Drapo::ApplicationLayer
{

std::string LocalizationConstants::LangKey(Shared::Models::Common::Bidirectional::Language language)
{
    // The value 1 has two names; the sheet knows it as "En".
    if (language == Shared::Models::Common::Bidirectional::Language::En)
        return "En";
    // The member's own name becomes part of the key, so renaming a language in the enum changes
    // its keys.
    return Platform::Text::EnumToString(language);
}

std::string
LocalizationConstants::GetLocalizedLanguageName(Shared::Models::Common::Bidirectional::Language language)
{
    return "Language/" + LangKey(language);
}

std::string
LocalizationConstants::GetOriginalLanguageName(Shared::Models::Common::Bidirectional::Language language)
{
    return "Language/" + LangKey(language) + "_Original";
}

// The name goes in unchanged; an empty one gives just "Clothes/".
std::string LocalizationConstants::GetClothesLocalizedName(std::string_view categoryName)
{
    return "Clothes/" + std::string(categoryName);
}

std::string LocalizationConstants::GetCurrencyLocalizedName(std::string_view name)
{
    return "Common/" + std::string(name);
}

std::string LocalizationConstants::GetLoginLocalizedName(std::string_view name)
{
    return "Login/" + std::string(name);
}

} // namespace Drapo::ApplicationLayer
