#include "Services/Localization/GlossoLocalizationService.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Sdk/Localization/LocalizationManager.h"
#include "Platform/Tasks/WhenAll.h"

#include <cctype>
#include <charconv>
#include <exception>
#include <limits>

namespace Framework::Localization
{

namespace Package = Platform::Sdk::Localization;
using Language = GlossoLocalizationService::Language;

namespace
{

// Equality of ASCII letters ignoring case (the markers are ASCII; other bytes compare as they are).
bool EqualsIgnoreCase(char a, char b)
{
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// The first position at or after `from` where `needle` stands in `text`, ignoring case; npos when
// none (also when `from` is past the end).
std::size_t FindIgnoreCase(std::string_view text, std::string_view needle, std::size_t from = 0)
{
    if (from > text.size() || needle.size() > text.size() - from)
        return std::string_view::npos;
    for (std::size_t at = from; at + needle.size() <= text.size(); ++at)
    {
        bool same = true;
        for (std::size_t i = 0; same && i < needle.size(); ++i)
            same = EqualsIgnoreCase(text[at + i], needle[i]);
        if (same)
            return at;
    }
    return std::string_view::npos;
}

// Every occurrence of `placeholder` replaced by `value`, left to right, where it stands; the value
// put in is not searched again by this replacement. The text grows at most once.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value)
{
    std::size_t at = text.find(placeholder);
    if (at == std::string::npos)
        return;
    if (value.size() > placeholder.size())
    {
        std::size_t count = 0;
        for (std::size_t found = at; found != std::string::npos; found = text.find(placeholder, found + placeholder.size()))
            ++count;
        text.reserve(text.size() + count * (value.size() - placeholder.size()));
    }
    for (; at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

// "{name}".
std::string Placeholder(std::string_view name)
{
    std::string placeholder;
    placeholder.reserve(name.size() + 2);
    placeholder += '{';
    placeholder += name;
    placeholder += '}';
    return placeholder;
}

// The parameters put into `text` in the map's order (a value put in is searched by the later
// names).
void ApplyParameters(std::string& text, const Platform::Text::OrderedMap<std::string, std::string>& args)
{
    for (const auto& [name, value] : args)
        ReplaceAll(text, Placeholder(name), value);
}

bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A 32-bit decimal integer, with blanks around it and a leading sign allowed.
std::optional<int> ParseInteger(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
    {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    long long value = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(value);
}

// The plural form of `text` for `number` in the current language, as a part of `text`.
std::string_view PluralOf(std::string_view text, long long number)
{
    // "[plural_" and "[plural_other]" and the number's digits fit in a string's own room.
    std::string prefix = std::string("[") + Package::LocalizationManager::PluralMarkerPrefix + "_";
    const auto category =
        Package::LocalizationManager::GetPluralType(number, Package::LocalizationManager::CurrentLanguageCode());
    std::string marker = prefix;
    marker += Package::PluralTypeName(category);
    marker += ']';

    // Marker form: from the category's marker to the next marker, untrimmed.
    if (text.find(marker) != std::string_view::npos)
    {
        const std::size_t start = FindIgnoreCase(text, marker) + marker.size();
        const std::size_t end = FindIgnoreCase(text, prefix, start + 1);
        return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    }

    // Numbered form: the first piece (the text split at every '[') that lists the number, else the
    // last piece.
    std::string listed = std::to_string(number);
    const std::size_t digits = listed.size();
    listed += ']';
    std::string_view chosen;
    bool found = false;
    std::string_view rest(text);
    while (!found)
    {
        const std::size_t bracket = rest.find('[');
        const std::string_view piece = rest.substr(0, bracket);
        chosen = piece;
        listed[digits] = ']';
        found = piece.find(listed) != std::string_view::npos;
        listed[digits] = ',';
        found = found || piece.find(listed) != std::string_view::npos;
        if (bracket == std::string_view::npos)
            break;
        rest.remove_prefix(bracket + 1);
    }
    if (const std::size_t close = chosen.find(']'); close != std::string_view::npos)
        chosen.remove_prefix(close + 1);
    if (chosen.ends_with("\r\n"))
        chosen.remove_suffix(2);
    else if (chosen.ends_with('\n'))
        chosen.remove_suffix(1);
    return chosen;
}

// Starts every handler in order, then waits for all of them: the result fails with the first
// failure in subscription order once every handler has ended. A handler that throws instead of
// returning a task counts as a failed one, and the later handlers are still called.
Platform::Task<> InvokeAndWaitForAll(std::vector<Core::Extensions::AsyncEvent<>::Handler> handlers)
{
    std::vector<Platform::Task<>> tasks;
    tasks.reserve(handlers.size());
    for (const auto& handler : handlers)
    {
        try
        {
            tasks.push_back(handler());
        }
        catch (...)
        {
            tasks.push_back(Platform::Task<>::FromException(std::current_exception()));
        }
    }
    co_await Platform::WhenAll(std::move(tasks));
}

} // namespace

GlossoLocalizationService::GlossoLocalizationService()
    : _projectLanguages{
          {"English", Language::En}, {"Spanish", Language::Es}, {"French", Language::Fr},
          {"Portuguese", Language::Pt}, {"German", Language::De}, {"Italian", Language::It},
          {"Russian", Language::Ru}, {"Ukrainian", Language::Uk},
      }
{
}

void GlossoLocalizationService::Initialize()
{
    Package::LocalizationManager::InitializeIfNeeded();
    RestoreLocalization();
}

void GlossoLocalizationService::RestoreLocalization()
{
    const auto& source = Package::LocalizationManager::Sources().front();
    const auto frequency = source->GetUpdateFrequency();
    // The cached sheet is applied whatever the source's own setting says.
    source->SetUpdateFrequency(Package::UpdateFrequency::EveryTime);
    try
    {
        source->ImportCachedSheet();
    }
    catch (...)
    {
        source->SetUpdateFrequency(frequency);
        throw;
    }
    source->SetUpdateFrequency(frequency);
}

void GlossoLocalizationService::UpdateLocalization(const std::string& localesData)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Package::LocalizationManager::Sources().front()->ImportCsv(localesData, Package::SpreadsheetUpdateMode::Replace);
}

std::string GlossoLocalizationService::GetLocalization(const std::string& key)
{
    return Package::LocalizationManager::GetTranslation(key, true).value_or(std::string());
}

std::string GlossoLocalizationService::GetLocalizationWithParams(
    const std::string& key, const Platform::Text::OrderedMap<std::string, std::string>& args)
{
    std::string text = GetLocalization(key);
    ApplyParameters(text, args);
    return text;
}

std::string GlossoLocalizationService::GetLocalizationWithDefaultParams(const std::string& key,
                                                                        const std::vector<std::string>& entries)
{
    Platform::Text::OrderedMap<std::string, std::string> args;
    for (std::size_t i = 0; i < entries.size(); ++i)
        args.Set(std::to_string(i), entries[i]);
    std::string text = GetLocalization(key);
    if (!text.empty())
    {
        for (const auto& entry : entries)
        {
            if (auto number = ParseInteger(entry))
            {
                text = GetPlural(text, *number);
                break;
            }
        }
    }
    return PathParameters(args, text);
}

std::string GlossoLocalizationService::GetLocalizationWithPluralParams(const std::string& key,
                                                                       const std::string& name, int value)
{
    return PassPluralParams(GetLocalization(key), name, value);
}

std::string GlossoLocalizationService::PassPluralParams(const std::string& translation, const std::string& name,
                                                        int value)
{
    // The text is made once, in its final size.
    const std::string_view plural = PluralOf(translation, value);
    const std::string placeholder = Placeholder(name);
    const std::string number = std::to_string(value);
    std::size_t count = 0;
    for (std::size_t at = plural.find(placeholder); at != std::string_view::npos;
         at = plural.find(placeholder, at + placeholder.size()))
        ++count;
    std::string text;
    text.reserve(plural.size() - count * placeholder.size() + count * number.size());
    std::size_t from = 0;
    for (std::size_t at = plural.find(placeholder); at != std::string_view::npos;
         at = plural.find(placeholder, from))
    {
        text.append(plural, from, at - from);
        text.append(number);
        from = at + placeholder.size();
    }
    text.append(plural, from, std::string_view::npos);
    return text;
}

std::string GlossoLocalizationService::PathParameters(const Platform::Text::OrderedMap<std::string, std::string>& args,
                                                      const std::string& text)
{
    std::string result = text;
    ApplyParameters(result, args);
    return result;
}

std::string GlossoLocalizationService::GetPlural(const std::string& text, long long number) const
{
    return std::string(PluralOf(text, number));
}

Language GlossoLocalizationService::GetCurrentLanguage()
{
    const Language* language = _projectLanguages.TryGetValue(Package::LocalizationManager::CurrentLanguage());
    return language != nullptr ? *language : Language::En;
}

Platform::Task<> GlossoLocalizationService::SetCurrentLanguage(Language language)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    const std::string* name = nullptr;
    for (const auto& [packageName, value] : _projectLanguages)
    {
        if (value == language)
        {
            name = &packageName;
            break;
        }
    }
    if (name == nullptr)
        return Platform::Task<>::FromException(std::make_exception_ptr(Platform::ArgumentOutOfRangeException(
            "Not a language of the game: " + std::to_string(static_cast<int>(language)) + " (Parameter 'language')")));
    if (!Package::LocalizationManager::SetCurrentLanguage(*name))
        return Platform::Task<>::FromException(std::make_exception_ptr(
            Platform::InvalidOperationException("The localization package has no language " + *name + ".")));
    return InvokeAndWaitForAll(_languageHasChanged.Handlers());
}

std::vector<Language> GlossoLocalizationService::GetAllSupportLanguages()
{
    std::vector<Language> languages;
    languages.reserve(_projectLanguages.size());
    for (const auto& [name, value] : _projectLanguages)
        languages.push_back(value);
    return languages;
}

} // namespace Framework::Localization
