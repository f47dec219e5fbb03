#include "ChallengeStore.h"

#include "HubCall.h"
#include "Platform/Crypto/NewGuid.h"
#include "Platform/Text/Json.h"
#include "SqliteDatabase.h"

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
)";

// Below this the ids are the tutorial's.
constexpr int64_t FirstChallengeId = 101;

// The challenges the player entered, each with its entry, in the reply's order: newest
// completion first.
constexpr const char* EnteredColumns = "SELECT r.model, e.result, e.viewed FROM challenge_entries e JOIN "
                                       "challenge_records r ON r.id = e.challenge "
                                       "WHERE e.account = ?1 ";
constexpr const char* NewestFirst = " ORDER BY r.completion_ms DESC, r.id DESC";
// A result not viewed yet, or whose rewards are not claimed yet.
constexpr const char* Unclaimed = "(e.viewed = 0 OR (e.rewarded = 1 AND e.claimed = 0))";

int64_t Ms(const DateTimeOffset& date)
{
    return date.ToUnixTimeMilliseconds();
}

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
    challenge.Requirements = std::vector<Rewards::Responses::ChallengeRequirementModel>();
    challenge.EnteringPrice = 1;
    challenge.EnteringPriceCurrency = Currency::Key;
    return challenge;
}

int64_t Insert(SqliteDatabase& db, ChallengeModel challenge)
{
    auto last = db.Prepare("SELECT MAX(id) FROM challenge_records");
    int64_t id = FirstChallengeId;
    if (last.Step() && !last.IsNull(0))
        id = std::max(id, last.Int(0) + 1);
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
    const DateTimeOffset started = now - hours(2);

    ChallengeModel brunch = Made("Sunday Brunch", "Daily", started, now + hours(20), now + days(1));
    brunch.Requirements = std::vector{OneItemOf(1, 1)};
    brunch.EnteringRewardAmount = 10;
    brunch.EnteringRewardCurrency = Currency::Coin;
    Insert(db, brunch);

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

    Insert(db, Made("Beach Day", "Daily", now + TimeSpan::FromSeconds(90), now + days(1), now + days(2)));
    Insert(db, Made("Concert", std::nullopt, now + hours(6), now + days(2), now + days(3)));
    Insert(db, Made("Ski Trip", "Weekly", now + days(1), now + days(3), now + days(4)));

    Insert(db, Made("Office Chic", "Daily", now - days(2), now - hours(1), now + days(1)));
    Insert(db, Made("Picnic", std::nullopt, now - days(3), now - days(2), now - days(1)));
}

bool AnyOpenOrUpcoming(SqliteDatabase& db, DateTimeOffset now)
{
    auto statement = db.Prepare("SELECT 1 FROM challenge_records WHERE voting_ms > ?1 LIMIT 1");
    statement.Bind(1, Ms(now));
    return statement.Step();
}

UserChallengeResponse EntryOf(const SqliteDatabase::Statement& row)
{
    auto challenge = Platform::Text::Json::Deserialize<ChallengeModel>(row.Text(0));
    std::optional<UserChallengeResultModel> result;
    if (!row.IsNull(1))
    {
        result = Platform::Text::Json::Deserialize<UserChallengeResultModel>(row.Text(1));
        result->IsViewed = row.Int(2) != 0;
    }
    return UserChallengeResponse(std::move(challenge), std::move(result), std::nullopt);
}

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
    std::optional<std::string> text;
    if (result)
        text = Platform::Text::Json::Serialize(*result);
    const bool rewarded = result && !result->UserRewardModels.Get().empty();
    db.Prepare("INSERT INTO challenge_entries (account, challenge, result, viewed, rewarded, claimed) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?4)")
        .Bind(1, int64_t{player})
        .Bind(2, challenge)
        .Bind(3, text)
        .Bind(4, int64_t{viewed ? 1 : 0})
        .Bind(5, int64_t{rewarded ? 1 : 0})
        .Run();
}

} // namespace

ChallengeStore::ChallengeStore(AccountStore& accounts) : _accounts(accounts)
{
    _accounts.Run([](AccountStore::Transaction& t) { t.Database().Execute(Schema); });
}

ChallengeModel ChallengeStore::TutorialChallenge()
{
    ChallengeModel challenge;
    challenge.Id = TutorialChallengeId;
    challenge.Name = std::string("First look");
    challenge.FullDescription = std::string("Put on a dress and a jumpsuit");
    challenge.Tag = "tutorial";
    challenge.Requirements = std::vector{OneItemOf(1, 1), OneItemOf(2, 2)};
    challenge.EnvironmentContentId = TutorialEnvironmentId;
    challenge.IsFree = true;
    return challenge;
}

