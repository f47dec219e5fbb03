/*
 * Hands a player pairs of looks to judge, takes back one verdict per pair, and pays coins for the
 * first batches of a period. The state lives in three tables: looks entered per challenge, pairs
 * with a flag marking the current batch, and submission counts per player and period. Batch reads
 * the flagged pairs and replaces them when their challenge is no longer in voting. Vote checks a
 * submission against those same rows, stores the result, then calls Batch for the next pairs. Both
 * work inside the caller's transaction, so a thrown refusal relies on that transaction to undo
 * earlier writes.
 */
#include "VotingStore.h"

#include "HubCall.h"
#include "Platform/Crypto/NewGuid.h"
#include "SqliteDatabase.h"

#include <algorithm>
#include <climits>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace DevServer
{

namespace
{

using namespace Drapo::Shared::Models;
using Platform::DateTimeOffset;
using Platform::TimeSpan;
using Rewards::Responses::ChallengeModel;
using Rewards::Responses::GetVotingResponse;
using Rewards::Responses::VotingPairResponse;

// In voting_pairs, handed_out = 1 marks the player's current batch, and winner stays NULL until a
// verdict is stored. AUTOINCREMENT keeps pair ids from being reused, so an old verdict cannot
// match a newer pair.
constexpr const char* Schema = R"(
CREATE TABLE IF NOT EXISTS voting_looks (
    challenge INTEGER NOT NULL,
    account INTEGER NOT NULL,
    look_uid TEXT NOT NULL,
    PRIMARY KEY (challenge, account)
);
CREATE TABLE IF NOT EXISTS voting_pairs (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL,
    challenge INTEGER NOT NULL,
    first_look TEXT NOT NULL,
    second_look TEXT NOT NULL,
    handed_out INTEGER NOT NULL DEFAULT 1,
    winner INTEGER
);
CREATE TABLE IF NOT EXISTS voting_rounds (
    account INTEGER NOT NULL,
    period_ms INTEGER NOT NULL,
    times INTEGER NOT NULL,
    PRIMARY KEY (account, period_ms)
);
)";

// The seeded looks' generated accounts: ids no account of the server has.
constexpr int64_t FirstSeededAccount = -1;

// The requirement texts of every batch; one carries markup, which the client shows as text.
const std::vector<std::string> RequirementTexts{"A statement piece", "Gloves <b>or</b> a hat"};

struct HandedPair
{
    // Sent to the client with the pair and matched against the id of the verdict that comes back.
    int id;
    int challenge;
    Platform::Guid first;
    Platform::Guid second;
};

// Ordered by id, so repeated reads give the same batch in the same order. Callers take the first
// pair's challenge as that of the whole batch, which holds because HandOut inserts pairs for one
// challenge only and Batch withdraws leftovers first.
std::vector<HandedPair> HandedOut(SqliteDatabase& db, int player)
{
    auto statement = db.Prepare("SELECT id, challenge, first_look, second_look FROM voting_pairs WHERE account = ?1 "
                                "AND handed_out = 1 ORDER BY id");
    statement.Bind(1, int64_t{player});
    std::vector<HandedPair> pairs;
    while (statement.Step())
        pairs.push_back({static_cast<int>(statement.Int(0)), static_cast<int>(statement.Int(1)),
                         Platform::Guid::Parse(statement.Text(2)), Platform::Guid::Parse(statement.Text(3))});
    return pairs;
}

// A missing row means nothing was submitted in that period and counts as 0. The period must come
// from PeriodStart, since the lookup needs the exact millisecond.
int TimesIn(SqliteDatabase& db, int player, DateTimeOffset period)
{
    auto statement = db.Prepare("SELECT times FROM voting_rounds WHERE account = ?1 AND period_ms = ?2");
    statement.Bind(1, int64_t{player}).Bind(2, period.ToUnixTimeMilliseconds());
    return statement.Step() ? static_cast<int>(statement.Int(0)) : 0;
}

// The looks of the challenge other than the player's, seeded first when there are too few.
std::vector<Platform::Guid> LooksOf(SqliteDatabase& db, int challenge, int player)
{
    // Only negative accounts are counted, so players' own entries never reduce the seeding. The
    // count also picks the next free account: with 4 seeded looks the loop adds accounts -5 to
    // -10.
    auto count = db.Prepare("SELECT COUNT(*) FROM voting_looks WHERE challenge = ?1 AND account < 0");
    count.Bind(1, int64_t{challenge});
    count.Step();
    for (int64_t seeded = count.Int(0); seeded < VotingStore::SeededLooks; ++seeded)
        db.Prepare("INSERT INTO voting_looks (challenge, account, look_uid) VALUES (?1, ?2, ?3)")
            .Bind(1, int64_t{challenge})
            .Bind(2, FirstSeededAccount - seeded)
            .Bind(3, Platform::Crypto::NewGuid().ToString())
            .Run();
    auto statement = db.Prepare("SELECT look_uid FROM voting_looks WHERE challenge = ?1 AND account <> ?2");
    statement.Bind(1, int64_t{challenge}).Bind(2, int64_t{player});
    std::vector<Platform::Guid> looks;
    while (statement.Step())
        looks.push_back(Platform::Guid::Parse(statement.Text(0)));
    return looks;
}

// Shuffles the looks and pairs neighbours, so a look is in at most one pair of the batch. Ten
// looks give i = 0, 2, 4, 6, 8 and so five pairs. An odd look at the end is left out, and writing
// the test as i + 1 < size keeps an empty list from wrapping around.
std::vector<HandedPair> HandOut(SqliteDatabase& db, int player, int challenge)
{
    auto looks = LooksOf(db, challenge, player);
    std::shuffle(looks.begin(), looks.end(), std::mt19937(std::random_device()()));
    for (size_t i = 0; i + 1 < looks.size() && i / 2 < VotingStore::PairsPerBatch; i += 2)
        db.Prepare("INSERT INTO voting_pairs (account, challenge, first_look, second_look) VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, int64_t{player})
            .Bind(2, int64_t{challenge})
            .Bind(3, looks[i].ToString())
            .Bind(4, looks[i + 1].ToString())
            .Run();
    return HandedOut(db, player);
}

// Clears the flag but keeps the rows, whose winner stays NULL. Does nothing when no pair is handed
// out.
void Withdraw(SqliteDatabase& db, int player)
{
    db.Prepare("UPDATE voting_pairs SET handed_out = 0 WHERE account = ?1 AND handed_out = 1")
        .Bind(1, int64_t{player})
        .Run();
}

std::string Refused(const std::string& why)
{
    return "The vote is refused: " + why + ".";
}

} // namespace

// Keeps a reference to the challenge store, which must therefore outlive this object.
VotingStore::VotingStore(AccountStore& accounts, ChallengeStore& challenges) : _challenges(challenges)
{
    accounts.Run([](AccountStore::Transaction& t) { t.Database().Execute(Schema); });
}

DateTimeOffset VotingStore::PeriodStart(DateTimeOffset now)
{
    constexpr int64_t periodMs = int64_t{PeriodHours} * 3600 * 1000;
    const int64_t ms = now.ToUnixTimeMilliseconds();
    // The double remainder keeps the offset non-negative for times before 1970 too. A period is
    // 43200000 ms: ms = 100000000 has offset 13600000 and starts at 86400000, while ms = -1 has
    // offset 43199999 and starts at -43200000.
    const int64_t start = ms - (((ms % periodMs) + periodMs) % periodMs);
    return DateTimeOffset::FromUnixTimeMilliseconds(start);
}

GetVotingResponse VotingStore::Batch(AccountStore::Transaction& transaction, int player, DateTimeOffset now)
{
    SqliteDatabase& db = transaction.Database();
    _challenges.EnsureTable(transaction, now);
    auto pairs = HandedOut(db, player);
    std::optional<ChallengeModel> challenge;
    if (!pairs.empty())
        challenge = _challenges.InVoting(transaction, pairs.front().challenge, now);
    if (!challenge)
    {
        // Must come before HandOut, which returns every flagged pair of the player: leftovers of
        // the old challenge would otherwise be mixed into the new batch.
        Withdraw(db, player);
        pairs.clear();
        const auto inVoting = _challenges.InVoting(transaction, now);
        if (!inVoting.empty())
        {
            challenge = inVoting.front();
            pairs = HandOut(db, player, challenge->Id);
        }
    }

    GetVotingResponse batch;
    const DateTimeOffset period = PeriodStart(now);
    batch.VotingPeriodStartDate = period;
    batch.VotingTimes = TimesIn(db, player, period);
    batch.MaxVotingTimes = MaxVotingTimes;
    // With no challenge in voting the answer still carries the period, the count and the limit.
    if (!challenge)
        return batch;
    batch.ChallengeId = challenge->Id;
    batch.ChallengeName = challenge->Name;
    batch.Description = challenge->FullDescription;
    batch.CompletionDate = challenge->CompletionDate;
    batch.Requirements = RequirementTexts;
    for (const auto& pair : pairs)
        batch.VotingPairs.Edit().emplace_back(pair.id, pair.first, pair.second);
    // The reward is left unset once the count reaches the limit, matching the condition under
    // which Vote pays.
    if (batch.VotingTimes < MaxVotingTimes)
    {
        Rewards::Responses::RewardModel reward;
        reward.Currency = Balance::Currency::Coin;
        reward.CurrencyAmount = RewardCoins;
        batch.Reward = reward;
    }
    return batch;
}

Events::PostVotingEvents VotingStore::Vote(AccountStore::Transaction& transaction, PlayerLedger::Book& book,
                                           const Rewards::Requests::VotingRequest& request, DateTimeOffset now)
{
    SqliteDatabase& db = transaction.Database();
    const int player = book.Player();
    const auto pairs = HandedOut(db, player);
    if (pairs.empty())
        throw HubError(Refused("no voting pairs are handed out to the player"));
    if (request.ChallengeId != pairs.front().challenge)
        throw HubError(Refused("the pairs handed out are of challenge " + std::to_string(pairs.front().challenge)));
    if (!_challenges.InVoting(transaction, request.ChallengeId, now))
        throw HubError(Refused("challenge " + std::to_string(request.ChallengeId) + " is not in voting"));
    const auto& verdicts = request.VotingPairs.Get();
    if (verdicts.size() != pairs.size())
        throw HubError(Refused(std::to_string(pairs.size()) + " verdicts are needed, " +
                               std::to_string(verdicts.size()) + " were sent"));
    // Equal sizes, known ids and no repeats together prove that each pair has exactly one verdict,
    // so missing pairs need no check of their own.
    std::set<int> judged;
    for (const auto& verdict : verdicts)
    {
        const bool handed = std::any_of(pairs.begin(), pairs.end(), [&](const HandedPair& p) { return p.id == verdict.Id; });
        if (!handed)
            throw HubError(Refused("pair " + std::to_string(verdict.Id) + " was not handed out"));
        if (!judged.insert(verdict.Id).second)
            throw HubError(Refused("pair " + std::to_string(verdict.Id) + " has two verdicts"));
        const int winner = static_cast<int>(verdict.VotingWinner);
        if (winner < 0 || winner > 2)
            throw HubError(Refused("the verdict on pair " + std::to_string(verdict.Id) + " is not known"));
    }
    const DateTimeOffset period = PeriodStart(now);
    const int times = TimesIn(db, player, period);
    // Refuses a count that is out of date. A batch fetched with count 2 and sent after a new
    // period began meets count 0 and is refused.
    if (request.VotingTimes != times)
        throw HubError(Refused("the period's count is " + std::to_string(times) + ", not " +
                               std::to_string(request.VotingTimes)));

    // The id alone is enough here, as the loop above matched each one to this player's handed-out
    // pairs. Clearing the flag stops the same batch from being submitted twice.
    for (const auto& verdict : verdicts)
        db.Prepare("UPDATE voting_pairs SET winner = ?1, handed_out = 0 WHERE id = ?2")
            .Bind(1, int64_t{static_cast<int>(verdict.VotingWinner)})
            .Bind(2, int64_t{verdict.Id})
            .Run();
    Events::DrapoEvents events;
    std::vector<Events::BalanceUpdateEvent> updates;
    // Uses the count from before this submission, so counts 0, 1 and 2 are paid and 3 is not.
    if (times < MaxVotingTimes)
    {
        const int from = book.Balance(Balance::Currency::Coin);
        // Compares by subtraction because the addition itself could overflow an int. The highest
        // balance that still takes 30 coins is 2147483617.
        if (from > INT_MAX - RewardCoins)
            throw HubError(Refused("the coin balance cannot take the reward"));
        book.SetBalance(Balance::Currency::Coin, from + RewardCoins);
        updates.push_back({from, from + RewardCoins, Balance::Currency::Coin});
    }
    events.BalanceUpdates = updates;
    // The first submission of a period inserts a row with 1, and later ones add 1 to it.
    db.Prepare("INSERT INTO voting_rounds (account, period_ms, times) VALUES (?1, ?2, 1) "
               "ON CONFLICT (account, period_ms) DO UPDATE SET times = times + 1")
        .Bind(1, int64_t{player})
        .Bind(2, period.ToUnixTimeMilliseconds())
        .Run();
    // Must run last: the old pairs are no longer flagged, so Batch hands out new ones, and it
    // reports the raised count that the next submission has to send.
    return Events::PostVotingEvents(Batch(transaction, player, now), std::move(events));
}

} // namespace DevServer
