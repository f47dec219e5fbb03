// drapo-devserver: the local game server. Listens on 127.0.0.1, prints "listening on PORT" once
// it accepts connections, and stops cleanly on SIGINT or SIGTERM.
//
//     drapo-devserver [--port N] [--data-dir DIR] [--fixture-scale N] [--catalogue-clothes N]
//                     [--keep-alive-ms N] [--stall METHOD[:COUNT]]... [--exit-after-handshake]
//                     [--tutorial-done] [--request-log FILE] [--change-set SET]
//                     [--marketplace-settings FILE] [--test-hooks] [--remote-config FILE]
//
// --port defaults to the client's built-in local address (Drapo/Shared/LocalServer.h); 0 takes
// any free port. A port that is taken is an error that names it: the server never moves to
// another, since the client keeps its token per address. --data-dir keeps the players there
// (created readable by its owner only); without it everything lives in memory.
//
// Fault switches, for tests that run the server as a process: --keep-alive-ms sets the interval
// of the hub's pings; --stall leaves the next COUNT (1 unless given) calls of the hub method
// METHOD unanswered while the connection goes on (pings included); --exit-after-handshake ends the
// process, as if it had been killed, right after it answered the first hub handshake and before
// it answers anything else.
//
// --tutorial-done starts every new account with the tutorial's key steps saved, so that a first
// boot goes to the home screen.
//
// For tests that read what a client asked: --request-log appends a line per answered call to FILE
// (RequestLog.h); --change-set edits one dated set of the catalogue at the start, as an edit of the
// real catalogue would (its lowest id removed, the next one renamed, the set dated now): clothes,
// collections, colors, styles, makeups, hair-groups or stickers.
//
// --marketplace-settings reads the web marketplace's credential (the "Marketplace" section's
// "PlacementId" and "Secret") from a build-settings file, the marketplace stand-in's copy; without
// it the stand-in refuses every visit.
//
// --test-hooks serves the routes under "/test/" that a test drives the process with (TestRoutes.h:
// moving the server's clock on); without it they are not found.
//
// --remote-config starts the remote settings from FILE (a JSON object of keys) instead of the
// client's packaged fallback values; the server's own keys are set over it as always.

#include <signal.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CatalogueState.h"
#include "Drapo/Shared/LocalServer.h"
#include "FaultSwitches.h"
#include "MarketplaceStandIn.h"
#include "OperationTable.h"
#include "Platform/Core/Exceptions.h"
#include "Server.h"
#include "TestRoutes.h"

