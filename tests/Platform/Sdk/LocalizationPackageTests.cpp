/*
 * Tests the localization package from its CSV reader up to the choice of language. A sheet is
 * either read whole or refused with a FormatException, and only a readable one is merged into the
 * language source and cached. LocalizationManager answers lookups in the current language and
 * keeps the chosen one in the stored settings. Manager and settings are process-wide, so the
 * fixture gives each test private folders and resets both on entry and exit. The plural rules need
 * only a number and a language code and are tested without the fixture.
 */
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Sdk/Localization/LocalizationManager.h"
#include "Platform/Sdk/Localization/SheetReader.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/GlobalResets.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

using namespace Platform::Sdk::Localization;
using Platform::Engine::PlayerPrefs;

namespace
{

const Support::GlobalReset localizationReset{[] { LocalizationManager::Reset(); }};

// Japanese stands for a language that the package has no code for. The last row ends after its
// English cell, so the other languages have no text there, which is not the same as an empty one.
constexpr const char* BuiltInSheet = "Key,English,French,Russian,Japanese\n"
                                     "UI/Ok,OK,D'accord,ОК,了解\n"
                                     "UI/Close,Close,Fermer,Закрыть,閉じる\n"
                                     "UI/OnlyEnglish,Only English\n";

// Binary mode keeps the bytes as they are on disk, for an exact comparison with the imported text.
// A file that cannot be opened gives an empty string.
std::string ReadText(const std::filesystem::path& path)
{
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// The package over a built-in sheet of the test's streaming assets, with a private data folder and
// its stored settings; the locale variables are cleared so that the first start is English.
class PackageTest : public testing::Test
{
protected:
    // The folders must stay declared before the variables that are set from their paths.
    // Destruction runs in reverse, so the folders also outlive those variables.
    Support::TempFolder assets;
    Support::TempFolder data;
    Support::ScopedEnvironment assetsDir{"DRAPO_ASSETS_DIR", assets.Path().string()};
    Support::ScopedEnvironment dataDir{"DRAPO_DATA_DIR", data.Path().string()};
    Support::ScopedEnvironment lcAll{"LC_ALL", std::nullopt};
    Support::ScopedEnvironment lcMessages{"LC_MESSAGES", std::nullopt};
    Support::ScopedEnvironment lang{"LANG", std::nullopt};
    // Capturing starts before the constructor's body, so messages logged during the set-up are
    // included.
    Support::LogCapture log;

    PackageTest()
    {
        // The sheet is written before the manager is reset, so that its next use finds this test's
        // texts.
        std::filesystem::create_directories(assets.Path() / "Localization");
        std::ofstream(assets.Path() / LocalizationManager::BuiltInSheetPath) << BuiltInSheet;
        Platform::Engine::Application::Reset();
        LocalizationManager::Reset();
        PlayerPrefs::Open(data.Path());
    }
    ~PackageTest() override
    {
        // The settings are closed while their folder still exists, since the members are destroyed
        // only after this body.
        LocalizationManager::Reset();
        PlayerPrefs::Close();
        Platform::Engine::Application::Reset();
    }

    // A new run of the application over the same folders.
    void Restart()
    {
        // Closing and reopening the settings makes them come from the folder again, so a choice
        // survives only if it was really stored.
        LocalizationManager::Reset();
        PlayerPrefs::Close();
        PlayerPrefs::Open(data.Path());
    }

    LanguageSource& Source() { return *LocalizationManager::Sources().front(); }
    std::filesystem::path CacheFile() const { return data.Path() / LocalizationManager::CacheFileName; }

    std::string Text(const char* term, const char* language)
    {
        const int column = Source().GetLanguageIndex(language);
        const std::string* text = Source().GetTranslation(term, column);
        return text ? *text : "<none>";
    }

    // Counts only lines logged as warnings; an error with the same words does not match.
    bool Warned(const std::string& fragment) const
    {
        for (const auto& line : log.Lines())
            if (line.type == Platform::LogType::Warning && line.text.find(fragment) != std::string::npos)
                return true;
        return false;
    }
};

TEST(SheetReaderTest, ReadsCsvAsSpreadsheetsExportIt)
{
    // The text opens with a byte order mark and mixes both kinds of line end; neither may find its
    // way into a key or a cell.
    const Sheet sheet = SheetReader::Read("\xEF\xBB\xBF"
                                          "Key,English,,French\r\n"
                                          "A,first,x,premier\r\n"
                                          "\r\n"
                                          ",no key\n"
                                          "Short,only English\n"
                                          "Long,en,x,fr,extra,cells\n"
                                          "A,1,x,un 5\" écran\n"
                                          "Last,\"\",x,");
    // The unnamed column is kept as an empty language so that the indexes of Texts still match the
    // sheet: French is 2, not 1.
    ASSERT_EQ(sheet.Languages, (std::vector<std::string>{"English", "", "French"}));
    // Seven records follow the header. The blank one and the one without a key drop out, and the
    // second A merges into the first, which leaves four. The check is an ASSERT because the lines
    // below index into the terms.
    ASSERT_EQ(sheet.Terms.size(), 4u) << "empty records and empty keys are skipped";
    // The repeated key keeps its first place and takes the later row.
    EXPECT_EQ(sheet.Terms[0].Key, "A");
    EXPECT_EQ(sheet.Terms[0].Texts[0], "1");
    EXPECT_EQ(sheet.Terms[0].Texts[2], "un 5\" écran") << "a quote inside an unquoted cell stays";
    EXPECT_EQ(sheet.Terms[1].Key, "Short");
    EXPECT_EQ(sheet.Terms[1].Texts[0], "only English");
    // Short has no comma after its English cell and so no French text at all, while the comma that
    // ends Last gives it an empty one.
    EXPECT_FALSE(sheet.Terms[1].Texts[2].has_value()) << "a row that ends early has no text there";
    EXPECT_EQ(sheet.Terms[2].Texts[2], "fr") << "cells past the last language are ignored";
    EXPECT_EQ(sheet.Terms[3].Texts[0], "") << "an empty quoted cell is an empty text";
    EXPECT_EQ(sheet.Terms[3].Texts[2], "") << "a last empty cell is an empty text";

    // Inside quotes a comma and a line break belong to the text and a doubled quote stands for
    // one, so the record ends only at the line break after the last closing quote.
    const Sheet quoted = SheetReader::Read("Key,English,French\n\"A,1\",\"say \"\"hi\"\", twice\",\"deux\r\nlignes\"\n");
    EXPECT_EQ(quoted.Terms[0].Key, "A,1");
    EXPECT_EQ(quoted.Terms[0].Texts[0], "say \"hi\", twice");
    EXPECT_EQ(quoted.Terms[0].Texts[1], "deux\r\nlignes") << "line breaks in quotes are kept as they stand";
}

TEST(SheetReaderTest, RefusesTextsThatAreNotSheets)
{
    // One byte over the limit, once in quotes and once plain, because the limit must hold for both
    // forms.
    const std::string huge = "Key,English\nA,\"" + std::string(SheetReader::MaxCellBytes + 1, 'x') + "\"\n";
    const std::string hugeUnquoted = "Key,English\nA," + std::string(SheetReader::MaxCellBytes + 1, 'x') + "\n";
    struct Case
    {
        const char* name;
        std::string text;
        const char* reason;
    };
    // Each reason is a fragment that the exception's message must contain. In the UTF-8 rows, C0
    // AF spends two bytes on a slash that needs one, ED A0 80 would be U+D800, and F4 90 80 80
    // would be U+110000, one past the last code point.
    const Case cases[] = {
        {"an error page", "<!DOCTYPE html><html><body>Bad Gateway</body></html>", "first cell is not \"Key\""},
        {"an empty body", "", "first cell is not \"Key\""},
        {"a JSON body", R"({"error":"not found"})", "first cell is not \"Key\""},
        {"a tab-separated sheet", "Key\tEnglish\nA\tB\n", "first cell is not \"Key\""},
        {"a header alone", "Key,English\n", "no term"},
        {"only empty keys", "Key,English\n,a\n\n", "no term"},
        {"a body cut inside a quote", "Key,English\nA,\"the rest was lo", "ends inside a quoted cell"},
        {"a quote closed too early", "Key,English\nA,\"one\"two\n", "goes on after its closing quote"},
        {"a lone continuation byte", "Key,English\nA,\x80\n", "not valid UTF-8"},
        {"a sequence cut short", "Key,English\nA,\xE2\x82", "not valid UTF-8"},
        {"an overlong form", "Key,English\nA,\xC0\xAF\n", "not valid UTF-8"},
        {"a surrogate", "Key,English\nA,\xED\xA0\x80\n", "not valid UTF-8"},
        {"a code point past U+10FFFF", "Key,English\nA,\xF4\x90\x80\x80\n", "not valid UTF-8"},
        {"a huge quoted cell", huge, "longer than"},
        {"a huge plain cell", hugeUnquoted, "longer than"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        try
        {
            SheetReader::Read(c.text);
            // Reached only when Read accepts the text. An exception of another type is not caught
            // here and ends the test as a failure.
            ADD_FAILURE() << "read as a sheet";
        }
        catch (const Platform::FormatException& e)
        {
            EXPECT_NE(e.Message().find(c.reason), std::string::npos) << e.Message();
            EXPECT_EQ(e.Message().find("Bad Gateway"), std::string::npos) << "the message never quotes the text";
        }
    }
}

TEST_F(PackageTest, AnImportReplacesTheTextsOfItsColumnsAndLeavesTheRest)
{
    EXPECT_EQ(Source().Languages().size(), 4u);
    EXPECT_EQ(Source().Languages()[2].Code, "ru");
    EXPECT_EQ(Source().Languages()[3].Code, "") << "a language the package has no code for";

    // The columns stand in another order than in the built-in sheet, and one is unknown to the
    // source, so cells must be matched to languages by name and not by position.
    const auto count = Source().ImportCsv("Key,French,Klingon,English\n"
                                          "UI/Ok,Oui,Qapla',Okay\n"
                                          "UI/New,Nouveau\n",
                                          SpreadsheetUpdateMode::Replace);
    // One term changed and one added.
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(Text("UI/Ok", "French"), "Oui");
    EXPECT_EQ(Text("UI/Ok", "English"), "Okay");
    EXPECT_EQ(Text("UI/Ok", "Russian"), "ОК") << "a language the sheet has no column for keeps its text";
    EXPECT_EQ(Source().GetLanguageIndex("Klingon"), -1) << "an unknown column is ignored";
    EXPECT_EQ(Text("UI/Close", "French"), "Fermer") << "a key the sheet does not hold stays";
    EXPECT_EQ(Text("UI/New", "French"), "Nouveau");
    EXPECT_EQ(Text("UI/New", "English"), "<none>") << "the row ends before that column";
    EXPECT_EQ(Text("UI/Missing", "English"), "<none>");
}

TEST_F(PackageTest, ARefusedSheetChangesNeitherTheTextsNorTheCache)
{
    const std::string good = "Key,French\nUI/Ok,Oui\n";
    Source().ImportCsv(good, SpreadsheetUpdateMode::Replace);
    // The first text fails at its header. The other two have a good header and fail in the row of
    // UI/Ok itself, so an import that wrote while it was still reading would spoil "Oui".
    for (const char* bad : {"<html>502</html>", "Key,French\nUI/Ok,\"Non", "Key,French\nUI/Ok,\xff\n"})
    {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Source().ImportCsv(bad, SpreadsheetUpdateMode::Replace), Platform::FormatException);
        EXPECT_EQ(Text("UI/Ok", "French"), "Oui");
        // The cache must still hold the last accepted sheet, byte for byte.
        EXPECT_EQ(ReadText(CacheFile()), good);
    }
}

TEST_F(PackageTest, TheCachedSheetIsPrivateAndComesBackOnlyWhenTheSourceIsAskedEveryTime)
{
    Source().ImportCsv("Key,French\nUI/Ok,Oui\n", SpreadsheetUpdateMode::Replace);
    struct stat info
    {
    };
    ASSERT_EQ(::stat(CacheFile().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // No temporary file may remain beside the cache once the import has returned.
    EXPECT_FALSE(std::filesystem::exists(CacheFile().string() + ".tmp"));

    Restart();
    EXPECT_EQ(Text("UI/Ok", "French"), "D'accord") << "a new run starts from the built-in sheet";
    // Under Never the cached sheet is left unused although the file exists; once the frequency is
    // EveryTime, the same call applies it.
    EXPECT_EQ(Source().GetUpdateFrequency(), UpdateFrequency::Never);
    EXPECT_FALSE(Source().ImportCachedSheet());
    EXPECT_EQ(Text("UI/Ok", "French"), "D'accord");
    Source().SetUpdateFrequency(UpdateFrequency::EveryTime);
    EXPECT_TRUE(Source().ImportCachedSheet());
    EXPECT_EQ(Text("UI/Ok", "French"), "Oui");
}

TEST_F(PackageTest, ACorruptCacheIsDroppedWithAWarningAndTheBuiltInTextsStay)
{
    // Puts a damaged cache in place directly, since ImportCsv would refuse this text and never
    // store it.
    std::ofstream(CacheFile()) << "Key,French\nUI/Ok,\"cut sho";
    Source().SetUpdateFrequency(UpdateFrequency::EveryTime);
    EXPECT_FALSE(Source().ImportCachedSheet());
    EXPECT_TRUE(Warned("The cached sheet was dropped: The sheet ends inside a quoted cell."));
    // The bad file is deleted, so the next attempt finds no cache and does not meet the same fault
    // again.
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
    EXPECT_EQ(Text("UI/Ok", "French"), "D'accord");
    EXPECT_FALSE(Source().ImportCachedSheet()) << "no cache: nothing to do, no warning";
}

TEST_F(PackageTest, AMissingBuiltInSheetGivesTheGameLanguagesWithoutTexts)
{
    std::filesystem::remove(assets.Path() / LocalizationManager::BuiltInSheetPath);
    // Makes the manager look for the sheet anew, now that it is gone.
    LocalizationManager::Reset();
    // The languages cannot come from the sheet here: even the built-in one of this fixture names
    // only four, and eight are expected.
    EXPECT_EQ(LocalizationManager::GetAllLanguages().size(), 8u);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    // A term without a text gives no value, neither its key nor an empty string.
    EXPECT_EQ(LocalizationManager::GetTranslation("UI/Ok"), std::nullopt);
    bool logged = false;
    for (const auto& line : log.Lines())
        logged = logged || (line.type == Platform::LogType::Error &&
                            line.text.find("The built-in sheet is not available") != std::string::npos);
    EXPECT_TRUE(logged);
}

TEST_F(PackageTest, TheFirstLanguageIsTheEnvironmentsAndTheChosenOneIsKeptAcrossRuns)
{
    struct Case
    {
        const char* variable;
        const char* value;
        const char* language;
    };
    // Only the language part counts: ru_RU.UTF-8 is matched as ru and fr_FR@euro as fr. C, POSIX,
    // an empty value and the unlisted German all give English. So does Japanese, which has a
    // column in the sheet but no code.
    const Case cases[] = {
        {"LANG", "ru_RU.UTF-8", "Russian"}, {"LC_ALL", "fr_FR@euro", "French"}, {"LC_MESSAGES", "ru", "Russian"},
        {"LANG", "C.UTF-8", "English"},     {"LANG", "POSIX", "English"},        {"LANG", "de_DE.UTF-8", "English"},
        {"LANG", "ja_JP.UTF-8", "English"}, {"LANG", "", "English"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        // Holds for this row only. The fixture has cleared the locale variables, so no other one
        // can decide the result.
        Support::ScopedEnvironment locale(c.variable, c.value);
        // A stored language wins over the environment, so nothing stored may pass from one row to
        // the next.
        PlayerPrefs::DeleteAll();
        Restart();
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), c.language);
    }

    // The environment asks for Russian from here on, so French after the restart can only come
    // from the stored choice.
    Support::ScopedEnvironment locale("LANG", "ru_RU.UTF-8");
    EXPECT_TRUE(LocalizationManager::SetCurrentLanguage("French"));
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "fr");
    EXPECT_EQ(LocalizationManager::GetTranslation("UI/Ok"), "D'accord");
    // The term has a text in English only, and the lookup does not fall back to it.
    EXPECT_EQ(LocalizationManager::GetTranslation("UI/OnlyEnglish"), std::nullopt);
    // An unknown language is refused and the current one stays.
    EXPECT_FALSE(LocalizationManager::SetCurrentLanguage("Klingon"));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "French");
    Restart();
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "French") << "the stored choice wins over the environment";
}

