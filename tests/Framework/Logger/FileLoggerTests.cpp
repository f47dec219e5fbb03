/*
 * Runs FileLogger on a temporary folder and checks the names, contents, sizes and permissions of
 * the files it leaves there. Fixture tests get an empty folder and a clock that stands still until
 * it is advanced, so file names and time stamps can be spelled out in full. Files made before the
 * logger is built decide which file it continues and which attempt number it starts from. Lines
 * then go in through one helper and are read back from disk, which shows how the logger rolls
 * over, reopens, exports and gives up.
 */
#include "Framework/Logger/FileLogger.h"
#include "Framework/Logger/TraceException.h"
#include "Platform/Engine/VirtualWallClock.h"
#include "Platform/Engine/WallClock.h"
#include "Support/Engine/ScopedEngineSettings.h"
#include "Support/FrameworkTestSupport.h"
#include "Support/ScopedSetting.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

using namespace Framework::Logger;
namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

// Heads the first file a logger opens successfully. Later opens, whether after Reset, after an
// export or on rolling to the next number, are headed by the dashes instead.
const std::string Equals80(80, '=');
const std::string Dashes80(80, '-');

class FileLoggerTest : public testing::Test
{
protected:
    // Passes the text as the argument of a fixed format, the way the logger receives its lines,
    // and not as the format itself.
    void Line(FileLogger& logger, Platform::LogType type, const std::string& text,
              const Platform::ILogContext* context = nullptr)
    {
        const std::string args[] = {text};
        logger.LogFormat(type, context, "{0}", args);
    }

    fs::path File(const std::string& name) const { return folder.Path() / name; }
    std::string Text(const std::string& name) const { return Support::ReadText(File(name)); }
    // Replaces a file that already exists. The stream is a temporary, so it is closed and its
    // bytes are on disk before the next statement looks at them.
    void Make(const std::string& name, const std::string& text) const
    {
        std::ofstream(File(name), std::ios::binary) << text;
    }
    // Directory order is unspecified; sorting makes the lists comparable, and with the date in the
    // name it also puts the days in order.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    Support::TempFolder folder;
    // 2024-01-15 10:00:00.250 UTC.
    std::shared_ptr<Platform::Engine::VirtualWallClock> clock =
        std::make_shared<Platform::Engine::VirtualWallClock>(
            Platform::DateTime(2024, 1, 15, 10, 0, 0, 250, Platform::DateTimeKind::Utc));
    // Declared after `clock`, which it takes when it is built. It makes the virtual time the one
    // the logger reads.
    Support::ScopedWallClock deviceClock{clock};
};

class NamedContext final : public Platform::ILogContext
{
public:
    std::string LogContextName() const override { return "BankView"; }
};

