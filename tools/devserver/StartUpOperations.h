#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <memory>

namespace DevServer
{

class OperationTable;
class AccountStore;
class CatalogueState;
class ChallengeStore;
class PlayerLedger;
class ServerClock;
class StreakStore;
class DailyGiftStore;

// Test switch of the start-up replies: the next replies of either start-up operation carry bytes
// that are not gzip where the compressed value belongs (over REST, where the server sends the
// reply plain, the call fails with a server error). Counts down. Thread-safe.
class StartUpSwitches
{
public:
    void CorruptNextReplies(int count) { _corrupt = count; }
    bool TakeCorrupt()
    {
        int value = _corrupt.load();
        while (value > 0)
            if (_corrupt.compare_exchange_weak(value, value - 1))
                return true;
        return false;
    }
    // The numbers every player's record of the running season carries (stars claimed, looks
    // submitted, average score), until results and submissions count them.
    struct SeasonNumbers
    {
        double ClaimedUserStars = 0;
        std::optional<int> SubmittedLooks;
        std::optional<double> AverageStars;
    };
    void SetSeasonNumbers(SeasonNumbers numbers)
    {
        std::lock_guard lock(_mutex);
        _season = numbers;
    }
    SeasonNumbers Season() const
    {
        std::lock_guard lock(_mutex);
        return _season;
    }
    void Reset()
    {
        _corrupt = 0;
        SetSeasonNumbers({});
    }

private:
    std::atomic<int> _corrupt{0};
    mutable std::mutex _mutex;
    SeasonNumbers _season;
};

// The start-up replies, made from the catalogue as it is at the call and the calling player: the full
// start-up reply (`InitializeClient`), the tutorial's (`InitializeTutorial`) and the catalogue
// texts of a language change (`UpdateLanguage`, which also stores the player's language).
//
// The start-up reply carries each set the client keeps with a save date (clothes, collections,
// colours, styles, make-ups, hair, stickers) only when the set changed after the client's copy
// was saved (no copy: always), and the server's checksum of every one of them. Balance, owned
// items, closet value, level and the level rewards not yet claimed are the player's own
// (PlayerLedger.h), with the server's exchange rates, and so are the challenge lists
// (ChallengeStore.h; the tutorial's challenge until the player's tutorial is complete), read in
// the same transaction, as are the player's streaks with the streak reward table
// (StreakStore.h), and the player's daily gifts (DailyGiftStore.h); other gifts keep their
// record's defaults until their issues. The
// season pass's data holds the season running on the server clock (a calendar month, from its
// first day at 00:00 UTC to the next month's; id year × 100 + month) with the player's record of
// it; `GetStarPassSeasonsData` answers the same. Both replies carry the picture formats of the server's generated pictures ("/content/").
//
// The tutorial reply carries the tutorial challenge: requirements of one item of category 1 and
// one of category 2, in its environment (which offers every clothes item of those categories),
// the tutorial's content (make-ups, hair, stickers, skin tones, clothes, tattoo collections), the
// tutorial look's picture (a generated one, under the looks' base address) and, once the player's
// look in the tutorial is in, its result.
void ServeStartUpOperations(OperationTable& operations, AccountStore& accounts, PlayerLedger& ledger,
                            ChallengeStore& challenges, StreakStore& streaks, DailyGiftStore& dailyGifts,
                            std::shared_ptr<const CatalogueState> catalogue,
                            const ServerClock& clock, StartUpSwitches& switches);

} // namespace DevServer
