#include "Services/API/HostNameLookup.h"

#include <netdb.h>
#include <sys/socket.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace Drapo::ApplicationLayer::API
{

namespace
{

struct Lookup
{
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool resolved = false;
};

} // namespace

bool HostNameResolves(const std::string& host, std::chrono::milliseconds bound)
{
    if (host.empty())
        return false;
    try
    {
        auto lookup = std::make_shared<Lookup>();
        // The resolver has no time-out of its own: it runs on a thread of its own, which owns
        // its share of the state, so a lookup that outlives the bound ends without harm.
        std::thread(
            [lookup, host]
            {
                addrinfo hints{};
                hints.ai_family = AF_UNSPEC;
                hints.ai_socktype = SOCK_STREAM;
                addrinfo* results = nullptr;
                bool resolved = getaddrinfo(host.c_str(), nullptr, &hints, &results) == 0 && results != nullptr;
                if (results)
                    freeaddrinfo(results);
                std::lock_guard lock(lookup->mutex);
                lookup->finished = true;
                lookup->resolved = resolved;
                lookup->done.notify_all();
            })
            .detach();
        std::unique_lock lock(lookup->mutex);
        lookup->done.wait_for(lock, bound, [&] { return lookup->finished; });
        return lookup->finished && lookup->resolved;
    }
    catch (...)
    {
        // No thread could be started.
        return false;
    }
}

} // namespace Drapo::ApplicationLayer::API
