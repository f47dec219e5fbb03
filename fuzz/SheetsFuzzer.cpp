// Translation sheets: the CSV text of an imported sheet, and the same text as the package's
// cache of the last import, read again at start. Input: one byte of mode (bit 0: the text is the
// cache file), then the text.
//
// A text reads as a sheet or is refused with FormatException. A sheet read has at most the
// column limit of languages, one text per language for each term, keys that are not empty and
// not repeated, and no cell past the cell limit. An import applies a sheet or changes nothing; a
// cache that does not read as a sheet is deleted, and the source keeps what it held.

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Sdk/Localization/LanguageSource.h"
#include "Platform/Sdk/Localization/SheetReader.h"
#include "Support/FuzzSupport.h"

#include <fstream>
#include <set>

namespace
{

using namespace Platform::Sdk::Localization;

const Sheet& BuiltIn()
{
    static const Sheet sheet = SheetReader::Read("Key,English,French\nUI/Ok,OK,OK\nUI/Cancel,Cancel,Annuler\n");
    return sheet;
}

void CheckSheet(const Sheet& sheet)
{
    Fuzz::Require(sheet.Languages.size() <= SheetReader::MaxLanguageColumns, "a sheet kept more columns than the limit");
    Fuzz::Require(!sheet.Terms.empty(), "a sheet without terms was read");
    std::set<std::string_view> keys;
    for (const auto& term : sheet.Terms)
    {
        Fuzz::Require(!term.Key.empty(), "a term with an empty key was kept");
        Fuzz::Require(keys.insert(term.Key).second, "a repeated key was kept twice");
        Fuzz::Require(term.Texts.size() == sheet.Languages.size(), "a term does not have one text per language");
        Fuzz::Require(term.Key.size() <= SheetReader::MaxCellBytes, "a key past the cell limit was read");
        for (const auto& text : term.Texts)
            Fuzz::Require(!text || text->size() <= SheetReader::MaxCellBytes, "a cell past the cell limit was read");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Platform::MainThread::Bind();
    Fuzz::SilenceDefaultLogger();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string_view text = Fuzz::AsText(data + 1, size - 1);
    const auto cache = Fuzz::ScratchFolder() / "sheet.csv";
    std::error_code ignored;
    std::filesystem::remove(cache, ignored);

    bool isSheet = true;
    try
    {
        CheckSheet(SheetReader::Read(text));
    }
    catch (const Platform::FormatException&)
    {
        isSheet = false;
    }

    LanguageSource source(BuiltIn(), cache);
    if (data[0] & 1)
    {
        {
            std::ofstream file(cache, std::ios::binary | std::ios::trunc);
            file.write(text.data(), static_cast<std::streamsize>(text.size()));
        }
        source.SetUpdateFrequency(UpdateFrequency::EveryTime);
        const bool imported = source.ImportCachedSheet();
        Fuzz::Require(imported == isSheet, "the cache was imported otherwise than the sheet reads");
        Fuzz::Require(std::filesystem::exists(cache) == isSheet, "a cache that is not a sheet was kept, or a sheet dropped");
    }
    else
    {
        try
        {
            (void)source.ImportCsv(text, SpreadsheetUpdateMode::Replace);
            Fuzz::Require(isSheet, "an import took a text that is not a sheet");
        }
        catch (const Platform::FormatException&)
        {
            Fuzz::Require(!isSheet, "an import refused a sheet");
            Fuzz::Require(!std::filesystem::exists(cache), "a refused import wrote the cache");
        }
    }
    if (!isSheet)
    {
        const int english = source.GetLanguageIndex("English");
        const std::string* ok = source.GetTranslation("UI/Ok", english);
        Fuzz::Require(ok && *ok == "OK" && source.TermCount() == 2, "a text that is not a sheet changed the terms");
    }
    return 0;
}
