#pragma once

#include "Platform/Sdk/Localization/SheetReader.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Platform::Sdk::Localization
{

// A language of a source: its name as the sheets' headers write it and its ISO 639-1 code (empty
// for a name the package has no code for).
struct LanguageData
{
    std::string Name;
    std::string Code;
};

// How an import treats what the source holds already. The package has one mode: a term of the
// sheet replaces that key's texts in the sheet's languages; other keys, and the key's texts in
// languages the sheet has no column for, stay.
enum class SpreadsheetUpdateMode
{
    Replace,
};

// Whether the source applies its cached sheet when asked to at start (`ImportCachedSheet`).
enum class UpdateFrequency
{
    EveryTime,
    Never,
};

// One language source of the package: its languages (fixed when it is made), its terms, and the
// cache of the last sheet imported into it (a private file, 0600). Main thread only.
class LanguageSource
{
public:
    // A source with the languages and terms of `sheet` (the built-in sheet); `cacheFile` is where
    // imported sheets are kept (none: nothing is kept).
    LanguageSource(const Sheet& sheet, std::optional<std::filesystem::path> cacheFile);

    const std::vector<LanguageData>& Languages() const { return _languages; }
    // The language's column in this source, or -1.
    int GetLanguageIndex(std::string_view name) const;

    // Reads `text` as a sheet (SheetReader) and applies it by `mode`; columns of languages this
    // source does not have are ignored. The text then becomes the cached sheet. A text that is
    // not a sheet throws FormatException and changes nothing, the cache included. Answers the
    // number of terms the sheet holds. A cache that cannot be written is a warning line; the
    // texts are applied all the same.
    std::size_t ImportCsv(std::string_view text, SpreadsheetUpdateMode mode);

    // Imports the cached sheet again when the update frequency is `EveryTime`, without writing
    // the cache; true when it did. A cache that does not read as a sheet is deleted with a
    // warning line, and the source keeps what it holds.
    bool ImportCachedSheet();

    UpdateFrequency GetUpdateFrequency() const { return _updateFrequency; }
    void SetUpdateFrequency(UpdateFrequency value) { _updateFrequency = value; }
    const std::optional<std::filesystem::path>& CacheFile() const { return _cacheFile; }

    // The term's text in the language of that column, or null when it has none.
    const std::string* GetTranslation(std::string_view term, int languageIndex) const;
    std::size_t TermCount() const { return _terms.size(); }

private:
    struct StringHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };

    void Apply(Sheet sheet);
    void WriteCache(std::string_view text) const;

    std::vector<LanguageData> _languages;
    std::unordered_map<std::string, std::vector<std::optional<std::string>>, StringHash, std::equal_to<>> _terms;
    std::optional<std::filesystem::path> _cacheFile;
    UpdateFrequency _updateFrequency = UpdateFrequency::Never;
};

// The ISO 639-1 code the package knows for a language name ("Russian" -> "ru"), or empty.
std::string LanguageCodeOf(std::string_view languageName);

} // namespace Platform::Sdk::Localization
