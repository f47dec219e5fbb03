#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/PlayerPrefsStore.h"
#include "Support/Engine/EngineTestSupport.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Platform::Engine;
namespace fs = std::filesystem;

namespace
{

class PlayerPrefsTest : public testing::Test
{
protected:
    fs::path DatabasePath() const { return _folder.Path() / PlayerPrefsStore::FileName; }
    void Open() { PlayerPrefs::Open(_folder.Path()); }

    Support::TempFolder _folder;
};

void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// A prefix and a number (appended, not concatenated with +, which GCC 12 warns about falsely).
std::string Key(const char* prefix, int number)
{
    std::string key = prefix;
    key += std::to_string(number);
    return key;
}

std::vector<fs::path> SetAside(const fs::path& folder)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            found.push_back(entry.path().filename());
    std::sort(found.begin(), found.end());
    return found;
}

TEST_F(PlayerPrefsTest, ValuesSurviveClosingAndReopening)
{
    Open();
    PlayerPrefs::SetInt("coins", -42);
    PlayerPrefs::SetFloat("volume", 0.75f);
    PlayerPrefs::SetString("name", "Ünïcode ✓");
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::DeleteKey("gone");
    PlayerPrefs::Close();

    Open();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), -42);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ünïcode ✓");
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 1.0f)));
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_EQ(PlayerPrefs::GetInt("coins", 7), 7);
}

