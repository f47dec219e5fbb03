/*
 * Turns a reward callback's body into a profile id and placement, and keeps the credit delay and
 * the two running counts. One mutex guards the delay and the counts, while the body reader and the
 * placement table touch no shared state.
 */
#include "AdNetworkStandIn.h"

#include "PartnerStandIn.h"

#include <nlohmann/json.hpp>


namespace DevServer
{

std::optional<AdNetworkStandIn::View> AdNetworkStandIn::ReadView(const std::string& body)
{
    const auto profileId = PartnerStandIn::ReadUser(body);
    if (!profileId)
        return std::nullopt;
    // With exceptions off, malformed text gives a discarded value instead of a throw; looking up a
    // key in that, or in an array, finds nothing, so the body is refused.
    const nlohmann::json document = nlohmann::json::parse(body, nullptr, false);
    const auto placement = document.find("placement");
    if (placement == document.end() || !placement->is_string())
        return std::nullopt;
    return View{*profileId, placement->get<std::string>()};
}

const std::map<std::string, int>& AdNetworkStandIn::Placements()
{
    // Built once on first use and never changed, so the returned reference stays valid and needs
    // no lock.
    static const std::map<std::string, int> placements{
        {"DefaultRewardedVideo", 5},
        {"BankFreeDiamonds", 5},
        {"ExtraReward", 5},
    };
    return placements;
}

void AdNetworkStandIn::SetCreditDelay(std::optional<std::chrono::milliseconds> delay)
{
    std::lock_guard lock(_mutex);
    _delay = delay;
}

std::optional<std::chrono::milliseconds> AdNetworkStandIn::CreditDelay() const
{
    std::lock_guard lock(_mutex);
    return _delay;
}

int AdNetworkStandIn::Views() const
{
    std::lock_guard lock(_mutex);
    return _views;
}

int AdNetworkStandIn::Credited() const
{
    std::lock_guard lock(_mutex);
    return _credited;
}

void AdNetworkStandIn::CountView()
{
    std::lock_guard lock(_mutex);
    ++_views;
}

void AdNetworkStandIn::CountCredit()
{
    std::lock_guard lock(_mutex);
    ++_credited;
}

} // namespace DevServer