TEST(PluralCategoryTest, FollowsEachLanguagesRulesForWholeNumbers)
{
    struct Case
    {
        const char* code;
        long long number;
        PluralType expected;
    };
    // Russian goes by the last digits: 21 and 101 are One, but 11 and 111 are Many; 24 is Few, but
    // 14 is Many. A negative number counts by its size, so -22 is Few like 22. French takes 0 as
    // One where Spanish takes it as Plural. Whole millions are Many in French and Spanish, but
    // Plural in German. The smallest long long ends in 08 and is Many; its positive counterpart
    // does not fit the type, so simply negating it would overflow.
    const Case cases[] = {
        {"en", 1, PluralType::One},         {"en", 0, PluralType::Plural},      {"en", 2, PluralType::Plural},
        {"en", -1, PluralType::One},        {"de", 1000000, PluralType::Plural}, {"", 1, PluralType::One},
        {"fr", 0, PluralType::One},         {"fr", 1, PluralType::One},         {"fr", 2, PluralType::Plural},
        {"fr", 1000000, PluralType::Many},  {"pt", 0, PluralType::One},         {"es", 0, PluralType::Plural},
        {"es", 1, PluralType::One},         {"es", 2000000, PluralType::Many},  {"it", 1000001, PluralType::Plural},
        {"ru", 1, PluralType::One},         {"ru", 21, PluralType::One},        {"ru", 101, PluralType::One},
        {"ru", 11, PluralType::Many},       {"ru", 111, PluralType::Many},      {"ru", 2, PluralType::Few},
        {"ru", 24, PluralType::Few},        {"ru", 12, PluralType::Many},       {"ru", 14, PluralType::Many},
        {"ru", 5, PluralType::Many},        {"ru", 0, PluralType::Many},        {"ru", -22, PluralType::Few},
        {"uk", 1, PluralType::One},         {"uk", 3, PluralType::Few},         {"uk", 13, PluralType::Many},
        {"ru", std::numeric_limits<long long>::min(), PluralType::Many},
    };
    for (const auto& c : cases)
    {
        // Names the code and the number in a failure, since the rows have no names of their own.
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.number));
        EXPECT_EQ(LocalizationManager::GetPluralType(c.number, c.code), c.expected);
    }
}

} // namespace