namespace
{

void Usage()
{
    std::fprintf(stderr,
                 "usage: drapo-devserver [--port N] [--data-dir DIR] [--fixture-scale N] [--catalogue-clothes N]\n"
                 "                       [--keep-alive-ms N] [--stall METHOD[:COUNT]]... [--exit-after-handshake]\n"
                 "                       [--tutorial-done] [--request-log FILE] [--change-set SET]\n"
                 "                       [--marketplace-settings FILE] [--test-hooks] [--remote-config FILE]\n");
}

std::optional<DevServer::CatalogueSet> SetNamed(const std::string& name)
{
    using DevServer::CatalogueSet;
    static const std::pair<const char*, CatalogueSet> sets[] = {
        {"clothes", CatalogueSet::Clothes}, {"collections", CatalogueSet::Collections},
        {"colors", CatalogueSet::Colors},   {"styles", CatalogueSet::Styles},
        {"makeups", CatalogueSet::Makeups}, {"hair-groups", CatalogueSet::HairGroups},
        {"stickers", CatalogueSet::Stickers},
    };
    for (const auto& [text, set] : sets)
        if (name == text)
            return set;
    return std::nullopt;
}

bool ReadNumber(const char* text, long min, long max, long& value)
{
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= min && value <= max;
}

// "METHOD" or "METHOD:COUNT", a hub method's name of letters and digits.
bool ReadStall(const std::string& text, std::pair<std::string, int>& stall)
{
    const size_t colon = text.find(':');
    std::string method = text.substr(0, colon);
    long count = 1;
    if (colon != std::string::npos && !ReadNumber(text.c_str() + colon + 1, 1, 1000000, count))
        return false;
    if (method.empty())
        return false;
    for (char c : method)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    stall = {std::move(method), static_cast<int>(count)};
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    DevServer::ServerOptions options;
    options.Port = Drapo::Shared::LocalServerPort;
    std::vector<std::pair<std::string, int>> stalls;
    bool exitAfterHandshake = false;
    std::optional<DevServer::CatalogueSet> changedSet;
    std::string marketplaceSettings;
    bool testHooks = false;
    for (int i = 1; i < argc; ++i)
    {
        std::string arg = argv[i];
        long value = 0;
        std::pair<std::string, int> stall;
        if (arg == "--port" && i + 1 < argc && ReadNumber(argv[i + 1], 0, 65535, value))
            options.Port = static_cast<uint16_t>(value), ++i;
        else if (arg == "--data-dir" && i + 1 < argc && argv[i + 1][0] != '\0')
            options.DataDir = argv[i + 1], ++i;
        else if (arg == "--fixture-scale" && i + 1 < argc && ReadNumber(argv[i + 1], 1, 64, value))
            options.FixtureScale = static_cast<int>(value), ++i;
        else if (arg == "--catalogue-clothes" && i + 1 < argc && ReadNumber(argv[i + 1], 1, 200000, value))
            options.CatalogueClothes = static_cast<int>(value), ++i;
        else if (arg == "--keep-alive-ms" && i + 1 < argc && ReadNumber(argv[i + 1], 1, 3600000, value))
            options.KeepAliveInterval = std::chrono::milliseconds(value), ++i;
        else if (arg == "--stall" && i + 1 < argc && ReadStall(argv[i + 1], stall))
            stalls.push_back(std::move(stall)), ++i;
        else if (arg == "--exit-after-handshake")
            exitAfterHandshake = true;
        else if (arg == "--tutorial-done")
            options.TutorialDone = true;
        else if (arg == "--test-hooks")
            testHooks = true;
        else if (arg == "--request-log" && i + 1 < argc && argv[i + 1][0] != '\0')
            options.RequestLogFile = argv[i + 1], ++i;
        else if (arg == "--change-set" && i + 1 < argc && SetNamed(argv[i + 1]))
            changedSet = SetNamed(argv[i + 1]), ++i;
        else if (arg == "--remote-config" && i + 1 < argc && argv[i + 1][0] != '\0')
            options.RemoteConfigDefaults = argv[i + 1], ++i;
        else if (arg == "--marketplace-settings" && i + 1 < argc && argv[i + 1][0] != '\0')
            marketplaceSettings = argv[i + 1], ++i;
        else
        {
            Usage();
            return 2;
        }
    }

    // The signals are taken by sigwait below; blocked before any thread starts, so that no
    // other thread receives them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    std::unique_ptr<DevServer::Server> server;
    try
    {
        server = std::make_unique<DevServer::Server>(options);
        for (const auto& [method, count] : stalls)
            server->Operations().Switches(method).StallNext(count);
        if (exitAfterHandshake)
        {
            // Killed: no clean shutdown, no close of any socket by the server itself.
            server->Faults().SetKillAction([] { std::_Exit(0); });
            server->Faults().KillAfterNextHandshakes(1);
        }
        if (testHooks)
            DevServer::RegisterTestRoutes(server->Routes(), server->Clock());
        if (changedSet)
            server->ChangeCatalogue(DevServer::CatalogueSetChange{*changedSet, 1, 1});
        if (!marketplaceSettings.empty())
        {
            std::ifstream file(marketplaceSettings, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            auto credential = DevServer::MarketplaceStandIn::ReadCredential(text);
            if (!credential)
                throw Platform::InvalidOperationException("the marketplace settings hold no \"Marketplace\" credential");
            server->Marketplace().SetCredential(std::move(credential));
        }
        server->Start();
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "drapo-devserver: %s\n", Platform::ExceptionMessage(e).c_str());
        return 1;
    }
    std::printf("listening on %u\n", static_cast<unsigned>(server->Port()));
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    server->Stop();
    return 0;
}
