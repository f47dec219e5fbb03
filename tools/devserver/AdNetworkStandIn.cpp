#include "AdNetworkStandIn.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace DevServer
{

std::optional<AdNetworkStandIn::View> AdNetworkStandIn::ReadView(const std::string& body)
{
    const nlohmann::json document = nlohmann::json::parse(body, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return std::nullopt;
    const auto user = document.find("userId");
    const auto placement = document.find("placement");
    if (user == document.end() || !user->is_string() || placement == document.end() || !placement->is_string())
        return std::nullopt;
    const std::string id = user->get<std::string>();
    View view;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), view.ProfileId);
    if (error != std::errc() || end != id.data() + id.size() || view.ProfileId <= 0)
        return std::nullopt;
    view.Placement = placement->get<std::string>();
    return view;
}

const std::map<std::string, int>& AdNetworkStandIn::Placements()
{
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
