/*
 * Registers the operations that give a client its start data: the catalogue, the player's game
 * state and the running season. Each handler checks the caller's token inside accounts.Run, and
 * those that need player data read it in that same transaction; the reply is completed afterwards.
 * InitializeClient leaves out catalogue sets the client already has, while InitializeTutorial and
 * UpdateLanguage send theirs whole. The handlers keep references to the stores, the clock and the
 * switches, which must therefore live as long as the handlers can be called.
 */
#include "StartUpOperations.h"

#include <algorithm>

#include "AccountStore.h"
#include "CatalogueFixtures.h"
#include "ChallengeStore.h"
#include "CompressedBodyCache.h"
#include "CatalogueState.h"
#include "EconomyOperations.h"
#include "PlayerLedger.h"
#include "ServerClock.h"
#include "Drapo/Shared/Models/Compressed.h"
#include "OperationRequests.h"
#include "OperationTable.h"
#include "Operations.h"
#include "ProfileOperations.h"
#include "StatelessOperations.h"
#include "StreakStore.h"
#include "DailyGiftStore.h"

namespace DevServer
{

namespace
{

using namespace Drapo::Shared::Models;
using Users::Bidirectional::HashDateModel;
using Users::Bidirectional::SynchronizationDataModel;
using Transaction = AccountStore::Transaction;

// The tutorial look's picture, under the looks' base address: one of the generated pictures.
constexpr const char* TutorialLookPreviewPath = "tutorial/look.png";

// The set's records for a client whose copy was saved at `saved` (none: no copy).
template <typename T>
Platform::Nullable<std::vector<T>> Newer(const Platform::Nullable<std::vector<T>>& items, Platform::DateTimeOffset changed,
                                         const std::optional<Platform::DateTimeOffset>& saved)
{
    // Equal dates count as up to date: for a copy saved at 10:00, a set changed at 10:00 comes
    // back as EmptyValue and one changed at 10:01 comes back whole.
    if (!saved || changed > *saved)
        return items;
    return Platform::Nullable<std::vector<T>>(Platform::EmptyValue);
}

// The save date of one set in the client's synchronization data.
std::optional<Platform::DateTimeOffset> SavedAt(const std::optional<SynchronizationDataModel>& data,
                                                std::optional<HashDateModel> SynchronizationDataModel::*set)
{
    // `set` points to a member, so one function serves every set in the synchronization data.
    // Missing data and a missing entry both give none, which makes Newer send the whole set.
    if (!data || !((*data).*set))
        return std::nullopt;
    return ((*data).*set)->RefreshDate();
}

// The calling player with its game state.
struct PlayerWithState
{
    // Held by value, so that a reply can still be filled after the transaction has ended.
    StoredAccount account;
    LedgerState state;
    Dressup::Bidirectional::UserDefaultDressupResponse defaultDressup;

