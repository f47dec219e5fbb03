#pragma once

// The players' game state on the local server: the seven balances, the owned clothes with their
// worn mark and acquisition time, the owned hair colours, make-ups and tattoos, the stickers with
// their copies, the closet value and level, and the level rewards granted and not yet claimed.
// The tables live in the accounts' database (AccountStore.h), so each operation is one of its
// transactions: an operation that throws (a refused request) rolls back and changes nothing.
//
// A player's state starts from a fixture the first time it is read: a few owned items (one of
// them worn), level 1, starting balances. The rewarded-video credit is the player's balance of
// the video partner's currency (IronSource). The level follows the closet value through the
// catalogue's level table; a level reached grants that level's rewards, kept as pending until
// claimed, each grant with an id of its own.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "AccountStore.h"
#include "CatalogueFixtures.h"
#include "Drapo/Shared/Models/Balance/BalanceModel.h"
#include "Drapo/Shared/Models/Balance/Currency.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/OwnedStickerIdModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortOwnedClothesModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserRewardModel.h"
#include "Platform/Core/DateTimeOffset.h"

namespace DevServer
{

// Everything the ledger keeps of one player.
struct LedgerState
{
    // By the currency's number (Diamond 0 .. TapResearch 6).
    std::array<int, 7> Balances{};
    int ClosetValue = 0;
    int Level = 1;
    std::vector<Drapo::Shared::Models::Dressup::Bidirectional::ShortOwnedClothesModel> Clothes;
    std::vector<int> Hair;
    std::vector<int> Makeups;
    std::vector<int> Tattoos;
    std::vector<Drapo::Shared::Models::Dressup::Bidirectional::OwnedStickerIdModel> Stickers;
    // Granted and not claimed, in the order granted.
    std::vector<Drapo::Shared::Models::Rewards::Responses::UserRewardModel> PendingRewards;

    int Balance(Drapo::Shared::Models::Balance::Currency currency) const
    {
        return Balances[static_cast<size_t>(currency)];
    }
    Drapo::Shared::Models::Balance::BalanceModel ToBalanceModel(int profileId) const;
};

// The kinds of items owned without a worn mark.
enum class LedgerItemKind
{
    Hair = 1,
    Makeup = 2,
    Tattoo = 3,
    Sticker = 4,
};

class PlayerLedger
{
public:
    static constexpr int CurrencyCount = 7;

    // What one operation reads and writes of one player; valid only inside its transaction.
    class Book
    {
    public:
        int Balance(Drapo::Shared::Models::Balance::Currency currency);
        void SetBalance(Drapo::Shared::Models::Balance::Currency currency, int amount);
        int ClosetValue();
        int Level();
        void SetClosetValueAndLevel(int closetValue, int level);

        // None when the player does not own the clothes; else its worn mark.
        std::optional<bool> ClothesWorn(int clothesId);
        void AddClothes(int clothesId, Platform::DateTimeOffset acquired);
        void SetWorn(int clothesId, bool worn, Platform::DateTimeOffset acquired);
        // Marks owned clothes worn, their acquisition time kept.
        void MarkWorn(int clothesId);
        // The copies owned (0 for none); a hair colour, make-up or tattoo has at most one.
        int ItemCount(LedgerItemKind kind, int itemId);
        void AddItem(LedgerItemKind kind, int itemId, int count);

        // A new pending grant; its id.
        int GrantReward(int level, const Drapo::Shared::Models::Rewards::Responses::RewardModel& reward);
        // The pending grant of that id, or none (unknown, another player's, or claimed).
        std::optional<Drapo::Shared::Models::Rewards::Responses::RewardModel> PendingReward(int rewardId);
        void MarkClaimed(int rewardId);

        LedgerState State();
        int Player() const { return _player; }

    private:
        friend class PlayerLedger;
        Book(AccountStore::Transaction& transaction, int player) : _transaction(transaction), _player(player) {}
        AccountStore::Transaction& _transaction;
        int _player;
    };

    // Makes the tables in the accounts' database when they are missing.
    explicit PlayerLedger(AccountStore& accounts);

    // The player's book inside a transaction of the accounts; the fixture state is written first
    // when the player has none yet (from the catalogue as it is then).
    Book Open(AccountStore::Transaction& transaction, int player, const CatalogueFixtures& catalogue,
              Platform::DateTimeOffset now);

    // Test switches (never reachable over the wire): a balance set by hand, and the state read.
    void SetBalance(int player, Drapo::Shared::Models::Balance::Currency currency, int amount,
                    const CatalogueFixtures& catalogue, Platform::DateTimeOffset now);
    LedgerState Read(int player, const CatalogueFixtures& catalogue, Platform::DateTimeOffset now);
    // A closet value set by hand, with the level it gives through the level table; the levels it
    // passes grant nothing (the next purchase grants the ones it reaches beyond).
    void SetClosetValue(int player, int closetValue, const CatalogueFixtures& catalogue, Platform::DateTimeOffset now);
    // Marks an owned clothes item worn (dirty: it needs renewing before it is worn again), its
    // acquisition time kept; false when the player does not own it.
    bool MarkWorn(int player, int clothesId, const CatalogueFixtures& catalogue, Platform::DateTimeOffset now);

    // The level a closet value gives with the catalogue's level table (1 with no table).
    static int LevelOf(const CatalogueFixtures& catalogue, int closetValue);

private:
    AccountStore& _accounts;
};

} // namespace DevServer
