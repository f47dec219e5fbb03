/*
 * Holds a table from term key to one optional text per language, filled from parsed sheets. The
 * constructor fixes the language list from its sheet, and each later import goes through Apply,
 * which maps the sheet's columns onto that list by name. ImportCsv parses, applies and then caches
 * the raw text; ImportCachedSheet feeds that cached text back through the same parser. An index
 * from GetLanguageIndex is what GetTranslation expects.
 */
#include "Platform/Sdk/Localization/LanguageSource.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/MainThread.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Platform::Sdk::Localization
{

namespace
{

constexpr const char* LogTag = "Localization";

struct NamedCode
{
    std::string_view name;
    std::string_view code;
};

constexpr std::array<NamedCode, 8> LanguageCodes{{
    {"English", "en"},
    {"Spanish", "es"},
    {"French", "fr"},
    {"Portuguese", "pt"},
    {"German", "de"},
    {"Italian", "it"},
    {"Russian", "ru"},
    {"Ukrainian", "uk"},
}};

// Writes the whole text to `path` through a private temporary file renamed over it, so a crash
// leaves the old cache or the new one, never half of one.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view text)
{
    // The temporary sits beside the target, so the rename stays in one directory and replaces the
    // old file in one step.
    const std::filesystem::path temporary = path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        throw IOException("Cannot write " + temporary.string() + ": " + std::strerror(errno));
    // The mode given to open counts just for a newly created file; this also narrows a leftover
    // temporary.
    bool ok = ::fchmod(fd, 0600) == 0;
    std::size_t written = 0;
    while (ok && written < text.size())
    {
        // write may take fewer bytes than asked: if 4 of 10 go out, the next round starts at
        // offset 4 with 6 left.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            written += static_cast<std::size_t>(n);
    }
    // Saved before close, which may change errno.
    const int error = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temporary.c_str(), path.c_str()) != 0)
    {
        const int reason = ok ? errno : error;
        ::unlink(temporary.c_str());
        throw IOException("Cannot write " + path.string() + ": " + std::strerror(reason));
    }
}

} // namespace

std::string LanguageCodeOf(std::string_view languageName)
{
    for (const auto& entry : LanguageCodes)
        if (entry.name == languageName)
            return std::string(entry.code);
    return {};
}

LanguageSource::LanguageSource(const Sheet& sheet, std::optional<std::filesystem::path> cacheFile)
    : _cacheFile(std::move(cacheFile))
{
    // Must run before Apply, which sizes its rows by _languages. Empty and repeated names are
    // skipped: a header of English, empty, Russian, English gives English 0 and Russian 1.
    for (const auto& name : sheet.Languages)
        if (!name.empty() && GetLanguageIndex(name) < 0)
            _languages.push_back({name, LanguageCodeOf(name)});
    Apply(sheet);
}

int LanguageSource::GetLanguageIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < _languages.size(); ++i)
        if (_languages[i].Name == name)
            return static_cast<int>(i);
    return -1;
}

void LanguageSource::Apply(Sheet sheet)
{
    // The sheet's column of each of our languages (the first column of that name), or none.
    std::vector<std::optional<std::size_t>> columnOf(_languages.size());
    for (std::size_t column = 0; column < sheet.Languages.size(); ++column)
    {
        // With languages English and Russian and a sheet headed Russian, French, columnOf becomes
        // {none, 0}; French has index -1 and is dropped.
        const int index = GetLanguageIndex(sheet.Languages[column]);
        if (index >= 0 && !columnOf[static_cast<std::size_t>(index)])
            columnOf[static_cast<std::size_t>(index)] = column;
    }
    for (auto& term : sheet.Terms)
    {
        // Creates the row for a new key; for a known key the resize keeps the texts it has.
        auto& texts = _terms[term.Key];
        texts.resize(_languages.size());
        for (std::size_t language = 0; language < _languages.size(); ++language)
        {
            const auto& column = columnOf[language];
            // A row that ends before the column leaves that language's text as it was.
            if (column && term.Texts[*column])
                texts[language] = std::move(term.Texts[*column]);
        }
    }
}

std::size_t LanguageSource::ImportCsv(std::string_view text, SpreadsheetUpdateMode mode)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    (void)mode; // Replace is the only mode.
    // Read throws before anything is touched, so a bad text reaches neither the terms nor the
    // cache.
    Sheet sheet = SheetReader::Read(text);
    // Counted before the sheet is moved away.
    const std::size_t count = sheet.Terms.size();
    Apply(std::move(sheet));
    if (_cacheFile)
    {
        try
        {
            WriteCache(text);
        }
        catch (const std::exception& e)
        {
            DefaultLogger().LogWarning(LogTag, std::string("The imported sheet was not cached: ") + e.what());
        }
    }
    return count;
}

void LanguageSource::WriteCache(std::string_view text) const
{
    WriteFileAtomically(*_cacheFile, text);
}

bool LanguageSource::ImportCachedSheet()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (_updateFrequency != UpdateFrequency::EveryTime || !_cacheFile)
        return false;
    // The error_code overload reports a failed check as false instead of throwing.
    std::error_code error;
    if (!std::filesystem::exists(*_cacheFile, error))
        return false;
    std::ifstream file(*_cacheFile, std::ios::binary);
    std::ostringstream text;
    if (file)
        text << file.rdbuf();
    if (!file || file.bad())
    {
        DefaultLogger().LogWarning(LogTag, "The cached sheet " + _cacheFile->string() + " cannot be read.");
        return false;
    }
    try
    {
        // Apply starts once Read has returned, so a rejected cache leaves the terms alone.
        Apply(SheetReader::Read(text.str()));
        return true;
    }
    catch (const FormatException& e)
    {
        // Removed so that the next start does not fail on the same text again; a failed removal is
        // ignored.
        std::filesystem::remove(*_cacheFile, error);
        DefaultLogger().LogWarning(LogTag, "The cached sheet was dropped: " + e.Message());
        return false;
    }
}

const std::string* LanguageSource::GetTranslation(std::string_view term, int languageIndex) const
{
    // Takes the -1 that GetLanguageIndex gives for an unknown language.
    if (languageIndex < 0)
        return nullptr;
    const auto found = _terms.find(term);
    if (found == _terms.end() || static_cast<std::size_t>(languageIndex) >= found->second.size())
        return nullptr;
    const auto& text = found->second[static_cast<std::size_t>(languageIndex)];
    // Points into the source's own table; a later import can change the text behind it, so copy it
    // to keep it.
    return text ? &*text : nullptr;
}

} // namespace Platform::Sdk::Localization
