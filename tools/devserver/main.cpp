// drapo-devserver: the local game server. Listens on 127.0.0.1, prints "listening on PORT" once
// it accepts connections, and stops cleanly on SIGINT or SIGTERM.
//
//     drapo-devserver [--port N] [--data-dir DIR] [--fixture-scale N] [--catalogue-clothes N]
//
// --port defaults to the client's built-in local address (Drapo/Shared/LocalServer.h); 0 takes
// any free port. A port that is taken is an error that names it: the server never moves to
// another, since the client keeps its token per address. --data-dir keeps the players there
// (created readable by its owner only); without it everything lives in memory.

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "Drapo/Shared/LocalServer.h"
#include "Platform/Core/Exceptions.h"
#include "Server.h"

namespace
{

void Usage()
{
    std::fprintf(stderr,
                 "usage: drapo-devserver [--port N] [--data-dir DIR] [--fixture-scale N] [--catalogue-clothes N]\n");
}

bool ReadNumber(const char* text, long min, long max, long& value)
{
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= min && value <= max;
}

} // namespace

int main(int argc, char** argv)
{
    DevServer::ServerOptions options;
    options.Port = Drapo::Shared::LocalServerPort;
    for (int i = 1; i < argc; ++i)
    {
        std::string arg = argv[i];
        long value = 0;
        if (arg == "--port" && i + 1 < argc && ReadNumber(argv[i + 1], 0, 65535, value))
            options.Port = static_cast<uint16_t>(value), ++i;
        else if (arg == "--data-dir" && i + 1 < argc && argv[i + 1][0] != '\0')
            options.DataDir = argv[i + 1], ++i;
        else if (arg == "--fixture-scale" && i + 1 < argc && ReadNumber(argv[i + 1], 1, 64, value))
            options.FixtureScale = static_cast<int>(value), ++i;
        else if (arg == "--catalogue-clothes" && i + 1 < argc && ReadNumber(argv[i + 1], 1, 200000, value))
            options.CatalogueClothes = static_cast<int>(value), ++i;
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
