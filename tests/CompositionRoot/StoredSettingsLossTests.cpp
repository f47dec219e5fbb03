// A returning player whose stored settings are damaged or gone is the same player on the next
// start, against the local server as a process of its own: a truncated store comes back from its
// last good copy, and without any store the device id (the engine's stable one) finds the token
// the server keeps for a reinstall.

#include "Platform/Engine/PlayerPrefsStore.h"
#include "Support/ChildProgram.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace
{

namespace fs = std::filesystem;

// Runs the client headless until a moment after its boot; its exit status.
int RunClient(const std::string& server, const fs::path& data)
{
    return Support::RunProgram({DRAPO_EXECUTABLE, "--server", server, "--data-dir", data.string(), "--headless",
                                "--frames", "1200", "--frames-after-boot", "30"});
}

// The number of players the server keeps (its database read while it runs: WAL readers see the
// last commit).
std::string Players(const fs::path& database)
{
    sqlite3* db = nullptr;
    std::string answer;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM accounts", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return answer;
}

TEST(StoredSettingsLossTest, TheSamePlayerComesBackAfterTheStoreIsTruncatedAndAfterItIsDeleted)
{
    Support::TempFolder folders;
    const auto serverData = folders.Path() / "devserver";
    const auto clientData = folders.Path() / "client";
    for (const auto& folder : {serverData, clientData})
    {
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::owner_all);
    }
    Support::DevServerProcess server({"--data-dir", serverData.string()});
    const std::string address = "http://127.0.0.1:" + std::to_string(server.Port());
    const auto store = clientData / Platform::Engine::PlayerPrefsStore::FileName;
    // The profile id each run's session start reports.
    auto profileOfRun = [&](size_t logBefore)
    {
        const auto lines = Support::LinesWith(Support::ClientLog(clientData).substr(logBefore), "sendEvent launch_start");
        if (lines.empty())
            return std::string("none");
        const auto at = lines.back().find("\"profile_id\":");
        return lines.back().substr(at, lines.back().find(',', at) - at);
    };

    ASSERT_EQ(RunClient(address, clientData), 0);
    EXPECT_EQ(profileOfRun(0), "\"profile_id\":1");
    ASSERT_EQ(Players(serverData / "devserver.sqlite"), "1");

    struct Loss
    {
        const char* what;
        void (*lose)(const fs::path& store);
        const char* line; // what the run's error line says came back
    };
    const Loss losses[] = {
        {"truncated", [](const fs::path& store) { fs::resize_file(store, 500); }, "keys came back from its last good copy"},
        {"deleted, copy and all",
         [](const fs::path& store)
         {
             for (const auto& entry : fs::directory_iterator(store.parent_path()))
                 if (entry.path().filename().string().starts_with(store.filename().string()))
                     fs::remove(entry.path());
         },
         nullptr},
    };
    for (const Loss& loss : losses)
    {
        SCOPED_TRACE(loss.what);
        const size_t logBefore = Support::ClientLog(clientData).size();
        const fs::path output = folders.Path() / (std::string(loss.what) + ".out");
        loss.lose(store);
        ASSERT_EQ(Support::RunProgram({DRAPO_EXECUTABLE, "--server", address, "--data-dir", clientData.string(),
                                       "--headless", "--frames", "1200", "--frames-after-boot", "30"},
                                      output),
                  0);
        EXPECT_EQ(profileOfRun(logBefore), "\"profile_id\":1") << Support::ClientLog(clientData).substr(logBefore);
        EXPECT_EQ(Players(serverData / "devserver.sqlite"), "1");
        if (loss.line)
        {
            EXPECT_NE(Support::ReadText(output).find(loss.line), std::string::npos) << Support::ReadText(output);
        }
    }
}

} // namespace
