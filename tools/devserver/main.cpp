// drapo-devserver: the local game server. Listens on 127.0.0.1, prints "listening on PORT" once
// it accepts connections, and stops cleanly on SIGINT or SIGTERM.
//
//     drapo-devserver [--port N] [--fixture-scale N] [--catalogue-clothes N]
//
// --port 0 (the default) takes any free port.

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Platform/Core/Exceptions.h"
#include "Server.h"

namespace
{

void Usage()
{
    std::fprintf(stderr, "usage: drapo-devserver [--port N] [--fixture-scale N] [--catalogue-clothes N]\n");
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
    for (int i = 1; i < argc; ++i)
    {
        std::string arg = argv[i];
        long value = 0;
        if (arg == "--port" && i + 1 < argc && ReadNumber(argv[i + 1], 0, 65535, value))
            options.Port = static_cast<uint16_t>(value), ++i;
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

    DevServer::Server server(options);
    try
    {
        server.Start();
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "drapo-devserver: %s\n", Platform::ExceptionMessage(e).c_str());
        return 1;
    }
    std::printf("listening on %u\n", static_cast<unsigned>(server.Port()));
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}
