#pragma once

// The whole game in this process against a local server, headless, for a player whose part the
// test adds: a client data folder of its own (private to its owner), the root scene started with
// "--server" and "--data-dir", then `addPlayer` with the engine and the data folder (it makes the
// test's player object, which quits the game once it is done). At most `frames` frames.
// `RunWholeGameIn` runs on the caller's data folder, with a build settings file.

#include "CompositionRoot/RootScene.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/EngineHost.h"
#include "Support/ChildProgram.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Support
{

struct WholeGameRun
{
    int exitCode = -1;
    // The client's log of the run.
    std::string log;
};

// The run against the server at `address` (a server process's, "http://127.0.0.1:PORT"), on a
// data folder of the caller's, with the build settings file `settings` when one is named.
inline WholeGameRun RunWholeGameAt(const std::string& address, int frames, const std::filesystem::path& data,
                                   const std::filesystem::path& settings,
                                   const std::function<void(Platform::Engine::Engine&,
                                                            const std::filesystem::path& data)>& addPlayer)
{
    std::filesystem::create_directories(data);
    std::filesystem::permissions(data, std::filesystem::perms::owner_all);

    Drapo::CompositionRoot::RootScene root;
    const std::string frameCount = std::to_string(frames);
    const std::string dataText = data.string();
    const std::string settingsText = settings.string();
    std::vector<const char*> argv{"drapo",    "--headless",    "--frames",   frameCount.c_str(),
                                  "--server", address.c_str(), "--data-dir", dataText.c_str()};
    if (!settings.empty())
    {
        argv.push_back("--settings");
        argv.push_back(settingsText.c_str());
    }
    WholeGameRun run;
    run.exitCode = Platform::Engine::EngineHost::Main(
        static_cast<int>(argv.size()), argv.data(),
        [&](Platform::Engine::Engine& engine, const Platform::Engine::EngineHostOptions& hostOptions)
        {
            root.Start(engine, hostOptions);
            addPlayer(engine, data);
        });
    run.log = ClientLog(data);
    return run;
}

// The same run on a data folder of the caller's (which may hold an earlier run's player), with
// the build settings file `settings` when one is named.
inline WholeGameRun RunWholeGameIn(InProcessDevServer& server, int frames, const std::filesystem::path& data,
                                   const std::filesystem::path& settings,
                                   const std::function<void(Platform::Engine::Engine&,
                                                            const std::filesystem::path& data)>& addPlayer)
{
    return RunWholeGameAt("http://127.0.0.1:" + std::to_string(server.Port()), frames, data, settings, addPlayer);
}

inline WholeGameRun RunWholeGame(InProcessDevServer& server, int frames,
                                 const std::function<void(Platform::Engine::Engine&, const std::filesystem::path& data)>&
                                     addPlayer)
{
    TempFolder folder;
    return RunWholeGameIn(server, frames, folder.Path() / "client", {}, addPlayer);
}

} // namespace Support
