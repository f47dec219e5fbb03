/*
 * Keeps the list of language sources and the current language in one static state that the public
 * calls initialize on first use. Initialization builds a source from the built-in sheet, then
 * picks a language from the stored setting, the environment, English, or the first one available,
 * in that order. Select records the language's name, its code and its column in each source, and
 * GetTranslation uses those columns to avoid a search by name on every lookup. GetPluralType is
 * plain arithmetic and touches no state.
 */
#include "Platform/Sdk/Localization/LocalizationManager.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/PlayerPrefs.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Platform::Sdk::Localization
{

namespace
{

constexpr const char* LogTag = "Localization";

struct State
{
    bool initialized = false;
    std::vector<std::shared_ptr<LanguageSource>> sources;
    std::string currentLanguage;
    std::string currentCode;
    // The current language's column in each source (-1 where a source does not have it).
    std::vector<int> currentColumns;
};

State& GetState()
{
    static State state;
    return state;
}

// A missing file and a malformed sheet end in the same handler. The fallback is built directly
// because SheetReader rejects a sheet without terms; its language names still let a language be
// chosen and a later import find its columns.
Sheet ReadBuiltInSheet()
{
    const std::filesystem::path path =
        std::filesystem::path(Engine::Application::StreamingAssetsPath()) / LocalizationManager::BuiltInSheetPath;
    try
    {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        if (file)
            text << file.rdbuf();
        if (!file || file.bad())
            throw IOException("Cannot read " + path.string());
        return SheetReader::Read(text.str());
    }
    catch (const std::exception& e)
    {
        DefaultLogger().LogError(LogTag, std::string("The built-in sheet is not available: ") + e.what());
        Sheet sheet;
        sheet.Languages = {"English", "Spanish", "French", "Portuguese", "German", "Italian", "Russian", "Ukrainian"};
        return sheet;
    }
}

std::optional<std::filesystem::path> CacheFile()
{
    try
    {
        return std::filesystem::path(Engine::Application::PersistentDataPath()) / LocalizationManager::CacheFileName;
    }
    catch (const std::exception&)
    {
        // Without a data folder the source is made with no cache file, and imports are not kept.
        return std::nullopt;
    }
}

// Exact, case-sensitive match; the first source that has the name wins. The pointer leads into
// that source's language list.
const LanguageData* FindLanguage(const State& state, std::string_view name)
{
    for (const auto& source : state.sources)
        for (const auto& language : source->Languages())
            if (language.Name == name)
                return &language;
    return nullptr;
}

// The two-letter language of the environment's locale ("ru" of "ru_RU.UTF-8"); empty for none, C
// or POSIX.
std::string EnvironmentLanguageCode()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset, so the next one is tried.
        if (value == nullptr || *value == '\0')
            continue;
        std::string_view locale(value);
        // These end the search instead of moving on: LC_ALL=C with LANG=ru_RU.UTF-8 gives no code.
        if (locale == "C" || locale == "POSIX" || locale.starts_with("C."))
            return {};
        // Cuts "pt_BR.UTF-8" at the underscore to "pt"; a bare "de" has no separator and is kept
        // whole.
        std::string code(locale.substr(0, locale.find_first_of("_-.@")));
        for (auto& c : code)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return code;
    }
    return {};
}

void Select(State& state, const LanguageData& language)
{
    // NOTE: copied before the columns are looked up: `language` lives in a source.
    state.currentLanguage = language.Name;
    state.currentCode = language.Code;
    state.currentColumns.clear();
    // Rebuilt in source order, because GetTranslation uses one index for both vectors.
    for (const auto& source : state.sources)
        state.currentColumns.push_back(source->GetLanguageIndex(state.currentLanguage));
}

// Stores nothing, so a run without a stored language consults the environment again. A stored name
// that no source has any more is passed over.
void ChooseStartLanguage(State& state)
{
    if (Engine::PlayerPrefs::IsOpen())
        if (auto stored = Engine::PlayerPrefs::TryGetString(LocalizationManager::CurrentLanguageKey))
            if (const auto* language = FindLanguage(state, *stored))
                return Select(state, *language);
    const std::string code = EnvironmentLanguageCode();
    // Languages without a known code carry an empty one, which an empty environment code would
    // match.
    if (!code.empty())
        for (const auto& source : state.sources)
            for (const auto& language : source->Languages())
                if (language.Code == code)
                    return Select(state, language);
    if (const auto* english = FindLanguage(state, "English"))
        return Select(state, *english);
    for (const auto& source : state.sources)
        if (!source->Languages().empty())
            return Select(state, source->Languages().front());
}

} // namespace