Rewards::Responses::AllChallengesResponse
ChallengeStore::All(AccountStore::Transaction& transaction, int player, DateTimeOffset now, bool withTutorial)
{
    EnsureTable(transaction, now);
    SqliteDatabase& db = transaction.Database();

    Rewards::Responses::AllChallengesResponse all;
    auto actual = db.Prepare("SELECT model FROM challenge_records WHERE id NOT IN "
                             "(SELECT challenge FROM challenge_entries WHERE account = ?1) ORDER BY id");
    actual.Bind(1, int64_t{player});
    while (actual.Step())
        all.Actual.Edit().push_back(UserChallengeResponse(
            Platform::Text::Json::Deserialize<ChallengeModel>(actual.Text(0)), std::nullopt, std::nullopt));
    all.WaitingForResults = Entries(db, player, "AND e.result IS NULL");
    all.Unclaimed = Entries(db, player, std::string("AND e.result IS NOT NULL AND ") + Unclaimed);
    all.Viewed =
        Entries(db, player, std::string("AND e.result IS NOT NULL AND NOT ") + Unclaimed, ViewedInReply);
    if (withTutorial)
        all.TutorialChallenge = UserChallengeResponse(TutorialChallenge(), std::nullopt, std::nullopt);
    return all;
}

void ChallengeStore::EnsureTable(AccountStore::Transaction& transaction, DateTimeOffset now)
{
    SqliteDatabase& db = transaction.Database();
    if (!AnyOpenOrUpcoming(db, now))
        MakeTable(db, now);
}

std::vector<ChallengeModel> ChallengeStore::InVoting(AccountStore::Transaction& transaction, DateTimeOffset now)
{
    auto statement = transaction.Database().Prepare(
        "SELECT model FROM challenge_records WHERE voting_ms <= ?1 AND completion_ms > ?1 ORDER BY completion_ms, id");
    statement.Bind(1, Ms(now));
    std::vector<ChallengeModel> challenges;
    while (statement.Step())
        challenges.push_back(Platform::Text::Json::Deserialize<ChallengeModel>(statement.Text(0)));
    return challenges;
}

std::optional<ChallengeModel> ChallengeStore::InVoting(AccountStore::Transaction& transaction, int challengeId,
                                                       DateTimeOffset now)
{
    auto statement = transaction.Database().Prepare(
        "SELECT model FROM challenge_records WHERE id = ?1 AND voting_ms <= ?2 AND completion_ms > ?2");
    statement.Bind(1, int64_t{challengeId}).Bind(2, Ms(now));
    if (!statement.Step())
        return std::nullopt;
    return Platform::Text::Json::Deserialize<ChallengeModel>(statement.Text(0));
}

std::optional<ChallengeModel> ChallengeStore::Open(AccountStore::Transaction& transaction, int challengeId,
                                                   DateTimeOffset now)
{
    if (challengeId == TutorialChallengeId)
        return TutorialChallenge();
    auto statement = transaction.Database().Prepare(
        "SELECT model FROM challenge_records WHERE id = ?1 AND start_ms <= ?2 AND voting_ms > ?2");
    statement.Bind(1, int64_t{challengeId}).Bind(2, Ms(now));
    if (!statement.Step())
        return std::nullopt;
    return Platform::Text::Json::Deserialize<ChallengeModel>(statement.Text(0));
}

void ChallengeStore::EnterWithoutResult(AccountStore::Transaction& transaction, int player, int challengeId)
{
    Enter(transaction.Database(), player, challengeId, std::nullopt, false);
}

std::vector<UserChallengeResponse> ChallengeStore::Viewed(AccountStore::Transaction& transaction, int player,
                                                          int skip, int take)
{
    return Entries(transaction.Database(), player,
                   std::string("AND e.result IS NOT NULL AND NOT ") + Unclaimed, take, skip);
}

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
                int64_t judged =
                    Insert(db, Made(("Judged " + number).c_str(), std::nullopt, now - TimeSpan::FromDays(2),
                                    now - TimeSpan::FromHours(1 + i), now + TimeSpan::FromDays(1)));
                Enter(db, player, judged, std::nullopt, false);
            }
        });
}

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
