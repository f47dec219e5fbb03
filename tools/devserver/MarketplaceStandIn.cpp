/*
 * Signs and verifies the marketplace's visit links and holds the state that tests steer. Signing,
 * verifying and reading the settings are static and take the credential as an argument, so a
 * request handler fetches a copy with GetCredential and then calls VerifiedUser. Verifying counts
 * nothing; visits, offers and credits are recorded by separate calls, under the mutex that also
 * guards the credential and the delay.
 */
#include "MarketplaceStandIn.h"

#include "Platform/Crypto/Digests.h"
#include "RestShapes.h"

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>

#include <charconv>

namespace DevServer
{

namespace
{

// Compares without an early exit, so that the time taken tells nothing about the token.
bool SameText(const std::string& a, const std::string& b)
{
    // The sizes must agree first, because CRYPTO_memcmp reads the same number of bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace

std::optional<int> MarketplaceStandIn::VerifiedUser(const Credential& credential, std::string_view query)
{
    const auto id = QueryValue(query, "id");
    const auto uid = QueryValue(query, "uid");
    const auto token = QueryValue(query, "token");
    // An empty secret is refused because the token could then be worked out from the link alone.
    if (!id || !uid || !token || credential.PlacementId.empty() || credential.Secret.empty() ||
        !SameText(*id, credential.PlacementId))
        return std::nullopt;
    int profileId = 0;
    const auto [end, error] = std::from_chars(uid->data(), uid->data() + uid->size(), profileId);
    // The whole text must be a positive number that fits an int: "12x" stops early, "0" and "-3"
    // fail the last test, and too many digits set the error.
    if (error != std::errc() || end != uid->data() + uid->size() || profileId <= 0)
        return std::nullopt;
    const std::string expected = SignedQuery(credential, profileId);
    // Compares the uid as it was sent, so only its canonical form passes: "007" parses to 7, but
    // the signed query says "uid=7". Rebuilding the text from the three values makes their order
    // in the link irrelevant.
    if (!SameText("id=" + *id + "&uid=" + *uid + "&token=" + *token, expected))
        return std::nullopt;
    return profileId;
}

std::string MarketplaceStandIn::SignedQuery(const Credential& credential, int profileId)
{
    const std::string uid = std::to_string(profileId);
    // The digest takes the three texts run together: placement "p1", profile 7 and secret "s" hash
    // "p17s".
    return "id=" + credential.PlacementId + "&uid=" + uid + "&token=" +
           Platform::Crypto::Sha1Hex(credential.PlacementId + uid + credential.Secret, Platform::Crypto::HexCase::Lower);
}

std::optional<MarketplaceStandIn::Credential> MarketplaceStandIn::ReadCredential(const std::string& settingsJson)
{
    // With exceptions turned off, malformed text yields a discarded value instead of a throw.
    const nlohmann::json document = nlohmann::json::parse(settingsJson, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return std::nullopt;
    const auto section = document.find("Marketplace");
    if (section == document.end() || !section->is_object())
        return std::nullopt;
    const auto placement = section->find("PlacementId");
    const auto secret = section->find("Secret");
    // The type tests come before `get`, which throws on a value that is not a string.
    if (placement == section->end() || secret == section->end() || !placement->is_string() || !secret->is_string())
        return std::nullopt;
    Credential credential{placement->get<std::string>(), secret->get<std::string>()};
    if (credential.PlacementId.empty() || credential.Secret.empty())
        return std::nullopt;
    return credential;
}

void MarketplaceStandIn::SetCredential(std::optional<Credential> credential)
{
    std::lock_guard lock(_mutex);
    _credential = std::move(credential);
}

std::optional<MarketplaceStandIn::Credential> MarketplaceStandIn::GetCredential() const
{
    std::lock_guard lock(_mutex);
    // Returns a copy, so the caller can go on using it after the lock is released and the
    // credential is replaced.
    return _credential;
}

void MarketplaceStandIn::SetCreditDelay(std::optional<std::chrono::milliseconds> delay)
{
    std::lock_guard lock(_mutex);
    _delay = delay;
}

std::optional<std::chrono::milliseconds> MarketplaceStandIn::CreditDelay() const
{
    std::lock_guard lock(_mutex);
    return _delay;
}

// Each count is read under its own lock, so reading the three in a row is not one snapshot.
int MarketplaceStandIn::Visits() const
{
    std::lock_guard lock(_mutex);
    return _visits;
}

int MarketplaceStandIn::OffersDone() const
{
    std::lock_guard lock(_mutex);
    return _offersDone;
}

int MarketplaceStandIn::Credited() const
{
    std::lock_guard lock(_mutex);
    return _credited;
}

void MarketplaceStandIn::CountVisit()
{
    std::lock_guard lock(_mutex);
    ++_visits;
}

void MarketplaceStandIn::CountOfferDone()
{
    std::lock_guard lock(_mutex);
    ++_offersDone;
}

void MarketplaceStandIn::CountCredit()
{
    std::lock_guard lock(_mutex);
    ++_credited;
}

} // namespace DevServer
