// The client as a player's machine runs it, against the local server as a process of its own: a
// new player boots through the progress and tutorial lists; once the tutorial's key steps are saved
// on the server, the next start on the same folders signs in as the same player and goes through
// the default and background lists to the challenges scene. Neither run writes an error line.

#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace
{

// Runs the client headless for a fixed number of frames; its exit status, -1 when it did not exit.
int RunClient(const std::string& server, const std::filesystem::path& data)
{
    std::vector<std::string> arguments{DRAPO_EXECUTABLE, "--server", server, "--data-dir", data.string(),
                                       "--headless", "--frames", "600"};
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// The client's log files in its data folder, one after the other; each run appends.
std::string ReadLogs(const std::filesystem::path& data)
{
    std::string text;
    for (const auto& entry : std::filesystem::directory_iterator(data))
    {
        if (entry.path().extension() != ".log")
            continue;
        std::ifstream file(entry.path());
        text.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return text;
}

std::vector<std::string> LinesWith(const std::string& text, const std::string& part)
{
    std::vector<std::string> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.find(part) != std::string::npos)
            found.push_back(line);
    }
    return found;
}

// Runs one statement on the stopped server's database; the first column of its first row as
// text, empty when there is none.
std::string RunSql(const std::filesystem::path& database, const std::string& sql)
{
    sqlite3* db = nullptr;
    std::string answer;
    if (sqlite3_open(database.c_str(), &db) == SQLITE_OK)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
        {
            if (const auto* value = sqlite3_column_text(statement, 0))
                answer = reinterpret_cast<const char*>(value);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return answer;
}

TEST(BootEndToEndTest, ANewPlayerBootsIntoTheTutorialAndAReturningOneThroughTheDefaultAndBackgroundLists)
{
    Support::TempFolder folders;
    const auto serverData = folders.Path() / "devserver";
    const auto clientData = folders.Path() / "client";
    for (const auto& folder : {serverData, clientData})
    {
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }

    uint16_t port = 0;
    {
        Support::DevServerProcess server({"--data-dir", serverData.string()});
        port = server.Port();
        // No trailing slash: the client joins its REST paths to the address as it stands.
        ASSERT_EQ(RunClient("http://127.0.0.1:" + std::to_string(port), clientData), 0);
    }
    const std::string first = ReadLogs(clientData);
    EXPECT_EQ(LinesWith(first, "Main sequence successfully finished").size(), 2u) << first;
    EXPECT_EQ(LinesWith(first, "Requesting initialization tutorial data from server").size(), 1u);
    EXPECT_EQ(LinesWith(first, "Loading challenges scene").size(), 1u);
    EXPECT_EQ(LinesWith(first, " ERROR ").size(), 0u) << first;
    EXPECT_EQ(LinesWith(first, "session_end").size(), 1u);

    // The tutorial's key steps, saved as its screens would have saved them.
    const auto database = serverData / "devserver.sqlite";
    ASSERT_EQ(RunSql(database, "SELECT COUNT(*) FROM accounts"), "1");
    RunSql(database, "UPDATE accounts SET onboarding = '[9,12]'");
    ASSERT_EQ(RunSql(database, "SELECT onboarding FROM accounts"), "[9,12]");

    {
        // The same address: the client keeps its sign-in per server address.
        Support::DevServerProcess server({"--data-dir", serverData.string(), "--port", std::to_string(port)});
        ASSERT_EQ(server.Port(), port);
        ASSERT_EQ(RunClient("http://127.0.0.1:" + std::to_string(port), clientData), 0);
    }
    const std::string second = ReadLogs(clientData).substr(first.size());
    EXPECT_EQ(LinesWith(second, "Main sequence successfully finished").size(), 2u) << second;
    EXPECT_EQ(LinesWith(second, "Requesting initialization tutorial data from server").size(), 0u);
    EXPECT_EQ(LinesWith(second, "Loading challenges scene").size(), 1u);
    EXPECT_EQ(LinesWith(second, "Background sequence Finished").size(), 1u) << second;
    EXPECT_EQ(LinesWith(second, " ERROR ").size(), 0u) << second;
    // Still the one player.
    EXPECT_EQ(RunSql(database, "SELECT COUNT(*) FROM accounts"), "1");
}

} // namespace
