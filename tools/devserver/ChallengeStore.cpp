/*
 * Keeps the challenges, each player's entries and the earned rewards in SQLite, the models as JSON
 * beside the columns that queries filter on. An entry starts without a result; FinishDue makes one
 * up once the completion time has passed, and viewing and claiming then move the entry between the
 * reply's lists by its flags. Nothing runs on a timer: All refills the table and finishes what is
 * due before it reads. Star overrides live in memory under a mutex, apart from the database
 * transactions.
 */
#include "ChallengeStore.h"

#include "HubCall.h"
#include "Platform/Crypto/NewGuid.h"
#include "Platform/Text/Json.h"
#include "SqliteDatabase.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace DevServer
{

namespace
{

using namespace Drapo::Shared::Models;
using Balance::Currency;
using Platform::DateTimeOffset;
using Platform::TimeSpan;
using Rewards::Responses::ChallengeModel;
using Rewards::Responses::UserChallengeResponse;
using Rewards::Responses::UserChallengeResultModel;

// The `_ms` columns repeat the model's dates so that SQL can compare them. In an entry, a NULL
// result means it still waits for one, and the primary key allows a player one entry per
// challenge. Reward ids are given by SQLite, as an INTEGER PRIMARY KEY left out of an insert is
// filled in.
constexpr const char* Schema = R"(
CREATE TABLE IF NOT EXISTS challenge_records (
    id INTEGER PRIMARY KEY NOT NULL,
    start_ms INTEGER NOT NULL,
    voting_ms INTEGER NOT NULL,
    completion_ms INTEGER NOT NULL,
    model TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS challenge_entries (
    account INTEGER NOT NULL REFERENCES accounts (id),
    challenge INTEGER NOT NULL REFERENCES challenge_records (id),
    result TEXT,
    viewed INTEGER NOT NULL DEFAULT 0,
    rewarded INTEGER NOT NULL DEFAULT 0,
    claimed INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (account, challenge)
);
CREATE TABLE IF NOT EXISTS challenge_rewards (
    id INTEGER PRIMARY KEY NOT NULL,
    account INTEGER NOT NULL REFERENCES accounts (id),
    challenge INTEGER NOT NULL REFERENCES challenge_records (id),
    reward TEXT NOT NULL,
    claimed INTEGER NOT NULL DEFAULT 0
);
)";

// Below this the ids are the tutorial's.
constexpr int64_t FirstChallengeId = 101;

// The challenges the player entered, each with its entry, in the reply's order: newest
// completion first.
constexpr const char* EnteredColumns = "SELECT r.model, e.result, e.viewed FROM challenge_entries e JOIN "
                                       "challenge_records r ON r.id = e.challenge "
                                       "WHERE e.account = ?1 ";
// The id settles equal completion times. Without it, rows of the same instant could change places
// between two pages read with LIMIT and OFFSET.
constexpr const char* NewestFirst = " ORDER BY r.completion_ms DESC, r.id DESC";
// A result not viewed yet, or whose rewards are not claimed yet.
constexpr const char* Unclaimed = "(e.viewed = 0 OR (e.rewarded = 1 AND e.claimed = 0))";

// Unix milliseconds name the instant alone, so dates written at different offsets still compare
// correctly in SQL.
int64_t Ms(const DateTimeOffset& date)
{
    return date.ToUnixTimeMilliseconds();
}

// The count may be above one: the gala's third requirement expects two items of category 14.
Rewards::Responses::ChallengeRequirementModel OneItemOf(int requirementId, int categoryId, int count = 1)
{
    Rewards::Responses::ChallengeRequirementModel requirement;
    requirement.RequirementId = requirementId;
    requirement.ExpectedCount = count;
    Dressup::Bidirectional::ClothesFilterModel filter;
    filter.CategoryId = categoryId;
    requirement.Filter = std::move(filter);
    return requirement;
}

Rewards::Responses::ChallengeRewardModel CurrencyReward(int id, Currency currency, int amount, double stars)
{
    Rewards::Responses::RewardModel reward;
    reward.Id = id;
    reward.Currency = currency;
    reward.CurrencyAmount = amount;
    Rewards::Responses::ChallengeRewardModel byStars;
    byStars.Reward = reward;
    byStars.StarsThreshold = stars;
    return byStars;
}

// Fills in what the table's challenges have in common; MakeTable then overwrites single members.
// The id is left to Insert.
ChallengeModel Made(const char* name, std::optional<std::string> tag, DateTimeOffset start,
                    DateTimeOffset voting, DateTimeOffset completion)
{
    ChallengeModel challenge;
    challenge.Name = std::string(name);
    challenge.FullDescription = std::string(name) + ": dress for the occasion";
    challenge.Tag = std::move(tag);
    challenge.StartDate = start;
    challenge.VotingDate = voting;
    challenge.CompletionDate = completion;
    challenge.CollectionId = 1;
    challenge.Rewards =
        std::vector{CurrencyReward(1, Currency::Coin, 50, 2.5), CurrencyReward(2, Currency::Diamond, 5, 4)};
    // Set to an empty list, so a challenge without requirements still carries the member.
    challenge.Requirements = std::vector<Rewards::Responses::ChallengeRequirementModel>();
    challenge.EnteringPrice = 1;
    challenge.EnteringPriceCurrency = Currency::Key;
    return challenge;
}

// Stores the challenge under the next free id and returns that id. The model is taken by value, so
// the caller's own copy does not get the id.
int64_t Insert(SqliteDatabase& db, ChallengeModel challenge)
{
    auto last = db.Prepare("SELECT MAX(id) FROM challenge_records");
    int64_t id = FirstChallengeId;
    // MAX over an empty table still gives one row, holding NULL. An empty table or one with just
    // the tutorial's record leads to 101, and a highest id of 110 leads to 111.
    if (last.Step() && !last.IsNull(0))
        id = std::max(id, last.Int(0) + 1);
    // Set before the model is serialized below, because readers take the id from the JSON and not
    // from the column.
    challenge.Id = static_cast<int>(id);
    db.Prepare("INSERT INTO challenge_records (id, start_ms, voting_ms, completion_ms, model) VALUES (?1, "
               "?2, ?3, ?4, ?5)")
        .Bind(1, id)
        .Bind(2, Ms(challenge.StartDate))
        .Bind(3, Ms(challenge.VotingDate))
        .Bind(4, Ms(challenge.CompletionDate))
        .Bind(5, Platform::Text::Json::Serialize(challenge))
        .Run();
    return id;
}

// The table of one round, relative to `now`.
void MakeTable(SqliteDatabase& db, DateTimeOffset now)
{
    const auto hours = [](double h) { return TimeSpan::FromHours(h); };
    const auto days = [](double d) { return TimeSpan::FromDays(d); };
    // Two hours back, so the challenges that start here can be entered as soon as the table is
    // made.
    const DateTimeOffset started = now - hours(2);

    ChallengeModel brunch = Made("Sunday Brunch", "Daily", started, now + hours(20), now + days(1));
    brunch.Requirements = std::vector{OneItemOf(1, 1)};
    brunch.EnteringRewardAmount = 10;
    brunch.EnteringRewardCurrency = Currency::Coin;
    Insert(db, brunch);

    // The tag is kept in lower case as written; nothing here brings tags to one spelling.
    ChallengeModel gallery = Made("Gallery Night", "daily", started, now + days(1.5), now + days(2));
    gallery.GlamourPoints = 40;
    Insert(db, gallery);

    ChallengeModel garden = Made("Garden Party", "Weekly", started, now + days(2.5), now + days(3));
    garden.UnlocksAtLevel = 2;
    garden.IsFree = true;
    garden.Requirements = std::vector{OneItemOf(1, 6), OneItemOf(2, 7)};
    Insert(db, garden);

    ChallengeModel gala = Made("Gala Evening", "Daily", started, now + days(2), now + days(2.5));
    gala.UnlocksAtLevel = 5;
    gala.GlamourPoints = 120;
    gala.Requirements = std::vector{OneItemOf(1, 1), OneItemOf(2, 8), OneItemOf(3, 14, 2)};
    gala.Rewards =
        std::vector{CurrencyReward(1, Currency::Coin, 100, 2), CurrencyReward(2, Currency::Diamond, 10, 3.5),
                    CurrencyReward(3, Currency::Key, 2, 4.5)};
    Insert(db, gala);

    // The same instants as on the server's clock, written at +03:00.
    const TimeSpan eastern = hours(3);
    Insert(db, Made("City Walk", std::nullopt, started.ToOffset(eastern), (now + days(3.5)).ToOffset(eastern),
                    (now + days(4)).ToOffset(eastern)));

    // The next three have not started yet. This one opens 90 seconds after the table is made, so
    // it passes from upcoming to open while the server runs.
    Insert(db, Made("Beach Day", "Daily", now + TimeSpan::FromSeconds(90), now + days(1), now + days(2)));
    Insert(db, Made("Concert", std::nullopt, now + hours(6), now + days(2), now + days(3)));
    Insert(db, Made("Ski Trip", "Weekly", now + days(1), now + days(3), now + days(4)));

    // Voting began an hour ago and completion is a day away, so InVoting finds this one at once
    // while Open refuses it. The one after it is already complete and is found by neither.
    Insert(db, Made("Office Chic", "Daily", now - days(2), now - hours(1), now + days(1)));
    Insert(db, Made("Picnic", std::nullopt, now - days(3), now - days(2), now - days(1)));
}

// The tutorial's record is no challenge of the tables.
bool AnyOpenOrUpcoming(SqliteDatabase& db, DateTimeOffset now)
{
    // The latest voting date of a round is City Walk's, so a round counts for three and a half
    // days after it was made. Without the id condition the tutorial's stored record, whose voting
    // date lies 30 days after its first entry, would hold back new rounds.
    auto statement = db.Prepare("SELECT 1 FROM challenge_records WHERE voting_ms > ?1 AND id >= ?2 LIMIT 1");
    statement.Bind(1, Ms(now)).Bind(2, FirstChallengeId);
    return statement.Step();
}

// Reads the columns in the order EnteredColumns selects them: model, result, viewed.
UserChallengeResponse EntryOf(const SqliteDatabase::Statement& row)
{
    auto challenge = Platform::Text::Json::Deserialize<ChallengeModel>(row.Text(0));
    std::optional<UserChallengeResultModel> result;
    if (!row.IsNull(1))
    {
        result = Platform::Text::Json::Deserialize<UserChallengeResultModel>(row.Text(1));
        // The column decides, not the JSON: MarkViewed updates the column alone.
        result->IsViewed = row.Int(2) != 0;
    }
    return UserChallengeResponse(std::move(challenge), std::move(result), std::nullopt);
}

// `where` continues an existing condition, so it has to begin with AND. It is pasted into the SQL
// and must be fixed text; the values are bound, with ?1 to ?3 already taken. The default limit of
// -1 means no limit in SQLite.
std::vector<UserChallengeResponse> Entries(SqliteDatabase& db, int player, const std::string& where,
                                           int limit = -1, int offset = 0)
{
    auto statement = db.Prepare(std::string(EnteredColumns) + where + NewestFirst + " LIMIT ?2 OFFSET ?3");
    statement.Bind(1, int64_t{player}).Bind(2, int64_t{limit}).Bind(3, int64_t{offset});
    std::vector<UserChallengeResponse> entries;
    while (statement.Step())
        entries.push_back(EntryOf(statement));
    return entries;
}

// A ready result for GiveLooks with fixed stars. Its reward exists only in the result's JSON: no
// row goes into `challenge_rewards`, so ClaimCount does not count it even when `claimed` is true.
UserChallengeResultModel ResultOf(int player, int64_t challenge, int place, DateTimeOffset submitted,
                                  bool claimed)
{
    UserChallengeResultModel result;
    result.ProfileId = player;
    result.ChallengeId = static_cast<int>(challenge);
    result.ResultsCalculated = true;
    result.LookId = static_cast<int>(challenge) * 10;
    result.LookUid = Platform::Crypto::NewGuid();
    result.ClothesCount = 4;
    result.Place = place;
    result.Stars = 3.5;
    result.SubmissionDate = submitted;
    result.GlamourPoints = 60;
    Rewards::Responses::UserRewardModel reward;
    reward.Id = static_cast<int>(challenge);
    reward.Claimed = claimed;
    result.UserRewardModels = std::vector{reward};
    return result;
}

void Enter(SqliteDatabase& db, int player, int64_t challenge,
           const std::optional<UserChallengeResultModel>& result, bool viewed)
{
    // Stays empty without a result, for the NULL by which the waiting list and FinishDue find the
    // entry.
    std::optional<std::string> text;
    if (result)
        text = Platform::Text::Json::Serialize(*result);
    const bool rewarded = result && !result->UserRewardModels.Get().empty();
    // ?4 fills both `viewed` and `claimed`: an entry put in as viewed also counts as claimed and
    // goes straight to the viewed list, while one put in as not viewed starts among the unclaimed.
    db.Prepare("INSERT INTO challenge_entries (account, challenge, result, viewed, rewarded, claimed) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?4)")
        .Bind(1, int64_t{player})
        .Bind(2, challenge)
        .Bind(3, text)
        .Bind(4, int64_t{viewed ? 1 : 0})
        .Bind(5, int64_t{rewarded ? 1 : 0})
        .Run();
}

// The rivals of a group, made up from the entry so that a result reads the same every time it is
// made: a fixed name list with gaps, every third without a profile.
constexpr std::array<const char*, 9> RivalNames = {"Mila", "", "Zoe", "Ines", "", "Aiko", "Lena", "Nora", ""};

// A small generator of its own (the results must not depend on the library's).
struct Draw
{
    // Unsigned, so the multiplication in Stars wraps modulo 2^64, which the generator relies on.
    uint64_t state;
    // Stars from 0 to 5 with one decimal.
    double Stars()
    {
        // The upper bits are used because the low bits of such a generator repeat after short
        // periods. The remainder runs from 0 to 50, so 37 becomes 3.7 stars.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>((state >> 33) % 51) / 10.0;
    }
};

// The player's own look in the challenge when the look store kept it.
std::optional<Platform::Guid> SubmittedLook(SqliteDatabase& db, int player, int64_t challenge)
{
    // The table may not exist in this database, and SQLite refuses to prepare a query that names a
    // missing table, so its presence is asked first.
    auto table = db.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'submitted_looks'");
    if (!table.Step())
        return std::nullopt;
    auto look = db.Prepare("SELECT look_id FROM submitted_looks WHERE account = ?1 AND challenge = ?2");
    look.Bind(1, int64_t{player}).Bind(2, challenge);
    if (!look.Step())
        return std::nullopt;
    return Platform::Guid::TryParse(look.Text(0));
}

// Makes the result and also writes a `challenge_rewards` row for each reward earned. The caller
// has to store the returned result in the same transaction, and must call this once per entry, or
// the rewards are inserted twice.
UserChallengeResultModel GroupResult(SqliteDatabase& db, int player, const ChallengeModel& challenge,
                                     std::optional<double> stars)
{
    // The seed depends on the player and the challenge alone, so the same pair draws the same
    // stars on every run: player 2 in challenge 101 starts from 2000107.
    Draw draw{static_cast<uint64_t>(player) * 1000003ULL + static_cast<uint64_t>(challenge.Id)};
    UserChallengeResultModel result;
    result.ProfileId = player;
    result.ChallengeId = challenge.Id;
    result.ResultsCalculated = true;
    result.LookId = challenge.Id * 10;
    result.LookUid = SubmittedLook(db, player, challenge.Id).value_or(Platform::Crypto::NewGuid());
    result.ClothesCount = 4;
    // Drawn even when `stars` replaces it, so that the rivals' draws below stay the same with and
    // without an override.
    result.Stars = draw.Stars();
    if (stars)
        result.Stars = *stars;
    result.GlamourPoints = 60;
    result.SubmissionDate = challenge.VotingDate - TimeSpan::FromHours(1);

    std::vector<Rewards::Responses::RelatedUserChallengeResult> rivals;
    for (size_t i = 0; i < RivalNames.size(); ++i)
    {
        Rewards::Responses::RelatedUserChallengeResult rival;
        // Rivals 2, 5 and 8 get no profile id. Names are missing independently of that, at 1, 4
        // and 8.
        if (i % 3 != 2)
            rival.ProfileId = 90000 + static_cast<int>(i);
        // Each challenge has ten look ids: in challenge 101 the player's is 1010 and the rivals'
        // are 1011 to 1019, so challenge 102 starts clear of them at 1020.
        rival.LookId = challenge.Id * 10 + static_cast<int>(i) + 1;
        rival.Stars = draw.Stars();
        rival.LookUid = Platform::Crypto::NewGuid();
        rival.ProfileLook = Platform::Crypto::NewGuid();
        if (*RivalNames[i])
            rival.ProfileName = std::string(RivalNames[i]);
        rivals.push_back(std::move(rival));
    }
    // Best first; a rival tied with the player comes before the player, other ties keep their order.
    std::stable_sort(rivals.begin(), rivals.end(), [](const auto& a, const auto& b) { return a.Stars > b.Stars; });
    // Places count from zero. As the rivals are sorted, those ahead of the player come first and
    // keep their index, and the rest move down by one. With 3.0 stars against 4.5, 3.0 and 2.1,
    // the rivals take 0, 1 and 3 and the player 2.
    int place = 0;
    for (size_t i = 0; i < rivals.size(); ++i)
    {
        const bool ahead = rivals[i].Stars >= result.Stars;
        place += ahead ? 1 : 0;
        rivals[i].Place = static_cast<int>(i) + (ahead ? 0 : 1);
    }
    result.Place = place;
    result.RelatedUserChallengeResults = std::move(rivals);

    std::vector<Rewards::Responses::UserRewardModel> rewards;
    if (challenge.Rewards)
        for (const auto& byStars : *challenge.Rewards)
        {
            // A threshold equal to the stars still earns the reward.
            if (byStars.Reward.IsNull() || byStars.StarsThreshold > result.Stars)
                continue;
            db.Prepare("INSERT INTO challenge_rewards (account, challenge, reward) VALUES (?1, ?2, ?3)")
                .Bind(1, int64_t{player})
                .Bind(2, int64_t{challenge.Id})
                .Bind(3, Platform::Text::Json::Serialize(byStars.Reward.Get()))
                .Run();
            Rewards::Responses::UserRewardModel reward;
            // The row's id is the one ClaimRewards looks up, so it must be read before anything
            // else is inserted on this connection.
            reward.Id = static_cast<int>(db.LastInsertId());
            reward.Reward = byStars.Reward;
            reward.Type = Rewards::Responses::UserRewardType::Challenge;
            rewards.push_back(std::move(reward));
        }
    result.UserRewardModels = std::move(rewards);
    return result;
}

} // namespace

ChallengeStore::ChallengeStore(AccountStore& accounts, std::shared_ptr<const CatalogueState> catalogue)
    : _accounts(accounts), _catalogue(std::move(catalogue))
{
    // IF NOT EXISTS in the schema lets this run on every start and keeps the rows of an existing
    // database.
    _accounts.Run([](AccountStore::Transaction& t) { t.Database().Execute(Schema); });
}

// Built anew on each call from the day and the current catalogue; the record that EnterTutorial
// stores is not read here. Without a catalogue the reward list is empty.
ChallengeModel ChallengeStore::TutorialChallenge(DateTimeOffset now) const
{
    ChallengeModel challenge;
    challenge.Id = TutorialChallengeId;
    // Open on the server clock whenever it is asked for, as the device keeps it open: from the day
    // before to a month on (the same dates all day long, so that two replies of a day agree).
    const DateTimeOffset day(now.UtcDateTime().Date(), TimeSpan::Zero());
    // Asked on 10 March at 15:30 UTC, the challenge starts on 9 March, goes to voting on 9 April
    // and completes on 10 April, each at midnight UTC.
    challenge.StartDate = day - TimeSpan::FromDays(1);
    challenge.VotingDate = day + TimeSpan::FromDays(30);
    challenge.CompletionDate = day + TimeSpan::FromDays(31);
    challenge.Name = std::string("First look");
    // One line of dress code: the dress-up screen's guidance leads through one line.
    challenge.FullDescription = std::string("Put on a dress");
    challenge.Tag = "tutorial";
    challenge.Requirements = std::vector{OneItemOf(1, 1)};
    challenge.EnvironmentContentId = TutorialEnvironmentId;
    challenge.IsFree = true;

    std::vector<Rewards::Responses::ChallengeRewardModel> rewards;
    if (_catalogue)
    {
        // The snapshot is held in a variable so that a change of the catalogue meanwhile cannot
        // free the items the loop walks over.
        const std::shared_ptr<const CatalogueFixtures> catalogue = _catalogue->Current();
        std::vector<int> ids;
        // Takes the first distinct items of categories 1 and 2 in the catalogue's own order,
        // TutorialRewards of them at most.
        for (const auto& item : catalogue->Clothes.Clothes.Get())
            if ((item.CategoryId == 1 || item.CategoryId == 2) && std::ranges::find(ids, item.Id) == ids.end() &&
                ids.size() < TutorialRewards)
                ids.push_back(item.Id);
        for (size_t i = 0; i < ids.size(); ++i)
        {
            Rewards::Responses::RewardModel reward;
            reward.Id = static_cast<int>(i) + 1;
            reward.ClothesId = ids[i];
            Rewards::Responses::ChallengeRewardModel byStars;
            byStars.Reward = reward;
            // The thresholds are 1, 2, 3 and so on, so a result of 2.5 stars earns the first two
            // items.
            byStars.StarsThreshold = static_cast<double>(i + 1);
            rewards.push_back(std::move(byStars));
        }
    }
    challenge.Rewards = std::move(rewards);
    return challenge;
}

Rewards::Responses::AllChallengesResponse
ChallengeStore::All(AccountStore::Transaction& transaction, int player, DateTimeOffset now, bool withTutorial)
{
    // Both steps come before the reads: a new round then appears in this very reply, and entries
    // that have come due show their result instead of still waiting.
    EnsureTable(transaction, now);
    FinishDue(transaction, now);
    SqliteDatabase& db = transaction.Database();

    Rewards::Responses::AllChallengesResponse all;
    // Lists each table challenge the player has not entered, whatever its dates: upcoming, open,
    // in voting or complete. Entering one takes it out of this list and into one of the three
    // below.
    auto actual = db.Prepare("SELECT model FROM challenge_records WHERE id >= ?2 AND id NOT IN "
                             "(SELECT challenge FROM challenge_entries WHERE account = ?1) ORDER BY id");
    actual.Bind(1, int64_t{player}).Bind(2, FirstChallengeId);
    while (actual.Step())
        all.Actual.Edit().push_back(UserChallengeResponse(
            Platform::Text::Json::Deserialize<ChallengeModel>(actual.Text(0)), std::nullopt, std::nullopt));
    // The three lists divide the player's entries without overlap: no result, a result still to
    // view or claim, and the rest. A viewed entry with an unclaimed reward stays in the second;
    // one that earned no reward needs only the viewing. The player's tutorial entry is among them
    // too, as its record is stored.
    all.WaitingForResults = Entries(db, player, "AND e.result IS NULL");
    all.Unclaimed = Entries(db, player, std::string("AND e.result IS NOT NULL AND ") + Unclaimed);
    // NOT covers the whole condition only because Unclaimed carries its own parentheses.
    all.Viewed =
        Entries(db, player, std::string("AND e.result IS NOT NULL AND NOT ") + Unclaimed, ViewedInReply);
    if (withTutorial)
        all.TutorialChallenge = UserChallengeResponse(TutorialChallenge(now), std::nullopt, std::nullopt);
    return all;
}

void ChallengeStore::EnsureTable(AccountStore::Transaction& transaction, DateTimeOffset now)
{
    SqliteDatabase& db = transaction.Database();
    // Earlier rounds are kept, since entries and rewards refer to their records; a new round
    // continues the ids.
    if (!AnyOpenOrUpcoming(db, now))
        MakeTable(db, now);
}

// Those in voting, the soonest to complete first. The window includes the voting date and leaves
// out the completion date. Open ends just before the voting date, so at that instant a challenge
// is in voting and no longer open.
std::vector<ChallengeModel> ChallengeStore::InVoting(AccountStore::Transaction& transaction, DateTimeOffset now)
{
    auto statement = transaction.Database().Prepare(
        "SELECT model FROM challenge_records WHERE voting_ms <= ?1 AND completion_ms > ?1 AND id >= ?2 ORDER BY "
        "completion_ms, id");
    statement.Bind(1, Ms(now)).Bind(2, FirstChallengeId);
    std::vector<ChallengeModel> challenges;
    while (statement.Step())
        challenges.push_back(Platform::Text::Json::Deserialize<ChallengeModel>(statement.Text(0)));
    return challenges;
}

// The same window for one id. An unknown id, the tutorial's and a challenge outside the window all
// give the same empty answer.
std::optional<ChallengeModel> ChallengeStore::InVoting(AccountStore::Transaction& transaction, int challengeId,
                                                       DateTimeOffset now)
{
    auto statement = transaction.Database().Prepare(
        "SELECT model FROM challenge_records WHERE id = ?1 AND id >= ?3 AND voting_ms <= ?2 AND completion_ms > ?2");
    statement.Bind(1, int64_t{challengeId}).Bind(2, Ms(now)).Bind(3, FirstChallengeId);
    if (!statement.Step())
        return std::nullopt;
    return Platform::Text::Json::Deserialize<ChallengeModel>(statement.Text(0));
}

std::optional<ChallengeModel> ChallengeStore::Open(AccountStore::Transaction& transaction, int challengeId,
                                                   DateTimeOffset now)
{
    // Answered before the table is asked: the stored tutorial record keeps the dates of its first
    // entry, and by those the tutorial would close after a month.
    if (challengeId == TutorialChallengeId)
        return TutorialChallenge(now);
    auto statement = transaction.Database().Prepare(
        "SELECT model FROM challenge_records WHERE id = ?1 AND start_ms <= ?2 AND voting_ms > ?2");
    statement.Bind(1, int64_t{challengeId}).Bind(2, Ms(now));
    if (!statement.Step())
        return std::nullopt;
    return Platform::Text::Json::Deserialize<ChallengeModel>(statement.Text(0));
}

void ChallengeStore::EnterWithoutResult(AccountStore::Transaction& transaction, int player, int challengeId)
{
    // Does not check whether the challenge is open, which is for Open to tell. A second entry of
    // the same player breaks the primary key and fails.
    Enter(transaction.Database(), player, challengeId, std::nullopt, false);
}

// The tutorial is judged at once: the entry goes in with its result, not yet viewed, and does not
// wait for FinishDue. The record is stored first because the entry refers to it.
void ChallengeStore::EnterTutorial(AccountStore::Transaction& transaction, int player, DateTimeOffset now)
{
    SqliteDatabase& db = transaction.Database();
    ChallengeModel challenge = TutorialChallenge(now);
    // Kept once: every player's entry names the same record.
    db.Prepare("INSERT OR IGNORE INTO challenge_records (id, start_ms, voting_ms, completion_ms, model) VALUES (?1, "
               "?2, ?3, ?4, ?5)")
        .Bind(1, int64_t{TutorialChallengeId})
        .Bind(2, Ms(challenge.StartDate))
        .Bind(3, Ms(challenge.VotingDate))
        .Bind(4, Ms(challenge.CompletionDate))
        .Bind(5, Platform::Text::Json::Serialize(challenge))
        .Run();
    double stars = TutorialStars;
    {
        // SetStars works outside the database transaction, so the map has its own lock, held for
        // the lookup alone and not during the database work.
        std::lock_guard lock(_mutex);
        if (auto found = _stars.find({player, TutorialChallengeId}); found != _stars.end())
            stars = found->second;
    }
    UserChallengeResultModel result = GroupResult(db, player, challenge, stars);
    // Replaces the date GroupResult derives from voting, which for the tutorial would lie about a
    // month ahead.
    result.SubmissionDate = now;
    Enter(db, player, TutorialChallengeId, result, false);
}

// Empty when the player has not entered the tutorial. As in the lists, the viewed flag comes from
// the column.
std::optional<UserChallengeResultModel> ChallengeStore::TutorialResult(AccountStore::Transaction& transaction,
                                                                       int player)
{
    auto entry = transaction.Database().Prepare(
        "SELECT result, viewed FROM challenge_entries WHERE account = ?1 AND challenge = ?2 AND result IS NOT NULL");
    entry.Bind(1, int64_t{player}).Bind(2, int64_t{TutorialChallengeId});
    if (!entry.Step())
        return std::nullopt;
    auto result = Platform::Text::Json::Deserialize<UserChallengeResultModel>(entry.Text(0));
    result.IsViewed = entry.Int(1) != 0;
    return result;
}

// Finishes the due entries of all players, not just of the one who asked. Writing a result takes
// the entry out of the NULL condition, so a second run does not give its rewards again.
void ChallengeStore::FinishDue(AccountStore::Transaction& transaction, DateTimeOffset now)
{
    SqliteDatabase& db = transaction.Database();
    auto due = db.Prepare("SELECT e.account, r.model FROM challenge_entries e JOIN challenge_records r ON r.id = "
                          "e.challenge WHERE e.result IS NULL AND r.completion_ms <= ?1 ORDER BY r.id, e.account");
    due.Bind(1, Ms(now));
    // The rows are collected before anything is written: changing a table while a query still
    // steps through it leaves open which rows SQLite returns.
    std::vector<std::pair<int, ChallengeModel>> entries;
    while (due.Step())
        entries.emplace_back(static_cast<int>(due.Int(0)), Platform::Text::Json::Deserialize<ChallengeModel>(due.Text(1)));
    for (const auto& [player, challenge] : entries)
    {
        // Left empty without an override, and GroupResult then keeps the stars it drew.
        std::optional<double> stars;
        {
            std::lock_guard lock(_mutex);
            if (auto found = _stars.find({player, challenge.Id}); found != _stars.end())
                stars = found->second;
        }
        const UserChallengeResultModel result = GroupResult(db, player, challenge, stars);
        // The entry starts its second stage unviewed and unclaimed. With 1.9 stars against
        // thresholds of 2.5 and 4 nothing is earned, `rewarded` is 0 and viewing alone will move
        // it on.
        db.Prepare("UPDATE challenge_entries SET result = ?3, viewed = 0, rewarded = ?4, claimed = 0 "
                   "WHERE account = ?1 AND challenge = ?2")
            .Bind(1, int64_t{player})
            .Bind(2, int64_t{challenge.Id})
            .Bind(3, Platform::Text::Json::Serialize(result))
            .Bind(4, int64_t{result.UserRewardModels.Get().empty() ? 0 : 1})
            .Run();
    }
}

// Marks the rewards claimed and returns them; nothing here credits the player.
std::vector<Rewards::Responses::RewardModel>
ChallengeStore::ClaimRewards(AccountStore::Transaction& transaction, int player, const std::vector<int>& rewardIds)
{
    SqliteDatabase& db = transaction.Database();
    std::vector<Rewards::Responses::RewardModel> paid;
    for (int id : rewardIds)
    {
        // An id that is unknown, another player's or already claimed is skipped without an error.
        // An id given twice is paid once, because the first pass marks its row.
        auto found = db.Prepare("SELECT challenge, reward FROM challenge_rewards WHERE id = ?1 AND account = ?2 AND "
                                "claimed = 0");
        found.Bind(1, int64_t{id}).Bind(2, int64_t{player});
        if (!found.Step())
            continue;
        const int64_t challenge = found.Int(0);
        paid.push_back(Platform::Text::Json::Deserialize<Rewards::Responses::RewardModel>(found.Text(1)));
        db.Prepare("UPDATE challenge_rewards SET claimed = 1 WHERE id = ?1").Bind(1, int64_t{id}).Run();

        // The result the lists give shows the reward claimed too.
        auto entry = db.Prepare("SELECT result FROM challenge_entries WHERE account = ?1 AND challenge = ?2");
        entry.Bind(1, int64_t{player}).Bind(2, challenge);
        if (!entry.Step() || entry.IsNull(0))
            continue;
        auto result = Platform::Text::Json::Deserialize<UserChallengeResultModel>(entry.Text(0));
        if (!result.UserRewardModels.IsNull())
            for (auto& reward : result.UserRewardModels.Edit())
                if (reward.Id == id)
                    reward.Claimed = true;
        // The entry counts as claimed only when no unclaimed row is left for it, so the reward's
        // own row has to be updated first. With rewards 7 and 8, claiming 7 leaves the entry at 0
        // and claiming 8 sets it to 1.
        db.Prepare("UPDATE challenge_entries SET result = ?3, claimed = NOT EXISTS (SELECT 1 FROM challenge_rewards "
                   "WHERE account = ?1 AND challenge = ?2 AND claimed = 0) WHERE account = ?1 AND challenge = ?2")
            .Bind(1, int64_t{player})
            .Bind(2, challenge)
            .Bind(3, Platform::Text::Json::Serialize(result))
            .Run();
    }
    return paid;
}

// Gives nothing for an entry that is missing or still waits for its result. Rewards are left
// alone, so an entry with unclaimed ones stays in the unclaimed list after viewing.
std::optional<UserChallengeResultModel> ChallengeStore::MarkViewed(AccountStore::Transaction& transaction, int player,
                                                                  int challengeId)
{
    SqliteDatabase& db = transaction.Database();
    auto entry = db.Prepare("SELECT result FROM challenge_entries WHERE account = ?1 AND challenge = ?2 AND result "
                            "IS NOT NULL");
    entry.Bind(1, int64_t{player}).Bind(2, int64_t{challengeId});
    if (!entry.Step())
        return std::nullopt;
    auto result = Platform::Text::Json::Deserialize<UserChallengeResultModel>(entry.Text(0));
    // Set on the returned copy only; the stored JSON stays as it was, and the column below carries
    // the flag.
    result.IsViewed = true;
    db.Prepare("UPDATE challenge_entries SET viewed = 1 WHERE account = ?1 AND challenge = ?2")
        .Bind(1, int64_t{player})
        .Bind(2, int64_t{challengeId})
        .Run();
    return result;
}

// Read when the result is made, so it may be set before the player enters, and it does not alter a
// result that exists. A second call replaces the first, and the values are gone after a restart.
void ChallengeStore::SetStars(int player, int challengeId, double stars)
{
    std::lock_guard lock(_mutex);
    _stars[{player, challengeId}] = stars;
}

int ChallengeStore::ClaimCount(int player)
{
    return _accounts.Run(
        [player](AccountStore::Transaction& t)
        {
            auto statement = t.Database().Prepare("SELECT COUNT(*) FROM challenge_rewards WHERE account = ?1 AND claimed = 1");
            statement.Bind(1, int64_t{player});
            // COUNT gives one row even when nothing matches, so the step needs no check.
            statement.Step();
            return static_cast<int>(statement.Int(0));
        });
}

std::vector<UserChallengeResponse> ChallengeStore::Viewed(AccountStore::Transaction& transaction, int player,
                                                          int skip, int take)
{
    // `take` is the limit and `skip` the offset. FinishDue need not run first: a result it makes
    // is not viewed yet and would not be listed here.
    return Entries(transaction.Database(), player,
                   std::string("AND e.result IS NOT NULL AND NOT ") + Unclaimed, take, skip);
}

// Gives the player `perGroup` entries in each of the three lists, each in a challenge record of
// its own. Zero or less adds nothing.
void ChallengeStore::GiveLooks(int player, int perGroup, DateTimeOffset now)
{
    _accounts.Run(
        [&](AccountStore::Transaction& t)
        {
            SqliteDatabase& db = t.Database();
            for (int i = 0; i < perGroup; ++i)
            {
                // Finished a day apart, the newest yesterday.
                const DateTimeOffset completed = now - TimeSpan::FromDays(1 + i);
                // For the second round of the loop, completion lies two days back, voting three
                // and the start four.
                const DateTimeOffset voted = completed - TimeSpan::FromDays(1);
                const DateTimeOffset started = voted - TimeSpan::FromDays(1);
                const std::string number = std::to_string(i + 1);
                int64_t seen =
                    Insert(db, Made(("Seen " + number).c_str(), std::nullopt, started, voted, completed));
                Enter(db, player, seen, ResultOf(player, seen, i, voted - TimeSpan::FromHours(1), true),
                      true);
                int64_t unseen =
                    Insert(db, Made(("Unseen " + number).c_str(), std::nullopt, started, voted, completed));
                Enter(db, player, unseen, ResultOf(player, unseen, i, voted - TimeSpan::FromHours(1), false),
                      false);
                // In voting for hours but complete only tomorrow, so FinishDue leaves the entry
                // waiting until then.
                int64_t judged =
                    Insert(db, Made(("Judged " + number).c_str(), std::nullopt, now - TimeSpan::FromDays(2),
                                    now - TimeSpan::FromHours(1 + i), now + TimeSpan::FromDays(1)));
                Enter(db, player, judged, std::nullopt, false);
            }
        });
}

// Counts the tutorial's record too, once some player has entered it.
int ChallengeStore::Count()
{
    return _accounts.Run(
        [](AccountStore::Transaction& t)
        {
            auto statement = t.Database().Prepare("SELECT COUNT(*) FROM challenge_records");
            statement.Step();
            return static_cast<int>(statement.Int(0));
        });
}

} // namespace DevServer
