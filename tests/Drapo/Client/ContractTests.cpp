/*
 * Calls the operations of the client's contracts one after another and checks both directions of
 * the wire format. A table pairs each contract method with the server's description of it, and
 * templates derive from the method's signature which reply to serve, how to make the call and how
 * to write the result back as text. The test first installs the replies on the server, then
 * connects, then runs each row with a request and, where the operation takes one, also without.
 * Comparing JSON text lets one loop handle all result types, with no need for equality operators
 * on the records.
 */
#include "ClientTestSupport.h"
#include "Operations.h"
#include "Platform/Text/Json.h"

namespace ClientTests
{
namespace
{

namespace Json = Platform::Text::Json;
namespace Operations = DevServer::Operations;
namespace Shared = Drapo::Shared;
using Platform::Text::JsonOptions;

// Tells an optional result from a plain one at compile time, so that the helpers below can unwrap
// it before serializing. This primary template is the answer for types that are not optional.
template <typename T> struct IsOptional : std::false_type
{
};
// The more specialized match: std::optional<int> lands here and yields true, plain int stays with
// the template above.
template <typename T> struct IsOptional<std::optional<T>> : std::true_type
{
};
// Marks results wrapped in Compressed, which Sample has to build from the inner record instead of
// reading the wrapper itself from JSON.
template <typename T> struct IsCompressed : std::false_type
{
};
// Matches only the wrapper itself. For an optional of a compressed record, IsOptional has to be
// applied first, and its value_type then tested here.
template <typename T> struct IsCompressed<Shared::Models::Compressed<T>> : std::true_type
{
};

// A result the server answers: the record as an empty object reads (a compressed one holding
// that), so that records built by their constructors are made as the reader makes them.
template <typename T> T Sample()
{
    // The inner type is taken from what Value() points to, with reference and const removed: for
    // Compressed<X> the dereferenced value is an X reference, so "{}" is read as X and the wrapper
    // is built around it. The expression sits in decltype and is never evaluated, so no T has to
    // exist.
    if constexpr (IsCompressed<T>::value)
        return T(Json::Deserialize<std::remove_cvref_t<decltype(*std::declval<T>().Value())>>("{}"));
    else
        return Json::Deserialize<T>("{}");
}

// The JSON the server will answer for a method returning R. It is written with the server's
// options because it stands for the server's side of the wire; ReadBack uses the same options,
// which makes the two texts comparable.
template <typename R> std::optional<std::string> ReplyOf()
{
    // A void method has no reply at all, which is different from a reply holding an empty record.
    // `if constexpr` also keeps the other branches from being instantiated, as Sample<void> would
    // not compile.
    if constexpr (std::is_void_v<R>)
        return std::nullopt;
    else if constexpr (IsOptional<R>::value)
        return Json::Serialize(Sample<typename R::value_type>(), JsonOptions::ServerHub());
    else
        return Json::Serialize(Sample<R>(), JsonOptions::ServerHub());
}

// The result as the client read it, written back as the server writes it ("" for none).
template <typename R> Platform::Task<std::string> ReadBack(Platform::Task<R> call)
{
    // Both branches must produce a string, so that Sent can hold one task type whatever the
    // contract method returns.
    if constexpr (std::is_void_v<R>)
    {
        // A void call is still awaited, so a failure on the server or in the client surfaces
        // through the returned task.
        co_await call;
        co_return std::string();
    }
    else
    {
        // The task is a by-value parameter and so lives in the coroutine frame, where it stays
        // valid across the suspension here. An optional without a value is written as "null"
        // below; as ReplyOf serves a real record for optional results, a value lost on the way
        // shows up as a mismatch.
        R value = co_await call;
        if constexpr (IsOptional<R>::value)
            co_return value ? Json::Serialize(*value, JsonOptions::ServerHub()) : std::string("null");
        else
            co_return Json::Serialize(value, JsonOptions::ServerHub());
    }
}

// What one call leaves to check: the pending result and the request text that the server should
// have received.
struct Sent
{
    // Still running when it is returned; the test has to pump the frame loop until it completes.
    Platform::Task<std::string> result;
    // The request as the client wrote it; none for a call without one.
    std::optional<std::string> request;
};

// One operation with its types erased: the templates below put everything that depends on the
// contract, result or request type into strings and a std::function, so that rows of different
// signatures fit in one vector.
struct Row
{
    std::string name;
    // Not owned. It points at the operation's description, which must outlive the row, so Op has
    // to be given a lasting object and not a temporary.
    const DevServer::OperationInfo* info;
    // False for operations whose method has no parameter; the test then skips the pass without a
    // request, which would only repeat the first.
    bool takesRequest;
    // Computed once when the row is built, then used both as the answer served and as the text
    // expected back.
    std::optional<std::string> reply;
    std::function<Sent(Drapo::Client::HubrixClient& client, bool withRequest)> call;
};

// A contract operation with a request, called through its contract as game code calls it.
template <typename C, typename R, typename Q>
Row Op(std::string name, const DevServer::OperationInfo& info,
       Platform::Task<R> (C::*member)(std::optional<Q>))
{
    // R and Q are deduced from the member pointer, so the table does not name them. A contract
    // method whose signature changes gets a matching reply and request by itself, and one that
    // fits neither overload of Op no longer compiles.
    return {std::move(name), &info, true, ReplyOf<R>(),
            [member](Drapo::Client::HubrixClient& client, bool withRequest)
            {
                // Left empty when `withRequest` is false, which tests an absent request as opposed
                // to a default one.
                std::optional<Q> request;
                std::optional<std::string> written;
                if (withRequest)
                {
                    // A default-constructed request is enough, since the check is on how it
                    // travels and not on what it holds.
                    request.emplace();
                    // Written before the call, because the request is moved away below. These are
                    // the client's options, unlike those of the replies, so the text can be
                    // compared with what the server received.
                    written = Json::Serialize(*request, JsonOptions::Hub());
                }
                // The call goes through the contract's base class, not the client type. This also
                // settles names that two contracts share, such as DeleteAccount in IServerAccount
                // and IServerUsers.
                C& contract = client;
                return Sent{ReadBack<R>((contract.*member)(std::move(request))), written};
            }};
}

// Chosen for methods without a parameter: their pointer type does not match the overload above, so
// no flag is needed in the table.
template <typename C, typename R>
Row Op(std::string name, const DevServer::OperationInfo& info, Platform::Task<R> (C::*member)())
{
    // The lambda ignores its second argument and reports no request, which the test expects to
    // find on the server as well.
    return {std::move(name), &info, false, ReplyOf<R>(),
            [member](Drapo::Client::HubrixClient& client, bool)
            {
                C& contract = client;
                return Sent{ReadBack<R>((contract.*member)()), std::nullopt};
            }};
}

// The full list of calls to check. An operation added to a contract is covered only once it has a
// row here, and a row must name the same operation three times: in the label, in the server's
// description and in the contract method. A mismatch between the last two shows up as a call count
// of zero on the expected hub method.
std::vector<Row> EveryOperation()
{
    // The label carries the contract's name as well, because the method name alone would not tell
    // the two DeleteAccount rows apart in a failure message.
    return {
        Op("IServerAccount.VerifyAccess", Operations::IServerAccount::VerifyAccess.Info,
           &Shared::IServerAccount::VerifyAccess),
        Op("IServerAccount.IsAccountDeleted", Operations::IServerAccount::IsAccountDeleted.Info,
           &Shared::IServerAccount::IsAccountDeleted),
        Op("IServerAccount.CreateNewAccount", Operations::IServerAccount::CreateNewAccount.Info,
           &Shared::IServerAccount::CreateNewAccount),
        Op("IServerAccount.LoadExistingAccountOrCreateNew",
           Operations::IServerAccount::LoadExistingAccountOrCreateNew.Info,
           &Shared::IServerAccount::LoadExistingAccountOrCreateNew),
        Op("IServerAccount.IsProgressConnectedToFirebase",
           Operations::IServerAccount::IsProgressConnectedToFirebase.Info,
           &Shared::IServerAccount::IsProgressConnectedToFirebase),
        Op("IServerAccount.LoadProgressFromOrSaveToFirebaseAfterTutorial",
           Operations::IServerAccount::LoadProgressFromOrSaveToFirebaseAfterTutorial.Info,
           &Shared::IServerAccount::LoadProgressFromOrSaveToFirebaseAfterTutorial),
        Op("IServerAccount.SaveProgressToFirebase", Operations::IServerAccount::SaveProgressToFirebase.Info,
           &Shared::IServerAccount::SaveProgressToFirebase),
        Op("IServerAccount.DeleteAccount", Operations::IServerAccount::DeleteAccount.Info,
           &Shared::IServerAccount::DeleteAccount),
        Op("IServerAccount.LoadProgressFromFirebase",
           Operations::IServerAccount::LoadProgressFromFirebase.Info,
           &Shared::IServerAccount::LoadProgressFromFirebase),
        Op("IServerAccount.GetConnectedSignInProviders",
           Operations::IServerAccount::GetConnectedSignInProviders.Info,
           &Shared::IServerAccount::GetConnectedSignInProviders),
        Op("IServerAnalytics.CollectEvents", Operations::IServerAnalytics::CollectEvents.Info,
           &Shared::IServerAnalytics::CollectEvents),
        Op("IServerAnalytics.CollectInstallationId", Operations::IServerAnalytics::CollectInstallationId.Info,
           &Shared::IServerAnalytics::CollectInstallationId),
        Op("IServerAuthentication.RegisterUserAnonymously",
           Operations::IServerAuthentication::RegisterUserAnonymously.Info,
           &Shared::IServerAuthentication::RegisterUserAnonymously),
        Op("IServerAuthentication.RegisterUserViaFirebase",
           Operations::IServerAuthentication::RegisterUserViaFirebase.Info,
           &Shared::IServerAuthentication::RegisterUserViaFirebase),
        Op("IServerAuthentication.IsUserRegistered", Operations::IServerAuthentication::IsUserRegistered.Info,
           &Shared::IServerAuthentication::IsUserRegistered),
        Op("IServerAuthentication.LoginAnonymously", Operations::IServerAuthentication::LoginAnonymously.Info,
           &Shared::IServerAuthentication::LoginAnonymously),
        Op("IServerAuthentication.LoginViaFirebase", Operations::IServerAuthentication::LoginViaFirebase.Info,
           &Shared::IServerAuthentication::LoginViaFirebase),
        Op("IServerAuthentication.LoginViaRecoverableFacebook",
           Operations::IServerAuthentication::LoginViaRecoverableFacebook.Info,
           &Shared::IServerAuthentication::LoginViaRecoverableFacebook),
        Op("IServerBalance.GetBalance", Operations::IServerBalance::GetBalance.Info,
           &Shared::IServerBalance::GetBalance),
        Op("IServerBalance.ExchangeCurrency", Operations::IServerBalance::ExchangeCurrency.Info,
           &Shared::IServerBalance::ExchangeCurrency),
        Op("IServerBalance.BuyMerchandise", Operations::IServerBalance::BuyMerchandise.Info,
           &Shared::IServerBalance::BuyMerchandise),
        Op("IServerChallenges.GetViewedChallenges", Operations::IServerChallenges::GetViewedChallenges.Info,
           &Shared::IServerChallenges::GetViewedChallenges),
        Op("IServerChallenges.GetAllChallenges", Operations::IServerChallenges::GetAllChallenges.Info,
           &Shared::IServerChallenges::GetAllChallenges),
        Op("IServerChallenges.SubmitLook", Operations::IServerChallenges::SubmitLook.Info,
           &Shared::IServerChallenges::SubmitLook),
        Op("IServerChallenges.SubmitCompressedLook", Operations::IServerChallenges::SubmitCompressedLook.Info,
           &Shared::IServerChallenges::SubmitCompressedLook),
        Op("IServerChallenges.MarkChallengeViewed", Operations::IServerChallenges::MarkChallengeViewed.Info,
           &Shared::IServerChallenges::MarkChallengeViewed),
        Op("IServerChallenges.GetLabelColors", Operations::IServerChallenges::GetLabelColors.Info,
           &Shared::IServerChallenges::GetLabelColors),
        Op("IServerCloset.OwnDressup", Operations::IServerCloset::OwnDressup.Info,
           &Shared::IServerCloset::OwnDressup),
        Op("IServerCloset.OwnClothes", Operations::IServerCloset::OwnClothes.Info,
           &Shared::IServerCloset::OwnClothes),
        Op("IServerCloset.OwnHair", Operations::IServerCloset::OwnHair.Info, &Shared::IServerCloset::OwnHair),
        Op("IServerCloset.OwnMakeup", Operations::IServerCloset::OwnMakeup.Info,
           &Shared::IServerCloset::OwnMakeup),
        Op("IServerCloset.OwnTattoos", Operations::IServerCloset::OwnTattoos.Info,
           &Shared::IServerCloset::OwnTattoos),
        Op("IServerCloset.OwnSticker", Operations::IServerCloset::OwnSticker.Info,
           &Shared::IServerCloset::OwnSticker),
        Op("IServerCloset.RenewClothes", Operations::IServerCloset::RenewClothes.Info,
           &Shared::IServerCloset::RenewClothes),
        Op("IServerDailyGifts.GetDailyGift", Operations::IServerDailyGifts::GetDailyGift.Info,
           &Shared::IServerDailyGifts::GetDailyGift),
        Op("IServerDailyGifts.ClaimDailyGift", Operations::IServerDailyGifts::ClaimDailyGift.Info,
           &Shared::IServerDailyGifts::ClaimDailyGift),
        Op("IServerDailyGifts.ClaimDailyGiftAfterSubscription",
           Operations::IServerDailyGifts::ClaimDailyGiftAfterSubscription.Info,
           &Shared::IServerDailyGifts::ClaimDailyGiftAfterSubscription),
        Op("IServerDoomsday.RegisterAccessTokenValidationFailure",
           Operations::IServerDoomsday::RegisterAccessTokenValidationFailure.Info,
           &Shared::IServerDoomsday::RegisterAccessTokenValidationFailure),
        Op("IServerHolidayGifts.ClaimHolidayGift", Operations::IServerHolidayGifts::ClaimHolidayGift.Info,
           &Shared::IServerHolidayGifts::ClaimHolidayGift),
        Op("IServerInitialization.InitializeClient", Operations::IServerInitialization::InitializeClient.Info,
           &Shared::IServerInitialization::InitializeClient),
        Op("IServerInitialization.InitializeTutorial",
           Operations::IServerInitialization::InitializeTutorial.Info,
           &Shared::IServerInitialization::InitializeTutorial),
        Op("IServerInitialization.UpdateLanguage", Operations::IServerInitialization::UpdateLanguage.Info,
           &Shared::IServerInitialization::UpdateLanguage),
        Op("IServerInitialization.GetLooksMetadata", Operations::IServerInitialization::GetLooksMetadata.Info,
           &Shared::IServerInitialization::GetLooksMetadata),
        Op("IServerInitialization.GetAllClothes", Operations::IServerInitialization::GetAllClothes.Info,
           &Shared::IServerInitialization::GetAllClothes),
        Op("IServerInitialization.GetCompressedAllClothes",
           Operations::IServerInitialization::GetCompressedAllClothes.Info,
           &Shared::IServerInitialization::GetCompressedAllClothes),
        Op("IServerInitialization.GetClothesCategories",
           Operations::IServerInitialization::GetClothesCategories.Info,
           &Shared::IServerInitialization::GetClothesCategories),
        Op("IServerInitialization.GetSkinTones", Operations::IServerInitialization::GetSkinTones.Info,
           &Shared::IServerInitialization::GetSkinTones),
        Op("IServerInitialization.GetCollections", Operations::IServerInitialization::GetCollections.Info,
           &Shared::IServerInitialization::GetCollections),
        Op("IServerInitialization.GetColors", Operations::IServerInitialization::GetColors.Info,
           &Shared::IServerInitialization::GetColors),
        Op("IServerInitialization.GetStyles", Operations::IServerInitialization::GetStyles.Info,
           &Shared::IServerInitialization::GetStyles),
        Op("IServerInitialization.GetMakeups", Operations::IServerInitialization::GetMakeups.Info,
           &Shared::IServerInitialization::GetMakeups),
        Op("IServerInitialization.GetHairGroups", Operations::IServerInitialization::GetHairGroups.Info,
           &Shared::IServerInitialization::GetHairGroups),
        Op("IServerInitialization.GetStickers", Operations::IServerInitialization::GetStickers.Info,
           &Shared::IServerInitialization::GetStickers),
        Op("IServerInitialization.GetLevels", Operations::IServerInitialization::GetLevels.Info,
           &Shared::IServerInitialization::GetLevels),
        Op("IServerInitialization.GetLastHardUpdateDateTime",
           Operations::IServerInitialization::GetLastHardUpdateDateTime.Info,
           &Shared::IServerInitialization::GetLastHardUpdateDateTime),
        Op("IServerIronSource.ExchangeIronSourceRewards",
           Operations::IServerIronSource::ExchangeIronSourceRewards.Info,
           &Shared::IServerIronSource::ExchangeIronSourceRewards),
        Op("IServerNews.GetActualPopups", Operations::IServerNews::GetActualPopups.Info,
           &Shared::IServerNews::GetActualPopups),
        Op("IServerNews.GetPopupMetadata", Operations::IServerNews::GetPopupMetadata.Info,
           &Shared::IServerNews::GetPopupMetadata),
        Op("IServerRewards.ClaimChallengeRewards", Operations::IServerRewards::ClaimChallengeRewards.Info,
           &Shared::IServerRewards::ClaimChallengeRewards),
        Op("IServerRewards.ClaimLevelRewards", Operations::IServerRewards::ClaimLevelRewards.Info,
           &Shared::IServerRewards::ClaimLevelRewards),
        Op("IServerRewards.ClaimUserStarPassRewards",
           Operations::IServerRewards::ClaimUserStarPassRewards.Info,
           &Shared::IServerRewards::ClaimUserStarPassRewards),
        Op("IServerRewards.ClaimStreakReward", Operations::IServerRewards::ClaimStreakReward.Info,
           &Shared::IServerRewards::ClaimStreakReward),
        Op("IServerStarPass.GetStarPassSeasonsData", Operations::IServerStarPass::GetStarPassSeasonsData.Info,
           &Shared::IServerStarPass::GetStarPassSeasonsData),
        Op("IServerStarPass.AcceptStarPassSeason", Operations::IServerStarPass::AcceptStarPassSeason.Info,
           &Shared::IServerStarPass::AcceptStarPassSeason),
        Op("IServerStorage.Save", Operations::IServerStorage::Save.Info, &Shared::IServerStorage::Save),
        Op("IServerStorage.Load", Operations::IServerStorage::Load.Info, &Shared::IServerStorage::Load),
        Op("IServerStorage.Delete", Operations::IServerStorage::Delete.Info, &Shared::IServerStorage::Delete),
        Op("IServerTapJoy.ExchangeTapJoyRewards", Operations::IServerTapJoy::ExchangeTapJoyRewards.Info,
           &Shared::IServerTapJoy::ExchangeTapJoyRewards),
        Op("IServerTime.GetUtcTime", Operations::IServerTime::GetUtcTime.Info,
           &Shared::IServerTime::GetUtcTime),
        Op("IServerUsers.LinkFirebaseCredentials", Operations::IServerUsers::LinkFirebaseCredentials.Info,
           &Shared::IServerUsers::LinkFirebaseCredentials),
        Op("IServerUsers.VerifyFirebaseProvider", Operations::IServerUsers::VerifyFirebaseProvider.Info,
           &Shared::IServerUsers::VerifyFirebaseProvider),
        Op("IServerUsers.UpdatePushToken", Operations::IServerUsers::UpdatePushToken.Info,
           &Shared::IServerUsers::UpdatePushToken),
        Op("IServerUsers.UpdateUserName", Operations::IServerUsers::UpdateUserName.Info,
           &Shared::IServerUsers::UpdateUserName),
        Op("IServerUsers.UpdateUserLook", Operations::IServerUsers::UpdateUserLook.Info,
           &Shared::IServerUsers::UpdateUserLook),
        Op("IServerUsers.GetFullUserDetails", Operations::IServerUsers::GetFullUserDetails.Info,
           &Shared::IServerUsers::GetFullUserDetails),
        Op("IServerUsers.SaveOnboardingSteps", Operations::IServerUsers::SaveOnboardingSteps.Info,
           &Shared::IServerUsers::SaveOnboardingSteps),
        Op("IServerUsers.GetOnboardingStatus", Operations::IServerUsers::GetOnboardingStatus.Info,
           &Shared::IServerUsers::GetOnboardingStatus),
        Op("IServerUsers.GetUserLooks", Operations::IServerUsers::GetUserLooks.Info,
           &Shared::IServerUsers::GetUserLooks),
        Op("IServerUsers.DeleteAccount", Operations::IServerUsers::DeleteAccount.Info,
           &Shared::IServerUsers::DeleteAccount),
        Op("IServerVoting.GetVotingData", Operations::IServerVoting::GetVotingData.Info,
           &Shared::IServerVoting::GetVotingData),
        Op("IServerVoting.Vote", Operations::IServerVoting::Vote.Info, &Shared::IServerVoting::Vote),
        Op("INetwork.GetNetworkInformation", Operations::INetwork::GetNetworkInformation.Info,
           &Shared::INetwork::GetNetworkInformation),
        Op("IServerZudaExchange.ZudaExchange", Operations::IServerZudaExchange::ZudaExchange.Info,
           &Shared::IServerZudaExchange::ZudaExchange),
        Op("IServerTapResearchExchange.TapResearchExchange",
           Operations::IServerTapResearchExchange::TapResearchExchange.Info,
           &Shared::IServerTapResearchExchange::TapResearchExchange),
    };
}

// Adds nothing to the base fixture; it gives the test below a suite name of its own.
class ContractTest : public HubrixTest
{
};

// Every operation of every contract, called through its contract: the hub method of its own
// name, the request as its one argument (none for an operation without one, and for an absent
// request), and the server's record read back whole.
TEST_F(ContractTest, EveryOperationInvokesItsHubMethodAndReadsItsResultBack)
{
    // Kept in a local for the whole test, since both loops refer to its rows and the second one
    // calls through them.
    auto rows = EveryOperation();
    for (const auto& row : rows)
    {
        // Copied so that the handler owns its text and does not depend on the loop variable.
        auto reply = row.reply;
        Operations().ServeJson(
            *row.info, [reply](DevServer::OperationCall&, const std::optional<std::string>&, JsonOptions)
            { return reply; });
    }
    // Connecting comes after the replies are installed, so each operation has its handler before
    // the first call can arrive.
    Connect();

    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The hub method must carry the operation's bare name, without the contract in front:
        // "GetBalance", not "IServerBalance.GetBalance".
        EXPECT_EQ(row.info->HubMethod, row.info->Name);
        // Looked up by hub method, so the two DeleteAccount rows work on the same counters.
        auto& seen = Operations().Switches(row.info->HubMethod);
        // The pass with a request comes first; for an operation without a parameter it is simply
        // the only pass.
        for (bool withRequest : {true, false})
        {
            if (!withRequest && !row.takesRequest)
                continue;
            // Clears what an earlier pass or a row with the same hub method left behind; without
            // it the count of one below would fail on the second call.
            seen.Reset();
            Sent sent = row.call(*client, withRequest);
            // A void operation has no reply and ReadBack gives an empty string for it, so
            // value_or("") makes the two sides agree. For the others the text must survive the
            // whole trip: served, read into a record by the client, and written again.
            EXPECT_EQ(Await(sent.result), row.reply.value_or("")) << "with request: " << withRequest;
            // Exactly one call: zero would mean that the client invoked another hub method, two
            // that it sent the request twice.
            EXPECT_EQ(seen.Calls(), 1);
            // Compares optionals, so an absent request must arrive as no argument at all and not
            // as an empty record.
            EXPECT_EQ(seen.LastRequest(), sent.request);
            if (withRequest && row.takesRequest)
            {
                // Guards the comparison above, which would also hold if both sides were empty.
                EXPECT_TRUE(sent.request.has_value());
            }
        }
    }
    // Both deletions reach the one hub method.
    EXPECT_EQ(Operations::IServerAccount::DeleteAccount.Info.HubMethod, "DeleteAccount");
    // Two contracts declare this operation, yet on the wire they cannot be told apart by name, so
    // renaming one side alone would break this expectation.
    EXPECT_EQ(Operations::IServerUsers::DeleteAccount.Info.HubMethod, "DeleteAccount");
}

} // namespace
} // namespace ClientTests
