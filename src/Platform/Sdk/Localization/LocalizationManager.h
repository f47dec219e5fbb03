#pragma once

#include "Platform/Sdk/Localization/LanguageSource.h"
#include "Platform/Sdk/Localization/PluralType.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Sdk::Localization
{

// The localization package: translation lookup by term in the current language, the plural
// category of a number, and the language sources with their spreadsheet import.
//
// `InitializeIfNeeded` makes one source from the built-in sheet `BuiltInSheetPath` of the
// streaming assets (its header decides the package's languages; a missing or broken built-in
// sheet gives the eight game languages without texts, with an error line); the source caches the
// sheets imported into it in `CacheFileName` of the private data folder (no cache when there is
// no data folder). The current language is kept across runs in the stored settings under
// `CurrentLanguageKey`; at the first start it is the environment's (LC_ALL, LC_MESSAGES, then LANG)
// when that is a language of the package, else English.
//
// Plural categories follow each language's rules for whole numbers (of the absolute value):
// English, German and unknown codes: One for 1; Spanish and Italian: One for 1, Many for a
// non-zero multiple of 1 000 000; French and Portuguese: One for 0 and 1, Many as Spanish;
// Russian and Ukrainian: One for 1, 21, 31, ... (not 11), Few for 2-4, 22-24, ... (not 12-14),
// Many for the rest; every other number is `Plural`. Right-to-left fixing is the identity (none
// of the package's languages is written right to left). Main thread only.
class LocalizationManager
{
public:
    // The prefix of the plural markers of the sheets: "[plural_One]", "[plural_Few]", ...
    static constexpr const char* PluralMarkerPrefix = "plural";
    static constexpr const char* BuiltInSheetPath = "Localization/default.csv";
    static constexpr const char* CacheFileName = "localization-sheet.csv";
    static constexpr const char* CurrentLanguageKey = "Localization.CurrentLanguage";

    static void InitializeIfNeeded();
    static bool IsInitialized();
    // The sources, the built-in one first (initializes the package when needed).
    static const std::vector<std::shared_ptr<LanguageSource>>& Sources();
    // Every language of the sources, in their order.
    static std::vector<LanguageData> GetAllLanguages();

    static std::string CurrentLanguage();
    static std::string CurrentLanguageCode();
    // Switches to a language of the sources and keeps it for the next runs; false (and no
    // change) for a name no source has.
    static bool SetCurrentLanguage(std::string_view languageName);

    // The term's text in the current language from the first source that has one, or none.
    // `fixForRtl` asks for right-to-left fixing (the identity here).
    static std::optional<std::string> GetTranslation(std::string_view term, bool fixForRtl = true);
    // The plural category of `number` in the language of that code.
    static PluralType GetPluralType(long long number, std::string_view languageCode);

    // Forgets the sources and the current language (test fixtures); files stay.
    static void Reset();
};

} // namespace Platform::Sdk::Localization
