#pragma once

#include "Drapo/Shared/Models/Balance/Currency.h"

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace DevServer
{

// The offer and survey partners' server-to-server crediting:
//
//     POST /partners/<partner>/completed   {"userId":"<profile id>"}: an offer ("tapjoy") or a
//                                          survey ("tapresearch") the player completed; the
//                                          profile's partner balance (`Tapjoy`, `TapResearch`)
//                                          grows by the partner's own amount (never the
//                                          request's). 200 {"credited":N}; 400 for a body that
//                                          does not read, 404 for an unknown partner or profile.
//
// The credit lands after the delay a test sets (0 at once, a number of milliseconds, or never).
// Thread-safe: tests set the switch and read the counts on their thread.
class PartnerStandIn
{
public:
    static constexpr const char* Prefix = "/partners/";
    static constexpr const char* CompletedSuffix = "/completed";

    // What one partner credits for a completed offer or survey.
    struct Credit
    {
        Drapo::Shared::Models::Balance::Currency Currency = Drapo::Shared::Models::Balance::Currency::Tapjoy;
        int Amount = 0;
    };

    // The partner named by a path "/partners/<partner>/completed"; none for any other path.
    static std::optional<std::string> PartnerOf(const std::string& path);
    // The partners and what each credits: "tapjoy" 250 `Tapjoy`, "tapresearch" 40 `TapResearch`.
    static const std::map<std::string, Credit>& Partners();
    // The profile id of a report's body; none for a body that does not read as one.
    static std::optional<int> ReadUser(const std::string& body);

    // None: the credit never lands.
    void SetCreditDelay(std::optional<std::chrono::milliseconds> delay);
    std::optional<std::chrono::milliseconds> CreditDelay() const;

    // The reports taken, and the credits that have landed, per partner.
    int Reports(const std::string& partner) const;
    int Credited(const std::string& partner) const;
    void CountReport(const std::string& partner);
    void CountCredit(const std::string& partner);

private:
    mutable std::mutex _mutex;
    std::optional<std::chrono::milliseconds> _delay{std::chrono::milliseconds(0)};
    std::map<std::string, int> _reports;
    std::map<std::string, int> _credited;
};

} // namespace DevServer
