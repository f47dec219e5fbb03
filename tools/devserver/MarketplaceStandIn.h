#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace DevServer
{

// The web offer marketplace's site and its server-to-server crediting, under "/marketplace/":
//
//     GET  /marketplace/?id=<placement>&uid=<profile id>&token=<token>
//                                          the player's visit through the game's signed link:
//                                          200 with the offer page (its one button completes an
//                                          offer); 403 when the placement or the token does not
//                                          match.
//     POST /marketplace/offer-done?id=<placement>&uid=<profile id>&token=<token>
//                                          the player completed an offer during a valid visit:
//                                          the profile's `ZUDA` balance grows by the
//                                          marketplace's own amount (`OfferCredit`) after the
//                                          delay a test sets (0 at once, a number of
//                                          milliseconds, or never). 200 {"credited":N}; 403 as
//                                          above; 404 for an unknown profile.
//
// The token is the lower-case hex SHA-1 of placement + uid + secret, the stand-in checking it
// against its own copy of the credential; without one every visit is refused. Neither the
// secret nor a token is ever logged. Thread-safe: tests set the credential and the switch and
// read the counts on their thread.
class MarketplaceStandIn
{
public:
    static constexpr const char* Prefix = "/marketplace/";
    static constexpr const char* OfferDonePath = "/marketplace/offer-done";
    static constexpr int OfferCredit = 40;

    struct Credential
    {
        std::string PlacementId;
        std::string Secret;
    };

    // The profile id of a visit whose placement and token match the credential; none otherwise.
    static std::optional<int> VerifiedUser(const Credential& credential, std::string_view query);
    // "id=<placement>&uid=<profile id>&token=<token>" signed with the credential.
    static std::string SignedQuery(const Credential& credential, int profileId);
    // The credential read from a build-settings file's "Marketplace" section ("PlacementId",
    // "Secret"); none when the file or either value is missing.
    static std::optional<Credential> ReadCredential(const std::string& settingsJson);

    void SetCredential(std::optional<Credential> credential);
    std::optional<Credential> GetCredential() const;

    // None: the credit never lands.
    void SetCreditDelay(std::optional<std::chrono::milliseconds> delay);
    std::optional<std::chrono::milliseconds> CreditDelay() const;

    // Valid visits, completed offers and the credits that have landed.
    int Visits() const;
    int OffersDone() const;
    int Credited() const;
    void CountVisit();
    void CountOfferDone();
    void CountCredit();

private:
    mutable std::mutex _mutex;
    std::optional<Credential> _credential;
    std::optional<std::chrono::milliseconds> _delay{std::chrono::milliseconds(0)};
    int _visits = 0;
    int _offersDone = 0;
    int _credited = 0;
};

} // namespace DevServer