void LocalizationManager::InitializeIfNeeded()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    auto& state = GetState();
    if (state.initialized)
        return;
    // The cache path is handed over but the cached sheet is not read here; that takes a call to
    // ImportCachedSheet on the source, whose update frequency starts as Never.
    state.sources.push_back(std::make_shared<LanguageSource>(ReadBuiltInSheet(), CacheFile()));
    ChooseStartLanguage(state);
    state.initialized = true;
}

// Reads the flag without starting the initialization.
bool LocalizationManager::IsInitialized()
{
    return GetState().initialized;
}

// The reference is to the live list, which Reset empties; a copied shared_ptr keeps its source
// alive beyond that.
const std::vector<std::shared_ptr<LanguageSource>>& LocalizationManager::Sources()
{
    InitializeIfNeeded();
    return GetState().sources;
}

// A language that two sources share is listed twice.
std::vector<LanguageData> LocalizationManager::GetAllLanguages()
{
    std::vector<LanguageData> languages;
    for (const auto& source : Sources())
        for (const auto& language : source->Languages())
            languages.push_back(language);
    return languages;
}

std::string LocalizationManager::CurrentLanguage()
{
    InitializeIfNeeded();
    return GetState().currentLanguage;
}

std::string LocalizationManager::CurrentLanguageCode()
{
    InitializeIfNeeded();
    return GetState().currentCode;
}

bool LocalizationManager::SetCurrentLanguage(std::string_view languageName)
{
    InitializeIfNeeded();
    auto& state = GetState();
    const auto* language = FindLanguage(state, languageName);
    if (language == nullptr)
        return false;
    Select(state, *language);
    // With the settings closed the switch still succeeds but lasts for this run only.
    if (Engine::PlayerPrefs::IsOpen())
        Engine::PlayerPrefs::SetString(CurrentLanguageKey, state.currentLanguage);
    return true;
}

std::optional<std::string> LocalizationManager::GetTranslation(std::string_view term, bool fixForRtl)
{
    InitializeIfNeeded();
    (void)fixForRtl; // None of the languages is written right to left.
    const auto& state = GetState();
    // A source without the current language has column -1 and answers null, so the search moves on
    // to the next source.
    for (std::size_t i = 0; i < state.sources.size(); ++i)
        if (const std::string* text = state.sources[i]->GetTranslation(term, state.currentColumns[i]))
            return *text;
    return std::nullopt;
}

PluralType LocalizationManager::GetPluralType(long long number, std::string_view languageCode)
{
    // Negated as unsigned because the lowest long long has no positive counterpart; -5 becomes 5.
    const unsigned long long n =
        number < 0 ? 0ULL - static_cast<unsigned long long>(number) : static_cast<unsigned long long>(number);
    // Zero also divides evenly by 1000000 and has to be ruled out.
    const bool millions = n != 0 && n % 1000000 == 0;
    if (languageCode == "ru" || languageCode == "uk")
    {
        const auto lastDigit = n % 10;
        const auto lastTwo = n % 100;
        // 21 ends in 1 and gives One; 111 has last two digits 11, fails both tests and gives Many.
        if (lastDigit == 1 && lastTwo != 11)
            return PluralType::One;
        // 22 and 104 give Few; 13 and 112 fall in the 12-14 gap and give Many.
        if (lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14))
            return PluralType::Few;
        return PluralType::Many;
    }
    // 0 and 1 give One, 2000000 gives Many, 1000001 gives Plural.
    if (languageCode == "fr" || languageCode == "pt")
        return n <= 1 ? PluralType::One : millions ? PluralType::Many : PluralType::Plural;
    if (languageCode == "es" || languageCode == "it")
        return n == 1 ? PluralType::One : millions ? PluralType::Many : PluralType::Plural;
    return n == 1 ? PluralType::One : PluralType::Plural;
}

// The next call that needs the package reads the built-in sheet and the stored language afresh.
void LocalizationManager::Reset()
{
    GetState() = State{};
}

} // namespace Platform::Sdk::Localization