// Fixes the layout of a line: time, a label padded to six characters, the context's name in
// brackets when there is one, then the text.
TEST_F(FileLoggerTest, LinesOfEveryKindInTheFirstFileOfTheDay)
{
    FileLogger logger(folder.Path());
    const NamedContext context;
    Line(logger, Platform::LogType::Log, "Boot: started");
    Line(logger, Platform::LogType::Warning, "slow");
    Line(logger, Platform::LogType::Error, "broken", &context);
    Line(logger, Platform::LogType::Assert, "assumption");
    // A type outside the enumeration is written as its bare number, without padding, and the line
    // is not lost.
    Line(logger, static_cast<Platform::LogType>(9), "odd type");
    // Only the first line of this Crashlytics message is kept, while the ordinary "two\nlines"
    // below is written whole.
    Line(logger, Platform::LogType::Log, "Crashlytics recording exception: Boom\n  at Frame()\n  at Other()");
    Line(logger, Platform::LogType::Log, "two\nlines");
    logger.LogException(std::make_exception_ptr(Platform::TimeoutException(
                            "outer", std::make_exception_ptr(Platform::ArgumentException("inner")))),
                        nullptr);
    // A TraceException is left out of the file entirely; the expected text ends with the exception
    // before it.
    logger.LogException(std::make_exception_ptr(TraceException("never in the file")), nullptr);

    EXPECT_THAT(Names(), ElementsAre("vestora.20240115.0.log"));
    EXPECT_EQ(Text("vestora.20240115.0.log"),
              Equals80 + "\n"
                         "2024-01-15 10:00:00.250 INFO  Boot: started\n"
                         "2024-01-15 10:00:00.250 WARN  slow\n"
                         "2024-01-15 10:00:00.250 ERROR [BankView] broken\n"
                         "2024-01-15 10:00:00.250 FAIL  assumption\n"
                         "2024-01-15 10:00:00.250 9 odd type\n"
                         "2024-01-15 10:00:00.250 INFO  Crashlytics recording exception: Boom\n"
                         "2024-01-15 10:00:00.250 INFO  two\nlines\n"
                         "2024-01-15 10:00:00.250 ERROR System.TimeoutException: outer ---> "
                         "System.ArgumentException: inner\n   --- End of inner exception stack trace ---\n");
    // The `struct` is needed because stat is also the name of the function called below.
    struct stat info
    {
    };
    ASSERT_EQ(::stat(File("vestora.20240115.0.log").c_str(), &info), 0);
    // The mask removes the file type bits, leaving 0600: the owner may read and write, and nobody
    // else has access.
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the log stays private";
}

TEST_F(FileLoggerTest, WhichFileARunContinues)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<std::string, size_t>> files; // name, size
        const char* written;                               // the file the first line goes to
    };
    // The limit is 524288 bytes. A file of 524289 is not chosen at all; one of exactly 524288 is
    // chosen but has no room. In the case with 100 bytes left, the separator (81) and the line
    // (36) need 117, so the logger moves from number 0 to number 1.
    const Case cases[] = {
        {"a small file of an earlier day is continued",
         {{"vestora.20240110.3.log", 100}},
         "vestora.20240110.3.log"},
        {"a large file of an earlier day is not",
         {{"vestora.20240110.0.log", 524289}},
         "vestora.20240115.0.log"},
        // No file grows past the bound: one without room for the line is full.
        {"exactly the limit is chosen, but full: today's files start",
         {{"vestora.20240110.0.log", 524288}},
         "vestora.20240115.0.log"},
        {"today's file past the bound goes on in the day's next number",
         {{"vestora.20240115.0.log", 600000}},
         "vestora.20240115.1.log"},
        {"and so does one too full for the line",
         {{"vestora.20240115.0.log", 524288 - 100}},
         "vestora.20240115.1.log"},
        {"the newest by name is the one considered",
         {{"vestora.20240114.2.log", 10}, {"vestora.20240114.1.log", 10}, {"vestora.20240113.5.log", 10}},
         "vestora.20240114.2.log"},
        {"other files do not count",
         {{"vestora.log", 10}, {"other.20240114.1.log", 10}},
         "vestora.20240115.0.log"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case needs a folder of its own making, as a file left by the case before could be
        // the newest one.
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        for (const auto& [name, size] : c.files)
        {
            Make(name, std::string(size, 'x'));
            // Starts the file off readable by everyone, so that the permission check below proves
            // the logger changed it.
            fs::permissions(File(name), fs::perms(0644));
        }
        // Zero when the logger is expected to create the file, so one sum below serves both
        // continued and new files.
        const auto before = fs::exists(File(c.written)) ? fs::file_size(File(c.written)) : 0;
        FileLogger logger(folder.Path());
        Line(logger, Platform::LogType::Log, "first");
        // The separator is 80 characters and a line feed, 81. The line is 24 for the time and its
        // space, 6 for the label, 5 for "first" and a line feed, 36.
        EXPECT_EQ(fs::file_size(File(c.written)), before + 81 + 36)
            << "the separator and the line went there";
        EXPECT_EQ(fs::status(File(c.written)).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write)
            << "a continued file is made private too";
    }
}

