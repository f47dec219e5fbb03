#pragma once

#include "Platform/Net/HttpServer.h"

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace DevServer
{

// The ad network's server-to-server callback:
//
//     POST /adnetwork/rewarded   {"userId":"<profile id>","placement":"<name>"}: a completed
//                                rewarded view; the profile's IronSource credit grows by the
//                                placement's amount from the network's own table (never from the
//                                request). 200 {"credited":N}; 400 for a body that does not
//                                read, 404 for an unknown placement or profile.
//
// The credit lands after the delay a test sets (0 at once, a number of milliseconds, or never).
// Thread-safe: tests set the switch and read the counts on their thread.
class AdNetworkStandIn
{
public:
    static constexpr const char* Prefix = "/adnetwork/";
    static constexpr const char* RewardedPath = "/adnetwork/rewarded";

    // A view's profile id and placement; none for a body that does not read as one.
    struct View
    {
        int ProfileId = 0;
        std::string Placement;
    };
    static std::optional<View> ReadView(const std::string& body);

    // The network's placements and the credit each view earns.
    static const std::map<std::string, int>& Placements();

    // None: the credit never lands.
    void SetCreditDelay(std::optional<std::chrono::milliseconds> delay);
    std::optional<std::chrono::milliseconds> CreditDelay() const;

    // The views taken, and the credits that have landed.
    int Views() const;
    int Credited() const;
    void CountView();
    void CountCredit();

private:
    mutable std::mutex _mutex;
    std::optional<std::chrono::milliseconds> _delay{std::chrono::milliseconds(0)};
    int _views = 0;
    int _credited = 0;
};

} // namespace DevServer
