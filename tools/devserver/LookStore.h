#pragma once

// The looks submitted to challenges on the local server, in the accounts' database
// (AccountStore.h) beside the challenge entries, so that a submission is one transaction of the
// ledger: one look per player and challenge, kept with the request it came in and, once it has
// one, its picture (a PNG of at most `MaxPictureBytes` and `MaxPictureSide` pixels a side, either
// inside the submission or uploaded after it under the look's id).

#include "AccountStore.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Guid.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace DevServer
{

class LookStore
{
public:
    static constexpr size_t MaxPictureBytes = 5 * 1024 * 1024;
    static constexpr uint32_t MaxPictureSide = 2048;

    // Makes the table in the accounts' database when it is missing.
    explicit LookStore(AccountStore& accounts);

    // Whether the player has a look in that challenge.
    bool Has(AccountStore::Transaction& transaction, int player, int challengeId);
    void Add(AccountStore::Transaction& transaction, const Platform::Guid& lookId, int player, int challengeId,
             Platform::DateTimeOffset submitted, const std::string& lookJson,
             const std::optional<std::string>& png);
    // Whether the look is the player's and has no picture yet.
    bool AwaitsPicture(AccountStore::Transaction& transaction, const Platform::Guid& lookId, int player);
    void SetPicture(AccountStore::Transaction& transaction, const Platform::Guid& lookId, const std::string& png);
    // The player's look in that challenge, when there is one (a transaction of its own).
    std::optional<Platform::Guid> Find(int player, int challengeId);
    // The look's picture, when it has one (a transaction of its own).
    std::optional<std::string> Picture(const Platform::Guid& lookId);

    // Test switch (never reachable over the wire): a look of the token's player, in no challenge,
    // that awaits its picture; nothing when the look exists already.
    void AddAwaitingPicture(const std::string& accessToken, const Platform::Guid& lookId);

    // Why the bytes are not a picture the server keeps (not a PNG, damaged, too large), or none.
    static std::optional<std::string> CheckPicture(std::span<const uint8_t> png);

private:
    AccountStore& _accounts;
};

} // namespace DevServer