// A new file does not always start at 0: the counter was set to 3 by the continued file's name, so
// today's first file is number 3.
TEST_F(FileLoggerTest, TheAttemptNumberOfAContinuedFileCarriesOn)
{
    Make("vestora.20240110.3.log", "old\n");
    FileLogger logger(folder.Path());
    Line(logger, Platform::LogType::Log, "continued");
    // Ends the use of the open file, so the next line has to choose a file again and sees the size
    // it has by then.
    logger.Reset();
    // The continued file has grown past the limit: the next open starts today's file, under the
    // number the counter took from the continued file's name.
    std::ofstream(File("vestora.20240110.3.log"), std::ios::app) << std::string(600000, 'x');
    Line(logger, Platform::LogType::Log, "new file");
    EXPECT_EQ(Text("vestora.20240115.3.log"), Dashes80 + "\n2024-01-15 10:00:00.250 INFO  new file\n");
}

// A flood of distinct lines (which the logger's repeat bound does not fold) stays within the
// bound: the day rolls through its attempt numbers, and ends with one line once they are full;
// the next day writes again.
TEST_F(FileLoggerTest, NoFileGrowsPastTheBoundAndAFullDayEndsWithOneLine)
{
    FileLogger logger(folder.Path());
    // Each line takes 66 bytes plus the digits of its number, 698890 bytes in all. That is more
    // than one file of 524288 and less than two, hence exactly the numbers 0 and 1.
    for (int i = 0; i < 10000; ++i)
        Line(logger, Platform::LogType::Warning, "Unknown server call number " + std::to_string(i) + " ignored");
    EXPECT_THAT(Names(), ElementsAre("vestora.20240115.0.log", "vestora.20240115.1.log"));
    size_t lines = 0;
    for (const auto& name : Names())
    {
        EXPECT_LE(fs::file_size(File(name)), static_cast<uintmax_t>(FileLogger::MaxFileSizeInBytes)) << name;
        const std::string text = Text(name);
        // Takes off one line feed per file for its separator.
        lines += static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) - 1;
    }
    EXPECT_EQ(lines, 10000u) << "every line is kept, each file under its separator";
    EXPECT_EQ(Text("vestora.20240115.1.log").substr(0, 81), Dashes80 + "\n");

    // A line longer than a whole file is cut to fit one.
    Line(logger, Platform::LogType::Log, std::string(600000, 'y'));
    // Until the last number's file is full; then one line, and nothing more today.
    for (int i = 0; i < 60000; ++i)
        Line(logger, Platform::LogType::Warning, "Unknown server call number " + std::to_string(i) + " again");
    // The numbers run from 0 to MaxAttemptsPerDay, so there is one file more than the constant
    // says. The second flood is about 4.1 million bytes and the first 0.7 million, together more
    // than the 4194304 that eight files hold.
    ASSERT_EQ(Names().size(), static_cast<size_t>(FileLogger::MaxAttemptsPerDay + 1));
    for (const auto& name : Names())
        EXPECT_LE(fs::file_size(File(name)), static_cast<uintmax_t>(FileLogger::MaxFileSizeInBytes)) << name;
    const std::string last = Text("vestora.20240115.7.log");
    // Searching from the second to last character skips the final line feed, so the text after the
    // one found is the last line.
    EXPECT_THAT(last.substr(last.rfind('\n', last.size() - 2) + 1),
                HasSubstr("WARN  The log files of 2024-01-15 are full (8 files of 524288 bytes): nothing more "
                          "is written to the log today"));
    EXPECT_EQ(last.find("yyyyyyyy"), std::string::npos);
    // The sizes of all files are compared before and after, so a line dropped from the last file
    // but written to another would show up.
    const auto sizes = [&]
    {
        std::vector<uintmax_t> all;
        for (const auto& name : Names())
            all.push_back(fs::file_size(File(name)));
        return all;
    };
    const auto full = sizes();
    Line(logger, Platform::LogType::Error, "dropped");
    EXPECT_EQ(sizes(), full);

    // Fourteen hours on from 10:00 is just past midnight. The new date starts again at number 0,
    // although the day before had used up its numbers.
    clock->Advance(Platform::TimeSpan::FromHours(14));
    Line(logger, Platform::LogType::Log, "a new day");
    EXPECT_THAT(Text("vestora.20240116.0.log"), HasSubstr("INFO  a new day\n"));
}

