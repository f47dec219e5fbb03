/*
 * Three static helpers turn a report into a partner name, the credit it earns and a profile id,
 * without touching instance state. The rest is a delay setting and two tallies behind one mutex.
 * Each tally grows only through its own count method, so reports and credits can differ.
 */
#include "PartnerStandIn.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <string_view>

namespace DevServer
{

std::optional<std::string> PartnerStandIn::PartnerOf(const std::string& path)
{
    const std::string_view prefix(Prefix);
    const std::string_view suffix(CompletedSuffix);
    // The size test also covers overlap: "/partners/completed" (19 characters) passes both affix
    // tests by sharing a slash, and 19 - 10 - 10 would wrap around below. Equality means an empty
    // name.
    if (!path.starts_with(prefix) || !path.ends_with(suffix) || path.size() <= prefix.size() + suffix.size())
        return std::nullopt;
    std::string partner = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
    // The name must be a single segment, so "/partners/a/b/completed" is refused.
    if (partner.find('/') != std::string::npos)
        return std::nullopt;
    return partner;
}

const std::map<std::string, PartnerStandIn::Credit>& PartnerStandIn::Partners()
{
    using Drapo::Shared::Models::Balance::Currency;
    static const std::map<std::string, Credit> partners{
        {"tapjoy", {Currency::Tapjoy, 250}},
        {"tapresearch", {Currency::TapResearch, 40}},
    };
    return partners;
}

std::optional<int> PartnerStandIn::ReadUser(const std::string& body)
{
    // With exceptions off, malformed JSON comes back as a discarded value.
    const nlohmann::json document = nlohmann::json::parse(body, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return std::nullopt;
    const auto user = document.find("userId");
    if (user == document.end() || !user->is_string())
        return std::nullopt;
    const std::string id = user->get<std::string>();
    int profileId = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), profileId);
    // Parsing stops at the first non-digit, so the end check refuses "12x"; overflow and empty
    // text set the error.
    if (error != std::errc() || end != id.data() + id.size() || profileId <= 0)
        return std::nullopt;
    return profileId;
}

void PartnerStandIn::SetCreditDelay(std::optional<std::chrono::milliseconds> delay)
{
    std::lock_guard lock(_mutex);
    _delay = delay;
}

std::optional<std::chrono::milliseconds> PartnerStandIn::CreditDelay() const
{
    std::lock_guard lock(_mutex);
    return _delay;
}

int PartnerStandIn::Reports(const std::string& partner) const
{
    std::lock_guard lock(_mutex);
    const auto found = _reports.find(partner);
    // Looking up with find leaves the map unchanged for a partner not yet counted.
    return found == _reports.end() ? 0 : found->second;
}

int PartnerStandIn::Credited(const std::string& partner) const
{
    std::lock_guard lock(_mutex);
    const auto found = _credited.find(partner);
    return found == _credited.end() ? 0 : found->second;
}

void PartnerStandIn::CountReport(const std::string& partner)
{
    std::lock_guard lock(_mutex);
    ++_reports[partner];
}

void PartnerStandIn::CountCredit(const std::string& partner)
{
    std::lock_guard lock(_mutex);
    ++_credited[partner];
}

} // namespace DevServer