TEST_F(PlayerPrefsTest, DatabaseIsPrivateAndWriteAheadLogged)
{
    Open();
    PlayerPrefs::SetInt("k", 1);
    struct stat info
    {
    };
    ASSERT_EQ(::stat(DatabasePath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_TRUE(fs::exists(DatabasePath().string() + "-wal"));
    EXPECT_GT(fs::file_size(DatabasePath().string() + "-wal"), 0u);

    // Save folds the log into the database and empties it.
    PlayerPrefs::Save();
    EXPECT_EQ(fs::file_size(DatabasePath().string() + "-wal"), 0u);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
}

// A write is committed before it returns: a process that dies right after it (no close, no
// save) leaves the value for the next run.
TEST_F(PlayerPrefsTest, WriteSurvivesACrashOfTheProcess)
{
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        PlayerPrefsStore store(_folder.Path());
        store.SetString("last", "written");
        store.SetInt("level", 12);
        bool visible = store.GetInt("level") == 12;
        ::_exit(visible ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the write was not visible to the next read";

    Open();
    EXPECT_EQ(PlayerPrefs::GetString("last"), "written");
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 12);
}

TEST_F(PlayerPrefsTest, ReadingAnotherTypeReadsAsAbsent)
{
    Open();
    PlayerPrefs::SetInt("int", 5);
    PlayerPrefs::SetFloat("float", 2.5f);
    PlayerPrefs::SetString("string", "5");

    EXPECT_EQ(PlayerPrefs::TryGetInt("int"), 5);
    EXPECT_EQ(PlayerPrefs::TryGetFloat("int"), std::nullopt);
    EXPECT_EQ(PlayerPrefs::TryGetString("int"), std::nullopt);
    EXPECT_EQ(PlayerPrefs::GetFloat("int", -1.0f), -1.0f);

    EXPECT_EQ(PlayerPrefs::TryGetInt("float"), std::nullopt);
    EXPECT_EQ(PlayerPrefs::GetString("float", "none"), "none");

    EXPECT_EQ(PlayerPrefs::TryGetInt("string"), std::nullopt);
    EXPECT_EQ(PlayerPrefs::GetInt("string", 9), 9);

    // The "try" form tells an absent key from a stored default; the key still exists.
    PlayerPrefs::SetInt("zero", 0);
    EXPECT_EQ(PlayerPrefs::TryGetInt("zero"), 0);
    EXPECT_EQ(PlayerPrefs::TryGetInt("missing"), std::nullopt);
    EXPECT_TRUE(PlayerPrefs::HasKey("string"));

    // Writing another type replaces the value and its type.
    PlayerPrefs::SetString("int", "now a string");
    EXPECT_EQ(PlayerPrefs::TryGetInt("int"), std::nullopt);
    EXPECT_EQ(PlayerPrefs::GetString("int"), "now a string");
}

TEST_F(PlayerPrefsTest, SeveralMegabyteValueRoundTrips)
{
    std::string large(5 * 1024 * 1024, '\0');
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>((i * 131) % 256); // every byte value, NULs included
    Open();
    PlayerPrefs::SetString("looks", large);
    PlayerPrefs::Close();
    Open();
    EXPECT_TRUE(PlayerPrefs::GetString("looks") == large);
}

TEST_F(PlayerPrefsTest, KeysWithQuotesAndSqlAreJustKeys)
{
    const std::vector<std::string> keys = {
        "plain", "it's", "say \"hi\"", "x'); DROP TABLE prefs; --",    "' OR '1'='1",
        "%",     "_",    "",           std::string("nul\0inside", 10), std::string("nul"),
    };
    Open();
    for (size_t i = 0; i < keys.size(); ++i)
        PlayerPrefs::SetInt(keys[i], static_cast<int>(i) + 100);
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(PlayerPrefs::TryGetInt(keys[i]), static_cast<int>(i) + 100) << "key #" << i;

    PlayerPrefs::DeleteKey("' OR '1'='1");
    EXPECT_FALSE(PlayerPrefs::HasKey("' OR '1'='1"));
    EXPECT_TRUE(PlayerPrefs::HasKey("plain"));
    EXPECT_TRUE(PlayerPrefs::HasKey("x'); DROP TABLE prefs; --"));
}

// What the store holds before each damage: 200 keys of the three kinds.
void WriteKeys(int count)
{
    for (int i = 0; i < count; ++i)
    {
        if (i % 3 == 0)
            PlayerPrefs::SetInt(Key("key", i), i);
        else if (i % 3 == 1)
            PlayerPrefs::SetFloat(Key("key", i), static_cast<float>(i) / 4);
        else
            PlayerPrefs::SetString(Key("key", i), std::string(150, static_cast<char>('a' + i % 26)));
    }
}

// The keys that read back with their own value and kind, and whether any reads otherwise.
int KeysBack(int count, bool& wrong)
{
    int back = 0;
    wrong = false;
    for (int i = 0; i < count; ++i)
    {
        const std::string key = Key("key", i);
        if (!PlayerPrefs::HasKey(key))
            continue;
        ++back;
        if (i % 3 == 0)
            wrong |= PlayerPrefs::TryGetInt(key) != i;
        else if (i % 3 == 1)
            wrong |= PlayerPrefs::TryGetFloat(key) != static_cast<float>(i) / 4;
        else
            wrong |= PlayerPrefs::TryGetString(key) != std::string(150, static_cast<char>('a' + i % 26));
    }
    return back;
}

void Overwrite(const fs::path& path, std::streamoff at, const std::string& bytes)
{
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(at);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string RandomBytes(size_t count)
{
    std::string bytes(count, '\0');
    uint32_t state = 12345;
    for (auto& byte : bytes)
    {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

enum class CopyState
{
    Kept,
    Missing,
    Damaged,
};

enum class Comes
{
    FromCopy,  // all keys, from the last good copy
    Salvaged,  // some keys (at least one), each with its own value
    Nothing,   // a fresh store
};

struct DamageCase
{
    const char* name;
    // Damages the folder's database (given its path) after a healthy run wrote and saved it.
    void (*damage)(const fs::path& database);
    CopyState copy;
    Comes comes;
};

void PrintTo(const DamageCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlayerPrefsDamageTest : public PlayerPrefsTest, public testing::WithParamInterface<DamageCase>
{
protected:
    fs::path CopyPath() const { return _folder.Path() / PlayerPrefsStore::CopyFileName; }
};

TEST_P(PlayerPrefsDamageTest, ADamagedStoreComesBackFromItsCopyOrItsReadableRowsBeforeItIsSetAside)
{
    constexpr int Keys = 200;
    Open();
    WriteKeys(Keys);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    if (GetParam().copy == CopyState::Missing)
        fs::remove(CopyPath());
    if (GetParam().copy == CopyState::Damaged)
        Overwrite(CopyPath(), 0, std::string(100, 'x'));
    GetParam().damage(DatabasePath());
    const std::string damagedBytes = ReadFile(DatabasePath());
    // Leftover log files of the damaged database go aside with it.
    WriteFile(DatabasePath().string() + "-wal", "stale log");
    WriteFile(DatabasePath().string() + "-shm", "stale index");

    Support::LogCapture log;
    Open();
    bool wrong = false;
    const int back = KeysBack(Keys, wrong);
    EXPECT_FALSE(wrong) << "a key that came back reads as it was written";
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, Platform::LogType::Error);
    switch (GetParam().comes)
    {
    case Comes::FromCopy:
        EXPECT_EQ(back, Keys);
        EXPECT_THAT(lines[0].text, testing::HasSubstr("and its 200 keys came back from its last good copy"));
        break;
    case Comes::Salvaged:
        EXPECT_GT(back, 0);
        EXPECT_THAT(lines[0].text, testing::HasSubstr("and " + std::to_string(back) +
                                                      " keys were salvaged from its readable rows"));
        break;
    case Comes::Nothing:
        EXPECT_EQ(back, 0);
        EXPECT_THAT(lines[0].text, testing::HasSubstr("no key could be read from it"));
        EXPECT_THAT(lines[0].text, testing::HasSubstr("a fresh one was started"));
        break;
    }
    // The store goes on as any other.
    PlayerPrefs::SetInt("fresh", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);

    // Only then was the damaged file set aside, whole, with its log and index.
    auto aside = SetAside(_folder.Path());
    ASSERT_EQ(aside.size(), 3u);
    EXPECT_EQ(ReadFile(_folder.Path() / aside[0]), damagedBytes);
    EXPECT_EQ(aside[1].string(), aside[0].string() + "-shm");
    EXPECT_EQ(aside[2].string(), aside[0].string() + "-wal");
    EXPECT_EQ(ReadFile(_folder.Path() / aside[2]), "stale log");
    EXPECT_THAT(lines[0].text, testing::HasSubstr(aside[0].string()));
}

INSTANTIATE_TEST_SUITE_P(
    Damage, PlayerPrefsDamageTest,
    testing::Values(
        DamageCase{"TruncatedTo50Bytes", [](const fs::path& db) { fs::resize_file(db, 50); }, CopyState::Kept,
                   Comes::FromCopy},
        DamageCase{"TruncatedTo6000Bytes", [](const fs::path& db) { fs::resize_file(db, 6000); }, CopyState::Kept,
                   Comes::FromCopy},
        DamageCase{"TruncatedTo10KB", [](const fs::path& db) { fs::resize_file(db, 10240); }, CopyState::Kept,
                   Comes::FromCopy},
        DamageCase{"BadHeader", [](const fs::path& db) { Overwrite(db, 0, std::string(16, 'x')); },
                   CopyState::Kept, Comes::FromCopy},
        DamageCase{"RandomBytes", [](const fs::path& db) { WriteFile(db, RandomBytes(16384)); }, CopyState::Kept,
                   Comes::FromCopy},
        // The header's schema format number (bytes 44-47), past any SQLite knows.
        DamageCase{"UnknownSchemaFormat", [](const fs::path& db) { Overwrite(db, 44, std::string("\0\0\0\xFF", 4)); },
                   CopyState::Kept, Comes::FromCopy},
        // Without a copy (or with a damaged one) the rows that still read come back: a page in
        // the middle is lost, the table's root and the rest are not.
        DamageCase{"DamagedPageWithoutCopy",
                   [](const fs::path& db) { Overwrite(db, 6 * 4096, std::string(4096, '\x5A')); },
                   CopyState::Missing, Comes::Salvaged},
        DamageCase{"DamagedPageAndDamagedCopy",
                   [](const fs::path& db) { Overwrite(db, 6 * 4096, std::string(4096, '\x5A')); },
                   CopyState::Damaged, Comes::Salvaged},
        DamageCase{"NotADatabaseWithoutCopy", [](const fs::path& db) { WriteFile(db, std::string(8192, 'x')); },
                   CopyState::Missing, Comes::Nothing}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

// The copy is taken at every save: a whole database of its own, private, holding what was saved.
TEST_F(PlayerPrefsTest, EachSaveKeepsAPrivateCopyOfTheStore)
{
    const fs::path copy = _folder.Path() / PlayerPrefsStore::CopyFileName;
    Open();
    PlayerPrefs::SetInt("level", 3);
    EXPECT_FALSE(fs::exists(copy)) << "taken at the save, not at a write";
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("level", 4);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    struct stat info
    {
    };
    ASSERT_EQ(::stat(copy.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(fs::exists(copy.string() + "-wal")) << "one file";
    {
        Support::TempFolder other;
        fs::copy_file(copy, other.Path() / PlayerPrefsStore::FileName);
        PlayerPrefsStore fromCopy(other.Path());
        EXPECT_EQ(fromCopy.TryGetInt("level"), 4);
    }
    Support::TempFolder without;
    PlayerPrefsStore store(without.Path(), PlayerPrefsStoreOptions{false});
    store.SetInt("level", 1);
    store.Save();
    EXPECT_FALSE(fs::exists(without.Path() / PlayerPrefsStore::CopyFileName));
}

// The log of another database beside an intact one makes the pair fail the check: the log and its
// index go aside, and every setting of the database itself is kept.
TEST_F(PlayerPrefsTest, AStrayLogOfAnotherDatabaseIsSetAsideAndTheSettingsAreKept)
{
    Open();
    for (int i = 0; i < 400; ++i)
        PlayerPrefs::SetString(Key("key", i), std::string(200, static_cast<char>('a' + i % 26)));
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    {
        // Another folder's database, checkpointed, then changed: its log holds some of its pages.
        Support::TempFolder otherFolder;
        PlayerPrefsStore other(otherFolder.Path());
        for (int i = 0; i < 400; ++i)
            other.SetString(Key("other", i), std::string(150, 'z'));
        other.Save();
        for (int i = 0; i < 400; i += 7)
            other.SetString(Key("other", i), std::string(90, 'y'));
        fs::copy_file(other.DatabasePath().string() + "-wal", DatabasePath().string() + "-wal");
    }

    Support::LogCapture log;
    Open();
    for (int i = 0; i < 400; ++i)
        ASSERT_EQ(PlayerPrefs::GetString(Key("key", i)), std::string(200, static_cast<char>('a' + i % 26)))
            << i;
    EXPECT_FALSE(PlayerPrefs::HasKey("other0"));

    // The log, and the index SQLite built for it, are aside; the database is not.
    auto aside = SetAside(_folder.Path());
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_TRUE(aside[0].string().ends_with("-shm"));
    EXPECT_TRUE(aside[1].string().ends_with("-wal"));
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, Platform::LogType::Error);
    EXPECT_THAT(lines[0].text, testing::HasSubstr("write-ahead log"));
    EXPECT_THAT(lines[0].text, testing::HasSubstr("the database was kept"));
    EXPECT_THAT(lines[0].text, testing::HasSubstr(aside[1].string()));
}

// A database, log or index left readable by others is narrowed to its owner at open, and the
// log and index SQLite makes afterwards follow it.
TEST_F(PlayerPrefsTest, ExistingFilesWithWiderRightsAreMadePrivate)
{
    Open();
    PlayerPrefs::SetInt("k", 1);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    ASSERT_EQ(::chmod(DatabasePath().c_str(), 0644), 0);
    WriteFile(DatabasePath().string() + "-shm", "");
    ASSERT_EQ(::chmod((DatabasePath().string() + "-shm").c_str(), 0666), 0);
    const std::string copy = (_folder.Path() / PlayerPrefsStore::CopyFileName).string();
    ASSERT_EQ(::chmod(copy.c_str(), 0644), 0);

    Open();
    PlayerPrefs::SetInt("k", 2);
    for (const std::string& suffix : {std::string(), std::string("-wal"), std::string("-shm"),
                                      copy.substr(DatabasePath().string().size())})
    {
        struct stat info
        {
        };
        ASSERT_EQ(::stat((DatabasePath().string() + suffix).c_str(), &info), 0) << suffix;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << suffix;
    }
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 2);
}

// A process may end with its store still open: the store closes among the process's last
// destructors, and every part of the store it needs is still there.
TEST_F(PlayerPrefsTest, AProcessEndsCleanlyWithItsStoreOpen)
{
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        Open();
        PlayerPrefs::SetInt("level", 4);
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the process ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);

    Open();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
}

TEST_F(PlayerPrefsTest, OneStorePerFolderAndNoneBeforeOpen)
{
    EXPECT_THROW(PlayerPrefs::GetInt("k"), Platform::InvalidOperationException);
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    Open();
    EXPECT_THROW(PlayerPrefsStore second(_folder.Path()), Platform::InvalidOperationException);
    EXPECT_THROW(PlayerPrefsStore second(_folder.Path() / "." / ""), Platform::InvalidOperationException);
    // The refused second store changed nothing.
    PlayerPrefs::SetInt("k", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);
    // Opening again replaces the current store.
    Open();
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);
}

TEST_F(PlayerPrefsTest, CallsFromSeveralThreadsAreSerialised)
{
    Open();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(
            [t]
            {
                for (int i = 0; i < 50; ++i)
                {
                    std::string key = Key("t", t) + Key("-", i);
                    PlayerPrefs::SetInt(key, i);
                    if (PlayerPrefs::GetInt(key, -1) != i)
                        ADD_FAILURE() << key;
                }
            });
    for (auto& thread : threads)
        thread.join();
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(PlayerPrefs::GetInt(Key("t", t) + "-49", -1), 49);
}

TEST_F(PlayerPrefsTest, UnopenableFolderIsAnIOException)
{
    EXPECT_THROW(PlayerPrefsStore store(_folder.Path() / "missing" / "deeper"), Platform::IOException);
    // The refused folder is not left registered as open.
    fs::create_directories(_folder.Path() / "missing" / "deeper");
    EXPECT_NO_THROW(PlayerPrefsStore store(_folder.Path() / "missing" / "deeper"));
}

} // namespace