TEST_F(FileLoggerTest, ResetAndExportReopenWithADashedSeparatorAndTheExportJoinsTheTwoNewest)
{
    Make("vestora.20240113.0.log", "oldest\n");
    // Past the limit, so the logger leaves it alone and starts today's file. It then serves as the
    // second newest in the export, and the 13th's file is left out.
    Make("vestora.20240114.0.log", std::string(600000, 'o'));
    FileLogger logger(folder.Path());
    Line(logger, Platform::LogType::Log, "one");
    logger.Reset();
    Line(logger, Platform::LogType::Log, "two");

    const std::string today = Text("vestora.20240115.0.log");
    EXPECT_EQ(today, Equals80 + "\n2024-01-15 10:00:00.250 INFO  one\n" + Dashes80 +
                         "\n2024-01-15 10:00:00.250 INFO  two\n");

    const std::string exported = logger.ExportForSupport();
    // The added line feed comes between the two files even though the older one does not end in
    // one.
    EXPECT_EQ(exported, std::string(600000, 'o') + "\n" + today) << "older first, joined by a line feed";
    // The export, like Reset, makes the next line open the file again, which the dashes show.
    Line(logger, Platform::LogType::Log, "three");
    EXPECT_THAT(Text("vestora.20240115.0.log"),
                testing::EndsWith(Dashes80 + "\n2024-01-15 10:00:00.250 INFO  three\n"));
}

TEST_F(FileLoggerTest, ExportSkipsUnreadableFilesAndIsEmptyWithoutFiles)
{
    FileLogger logger(folder.Path());
    EXPECT_EQ(logger.ExportForSupport(), "");
    Make("vestora.20240113.0.log", "");
    EXPECT_EQ(logger.ExportForSupport(), "") << "an empty file counts as readable";
    Make("vestora.20240112.0.log", "a\n");
    Make("vestora.20240113.0.log", "b\n");
    // The newest opens but cannot be read (whoever runs the test).
    fs::create_symlink("/proc/self/mem", File("vestora.20240114.0.log"));
    // The unreadable file does not use up one of the two places: the export goes on to the next
    // older ones. "a\n", the joining line feed and "b\n" give "a\n\nb\n".
    EXPECT_EQ(logger.ExportForSupport(), "a\n\nb\n");
}

// Of nine days' files the two oldest go. The deletions are logged from the newer to the older, so
// the 2nd comes before the 1st.
TEST_F(FileLoggerTest, DeleteOldKeepsTheSevenNewestAndLogsEachDeletion)
{
    for (int day = 1; day <= 9; ++day)
        Make("vestora.2024010" + std::to_string(day) + ".0.log", "x");
    auto handler = std::make_shared<Support::RecordingHandler>();
    // The deletion lines go to the default logger, not into the files of the logger under test, so
    // they are caught here.
    Support::ScopedLogHandler logged(handler);
    FileLogger logger(folder.Path());
    logger.DeleteOld();
    EXPECT_EQ(Names().size(), 7u);
    EXPECT_FALSE(fs::exists(File("vestora.20240101.0.log")));
    EXPECT_FALSE(fs::exists(File("vestora.20240102.0.log")));
    EXPECT_THAT(handler->Lines(),
                ElementsAre("Log: Deleting old log file: " + File("vestora.20240102.0.log").string(),
                            "Log: Deleting old log file: " + File("vestora.20240101.0.log").string()));
}