    Users::Responses::FullUserDetailsResponse Profile() const
    {
        // ProfileOf is given the account alone, so the level and wardrobe cost are added from the
        // game state, and the default outfit from what the catalogue supplied.
        Users::Responses::FullUserDetailsResponse profile = ProfileOf(account);
        profile.Level = state.Level;
        profile.WardrobeCost = state.ClosetValue;
        profile.DefaultDressup = defaultDressup;
        return profile;
    }
};

// The tutorial's challenge is the player's until the tutorial is complete.
bool TutorialDone(const StoredAccount& account)
{
    // The account lists its steps as integers, hence the cast. The step may stand anywhere in the
    // list, and an empty list means the tutorial is not done.
    const int complete = static_cast<int>(Users::Bidirectional::OnboardingSteps::TutorialComplete);
    return std::find(account.OnboardingSteps.begin(), account.OnboardingSteps.end(), complete) !=
           account.OnboardingSteps.end();
}

PlayerWithState RequirePlayerAccount(const OperationCall& call, Transaction& transaction, PlayerLedger& ledger,
                                     const CatalogueFixtures& catalogue, Platform::DateTimeOffset now)
{
    // Must come first: it turns the access token into the player id that the lookups below use.
    int player = transaction.RequirePlayer(call.AccessToken(), call.Operation().Name);
    // The account is dereferenced without a test, which relies on RequirePlayer having just named
    // an existing player in this same transaction.
    return {*transaction.FindAccount(player), ledger.Open(transaction, player, catalogue, now).State(),
            catalogue.DefaultDressup()};
}

// The owned items and pending rewards of a state, into either start-up reply.
template <typename TReply> void FillOwned(TReply& reply, const PlayerWithState& player)
{
    // Both reply types must have these members under the same names; a member missing from one of
    // them stops the build where FillOwned is called with it.
    reply.Balance = player.state.ToBalanceModel(player.account.Id);
    reply.OwnedClothesIds = player.state.Clothes;
    reply.OwnedHairIds = player.state.Hair;
    reply.OwnedMakeupIds = player.state.Makeups;
    reply.OwnedTattooIds = player.state.Tattoos;
    reply.OwnedStickerIds = player.state.Stickers;
    reply.NonClaimedLevelRewards = player.state.PendingRewards;
    reply.ExchangeRates = ExchangeRates();
    reply.Merchandises = Merchandises();
    reply.FullUserDetails = player.Profile();
}

// Offers only part of the catalogue's clothes: an item of category 2 is listed, one of category 3
// is not. The order is the catalogue's.
Dressup::Bidirectional::EnvironmentContentModel TutorialEnvironment(const CatalogueFixtures& c)
{
    Dressup::Bidirectional::ContentIds ids;
    std::vector<int> clothes;
    // The dresses and jumpsuits of its dress code and rewards, and the shoes its guidance leads to
    // (the catalogue's fixed category identifiers 1, 2 and 7).
    for (const auto& item : c.Clothes.Clothes.Get())
        if (item.CategoryId == 1 || item.CategoryId == 2 || item.CategoryId == 7)
            clothes.push_back(item.Id);
    ids.ClothesIds = std::move(clothes);
    Dressup::Bidirectional::EnvironmentContentModel environment;
    environment.Id = ChallengeStore::TutorialEnvironmentId;
    environment.ContentIds = std::move(ids);
    return environment;
}

// A compressed value whose bytes are not gzip.
template <typename T> Compressed<T> Corrupt()
{
    Compressed<T> reply;
    // The bytes are set directly, without serializing anything. A gzip stream starts with 0x1f
    // 0x8b, so a reader fails at the header of this one.
    reply.SetCompressedValue(std::vector<uint8_t>{'n', 'o', 't', ' ', 'g', 'z', 'i', 'p'});
    return reply;
}

const char* const MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

// The season running at `now` with the player's numbers of it.
Rewards::Responses::StarPassDataModel SeasonsAt(Platform::DateTimeOffset now, const StartUpSwitches::SeasonNumbers& numbers)
{
    // Seasons follow the UTC calendar month: 01:00 on 1 May at +03:00 is 22:00 on 30 April in UTC,
    // so the April season is still running.
    const Platform::DateTimeOffset utc = now.ToUniversalTime();
    const int year = utc.Year();
    const int month = utc.Month();
    Rewards::Responses::StarPassSeasonModel season;
    // The factor of 100 leaves two digits for the month, so identifiers are distinct and grow with
    // time: year 2030 and month 5 give 203005.
    season.Id = year * 100 + month;
    // Months count from 1 and the array from 0, so May (5) reads index 4.
    season.Name = std::string(MonthNames[month - 1]) + " season";
    season.From = Platform::DateTimeOffset(year, month, 1, 0, 0, 0, Platform::TimeSpan());
    // A season ends at the moment the next one starts. December needs its own case, as month 13
    // does not exist: it ends on 1 January of the following year.
    season.To = month == 12 ? Platform::DateTimeOffset(year + 1, 1, 1, 0, 0, 0, Platform::TimeSpan())
                            : Platform::DateTimeOffset(year, month + 1, 1, 0, 0, 0, Platform::TimeSpan());
    season.ClaimedUserStars = numbers.ClaimedUserStars;
    season.SubmittedLooks = numbers.SubmittedLooks;
    season.AverageStars = numbers.AverageStars;
    Rewards::Responses::StarPassDataModel data;
    data.Seasons = std::vector<Rewards::Responses::StarPassSeasonModel>{season};
    return data;
}

} // namespace

void ServeStartUpOperations(OperationTable& operations, AccountStore& accounts, PlayerLedger& ledger,
                            ChallengeStore& challenges, StreakStore& streaks, DailyGiftStore& dailyGifts,
                            std::shared_ptr<const CatalogueState> catalogue,
                            const ServerClock& clock, StartUpSwitches& switches)
{
    namespace Init = Operations::IServerInitialization;
    // NOTE: `accounts` lives in the server's context, as the table does.

    operations.Serve(
        Init::InitializeClient,
        [&accounts, &ledger, &challenges, &streaks, &dailyGifts, catalogue, &clock, &switches](OperationCall& call,
                                                                                               const auto& request)
        {
            const auto& start = RequireRequest(call, request);
            // The pointer is held for the whole call, so the reply is built from one catalogue
            // even if Current() gives another one meanwhile.
            const std::shared_ptr<const CatalogueFixtures> state = catalogue->Current();
            const CatalogueFixtures& c = *state;
            // Read once, so that the ledger, the challenges, the gifts and the season agree on the
            // moment, even when a month ends during the call.
            const Platform::DateTimeOffset now = clock.UtcNow();
            Users::Responses::InitializationResponse reply;
            PlayerWithState player = accounts.Run(
                [&](Transaction& t)
                {
                    // Comes before the other reads because they need the account's id. All of them
                    // share one transaction, so the reply shows a single state of the player.
                    PlayerWithState found = RequirePlayerAccount(call, t, ledger, c, now);
                    // The last argument is true until onboarding is complete, which keeps the
                    // tutorial's challenge in the player's list.
                    reply.Challenges = challenges.All(t, found.account.Id, now, !TutorialDone(found.account));
                    reply.UserStreak = streaks.Read(t, found.account.Id);
                    reply.DailyGiftInfo = dailyGifts.Gifts(t, found.account.Id, now);
                    return found;
                });

            const auto& sync = start.SynchronizationData;
            // The clothes differ from the other dated sets: their saved date is a field of the
            // request itself, not part of the synchronization data, and their hash goes back
            // separately in AllClothesHash.
            reply.Clothes = Newer(c.Clothes.Clothes, c.Dates.Clothes, start.ActualClothesDate);
            reply.Collections = Newer(c.Collections.Items, c.Dates.Collections, SavedAt(sync, &SynchronizationDataModel::Collections));
            reply.Colors = Newer(c.Colors.Items, c.Dates.Colors, SavedAt(sync, &SynchronizationDataModel::Colors));
            reply.Styles = Newer(c.Styles.Items, c.Dates.Styles, SavedAt(sync, &SynchronizationDataModel::Styles));
            reply.Makeups = Newer(c.Makeups.Items, c.Dates.Makeups, SavedAt(sync, &SynchronizationDataModel::Makeups));
            reply.HairGroups =
                Newer(c.HairGroups.Items, c.Dates.HairGroups, SavedAt(sync, &SynchronizationDataModel::HairGroups));
            reply.Stickers = Newer(c.Stickers.Items, c.Dates.Stickers, SavedAt(sync, &SynchronizationDataModel::Stickers));
            reply.AllClothesHash = c.Clothes.Hash.ToOptional();
            // The current date and hash go back for sets that were left out as well. SavedAt reads
            // these same fields from a request, so a client that returns them is sent only what
            // changed after those dates.
            SynchronizationDataModel current;
            current.Collections = HashDateModel(c.Dates.Collections, c.Collections.Hash.ToOptional());
            current.Colors = HashDateModel(c.Dates.Colors, c.Colors.Hash.ToOptional());
            current.Styles = HashDateModel(c.Dates.Styles, c.Styles.Hash.ToOptional());
            current.Makeups = HashDateModel(c.Dates.Makeups, c.Makeups.Hash.ToOptional());
            current.HairGroups = HashDateModel(c.Dates.HairGroups, c.HairGroups.Hash.ToOptional());
            current.Stickers = HashDateModel(c.Dates.Stickers, c.Stickers.Hash.ToOptional());
            reply.SynchronizationData = std::move(current);

            // These sets are not compared with a saved date and go out whole at every start.
            reply.Categories = c.Categories.Items;
            reply.SkinTones = c.SkinTones.Items;
            reply.Levels = c.Levels.Items;
            reply.Brands = c.Brands;
            reply.TattooCollections = c.TattooCollections;
            reply.TattooLocations = c.TattooLocations;
            FillOwned(reply, player);
            reply.LooksMetadata = LooksMetadataOf(call.ServerBaseUrl());
            reply.DressupMetadata = DressupMetadataOf(call.ServerBaseUrl());
            reply.ChallengeMetadata = ChallengeMetadataOf(call.ServerBaseUrl());
            // Uses the `now` taken above; the player's numbers come from the switches, not from a
            // store.
            reply.StarPassData = SeasonsAt(now, switches.Season());
            reply.StreaksRewards = StreakStore::RewardTable(c);
            // Asked after the transaction and the reply are done, so a call that threw earlier
            // does not reach this switch.
            if (switches.TakeCorrupt())
                return Corrupt<Users::Responses::InitializationResponse>();
            // The same text (catalogue version and player state) is deflated once.
            Compressed<Users::Responses::InitializationResponse> body;
            // The reply is serialized here, with Compressed's own settings, because the shared
            // store of compressed bodies works on the text. InitializeTutorial hands its object to
            // Compressed instead.
            body.SetCompressedValue(
                StartUpReplyBodies().Compress(Platform::Text::Json::Serialize(reply, Compressed<>::Settings)));
            return body;
        });

    operations.Serve(Operations::IServerStarPass::GetStarPassSeasonsData,
                     [&accounts, &clock, &switches](OperationCall& call, const std::optional<NoRecord>&)
                     {
                         // Run only to check the token; the player id is dropped, since the
                         // season's numbers are the same for every player.
                         accounts.Run([&](Transaction& t)
                                      { t.RequirePlayer(call.AccessToken(), call.Operation().Name); });
                         return SeasonsAt(clock.UtcNow(), switches.Season());
                     });

    operations.Serve(Init::InitializeTutorial,
                     [&accounts, &ledger, &challenges, &streaks, &dailyGifts, catalogue, &clock,
                      &switches](OperationCall& call, const auto& request)
                     {
                         // Called for its check alone: nothing in the request is used afterwards.
                         RequireRequest(call, request);
                         const std::shared_ptr<const CatalogueFixtures> state = catalogue->Current();
                         const CatalogueFixtures& c = *state;
                         // Filled through the lambda's reference captures, because the transaction
                         // returns only the player. They are moved into the reply once it has
                         // ended.
                         Rewards::Responses::UserStreakModel streak;
                         std::vector<Rewards::Responses::GiftResponse> dailyGiftInfo;
                         std::optional<Rewards::Responses::UserChallengeResultModel> result;
                         PlayerWithState player = accounts.Run(
                             [&](Transaction& t)
                             {
                                 PlayerWithState found = RequirePlayerAccount(call, t, ledger, c, clock.UtcNow());
                                 streak = streaks.Read(t, found.account.Id);
                                 dailyGiftInfo = dailyGifts.Gifts(t, found.account.Id, clock.UtcNow());
                                 result = challenges.TutorialResult(t, found.account.Id);
                                 return found;
                             });

                         Users::Responses::ClientServicesDataModel services;
                         // The sets go out whole, without Newer, divided between `services` and
                         // `content`; none of them appears in both.
                         services.Categories = c.Categories.Items;
                         services.Collections = c.Collections.Items;
                         services.Colors = c.Colors.Items;
                         services.Styles = c.Styles.Items;
                         services.TattooLocations = c.TattooLocations;
                         services.Brands = c.Brands;
                         services.Levels = c.Levels.Items;
                         // Also sets the balance, the rewards, the exchange rates and the profile,
                         // so these are not assigned separately here.
                         FillOwned(services, player);
                         services.LooksMetadata = LooksMetadataOf(call.ServerBaseUrl());
                         services.DressupMetadata = DressupMetadataOf(call.ServerBaseUrl());
                         services.ChallengeMetadata = ChallengeMetadataOf(call.ServerBaseUrl());
                         services.EnvironmentModel = TutorialEnvironment(c);
                         services.UserStreak = std::move(streak);
                         services.DailyGiftInfo = std::move(dailyGiftInfo);
                         services.StreaksRewards = StreakStore::RewardTable(c);

                         Users::Responses::ContentItemsData content;
                         content.Makeups = c.Makeups.Items;
                         content.HairGroups = c.HairGroups.Items;
                         content.Stickers = c.Stickers.Items;
                         content.SkinTones = c.SkinTones.Items;
                         content.Clothes = c.Clothes.Clothes;
                         content.TattooCollections = c.TattooCollections;

                         Users::Responses::TutorialInitializationResponse reply;
                         reply.ClientServicesInit = std::move(services);
                         // The assignments to TutorialData rely on Edit() giving access to the
                         // same value each time, so that a later one keeps what an earlier one
                         // set.
                         reply.TutorialData.Edit().TutorialContent = std::move(content);
                         reply.TutorialData.Edit().TutorialChallenge = challenges.TutorialChallenge(clock.UtcNow());
                         reply.TutorialData.Edit().Result = std::move(result);
                         reply.TutorialData.Edit().LookPreviewPath = std::string(TutorialLookPreviewPath);
                         if (switches.TakeCorrupt())
                             return Corrupt<Users::Responses::TutorialInitializationResponse>();
                         // Moved, because the reply holds copies of whole catalogue sets.
                         return Compressed<Users::Responses::TutorialInitializationResponse>(std::move(reply));
                     });

    // The catalogue has one translation: the texts of every language are the same.
    operations.Serve(Init::UpdateLanguage,
                     [&accounts, catalogue](OperationCall& call, const auto& request)
                     {
                         const auto& change = RequireRequest(call, request);
                         const std::shared_ptr<const CatalogueFixtures> state = catalogue->Current();
                         const CatalogueFixtures& c = *state;
                         accounts.Run(
                             [&](Transaction& t)
                             {
                                 // The player comes from the access token, so a request can change
                                 // only the caller's own language. Both steps share one
                                 // transaction, and nothing is stored if the token is refused.
                                 int player = t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                                 t.SetLanguage(player, change.Language);
                             });
                         // Clothes, brands and levels are not among the sets sent back here. The
                         // reply does not depend on the language just stored.
                         Users::Responses::UpdateLanguageResponse reply;
                         reply.Categories = c.Categories.Items;
                         reply.Makeups = c.Makeups.Items;
                         reply.HairGroups = c.HairGroups.Items;
                         reply.Stickers = c.Stickers.Items;
                         reply.SkinTones = c.SkinTones.Items;
                         reply.Collections = c.Collections.Items;
                         reply.Colors = c.Colors.Items;
                         reply.Styles = c.Styles.Items;
                         reply.TattooCollections = c.TattooCollections;
                         reply.TattooLocations = c.TattooLocations;
                         return reply;
                     });
}

} // namespace DevServer