// Each failed open uses up one number. Eight lines take the counter through 0 to 7, and from then
// on the logger does not try again, even once the folder exists.
TEST_F(FileLoggerTest, NoFolderCostsEachLineAnAttemptAndEndsAfterTheEighth)
{
    const fs::path missing = folder.Path() / "missing";
    FileLogger logger(missing);
    for (int i = 0; i < 8; ++i)
        Line(logger, Platform::LogType::Log, "lost");
    // The folder appears: the counter is above the last attempt number, so nothing more is opened.
    fs::create_directories(missing);
    Line(logger, Platform::LogType::Log, "still lost");
    EXPECT_TRUE(fs::is_empty(missing));
}

TEST_F(FileLoggerTest, AFileThatCannotBeOpenedIsTriedAgainWithItsOwnNumber)
{
    // A small newest file that takes no writing (whoever runs the test).
    fs::create_symlink("/proc/version", File("vestora.20240114.2.log"));
    FileLogger logger(folder.Path());
    // Twenty failures are more than the eight that would end the day if each one used up a number,
    // as they do without a folder.
    for (int i = 0; i < 20; ++i)
        Line(logger, Platform::LogType::Log, "lost");
    fs::remove(File("vestora.20240114.2.log"));
    Make("vestora.20240114.2.log", "kept\n");
    Line(logger, Platform::LogType::Log, "back");
    // The equals signs show that the failed opens did not count as the first one.
    EXPECT_EQ(Text("vestora.20240114.2.log"), "kept\n" + Equals80 + "\n2024-01-15 10:00:00.250 INFO  back\n")
        << "the counter never passed the file's number plus one";
    EXPECT_FALSE(fs::exists(File("vestora.20240115.3.log")));
}

TEST_F(FileLoggerTest, LinesFromTwoThreadsAreWrittenWhole)
{
    FileLogger logger(folder.Path());
    // Each thread writes a single letter, so a line mixing the two, or cut short, matches neither
    // expected body.
    const auto write = [&](char mark)
    {
        for (int i = 0; i < 500; ++i)
            Line(logger, Platform::LogType::Log, std::string(100, mark));
    };
    std::thread a(write, 'a');
    std::thread b(write, 'b');
    a.join();
    b.join();
    std::istringstream text(Text("vestora.20240115.0.log"));
    std::string line;
    // Skips the separator, which is not one of the counted lines.
    std::getline(text, line);
    int count = 0;
    while (std::getline(text, line))
    {
        ++count;
        // The time, a space and the padded label take 30 characters. A torn line shorter than that
        // makes substr throw, which fails the test as well.
        const std::string body = line.substr(30);
        EXPECT_TRUE(body == std::string(100, 'a') || body == std::string(100, 'b')) << line;
    }
    // At 131 bytes a line the thousand lines stay well under the limit, so all of them are in file
    // number 0.
    EXPECT_EQ(count, 1000);
}

TEST(FileLoggerNamesTest, NamesPatternAndAttemptNumbers)
{
    EXPECT_EQ(FileLogger::FileName(Platform::DateTime(2024, 3, 5, Platform::DateTimeKind::Utc), 7),
              "vestora.20240305.7.log");
    EXPECT_TRUE(FileLogger::IsLogFileName("vestora.20240305.7.log"));
    // The name test looks at the parts around the dots and does not ask for digits, so a file can
    // pass it and still have no attempt number.
    EXPECT_TRUE(FileLogger::IsLogFileName("vestora.a.b.c.log"));
    EXPECT_FALSE(FileLogger::IsLogFileName("vestora.20240305.log.txt"));
    EXPECT_FALSE(FileLogger::IsLogFileName("vestora.log"));
    EXPECT_EQ(FileLogger::AttemptOf("vestora.20240305.7.log"), 7);
    EXPECT_EQ(FileLogger::AttemptOf("vestora.20240305.x.log"), std::nullopt);
    // With only one part between the name and the ending, the date is not mistaken for an attempt
    // number.
    EXPECT_EQ(FileLogger::AttemptOf("vestora.20240305.log"), std::nullopt);
}

} // namespace
