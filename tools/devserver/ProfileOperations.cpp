/*
 * Registers the handlers behind the user-profile and per-device storage operations in the server's
 * operation table. A handler first checks what it uses of the request's fields, then does its
 * reading or writing inside one accounts.Run transaction, and returns either a response record or
 * NoRecord. The user operations take the acting player from the call's access token; the storage
 * ones address an entry by device id and key instead. A look travels as JSON: the look update
 * stores a serialised response, and ProfileOf later parses that same text back into the full
 * profile.
 */
#include "ProfileOperations.h"

#include <algorithm>

#include "OperationRequests.h"
#include "OperationTable.h"
#include "Operations.h"
#include "Platform/Crypto/NewGuid.h"
#include "Platform/Text/Json.h"

namespace DevServer
{

namespace
{

using namespace Drapo::Shared::Models;
using Transaction = AccountStore::Transaction;

// These limits are inclusive. MaxLooksPage is an int, unlike its neighbours, because it is
// compared with a signed Take that may arrive negative.
constexpr size_t MaxNameLength = 12;
constexpr size_t MaxPushTokenLength = 4096;
constexpr size_t MaxDeviceIdLength = 64;
constexpr size_t MaxLookItems = 100;
constexpr size_t MaxOnboardingSteps = 64;
constexpr int MaxLooksPage = 100;
constexpr size_t MinStorageDeviceId = 3;
constexpr size_t MaxStorageDeviceId = 64;
constexpr size_t MaxStorageKey = 128;
constexpr size_t MaxStoredValueBytes = 64 * 1024;

// A live account, as asked for by its profile id.
StoredAccount RequireProfile(const OperationCall& call, Transaction& transaction, int profileId)
{
    // A deleted account gets the same answer as one that was never created, so callers need no
    // check of their own for the Deleted flag.
    auto account = transaction.FindAccount(profileId);
    if (!account || account->Deleted)
        throw BadRequestError("The player " + std::to_string(profileId) + " of " + std::string(call.Operation().Name) +
                              " does not exist.");
    // This hands back a copy. Setters called later in the same transaction leave it unchanged,
    // which the name update relies on to report the old name.
    return *account;
}

} // namespace

// Level is fixed at 1 here, whatever the account holds. The look is filled in only when one has
// been stored; otherwise the profile keeps the Look it was constructed with.
Users::Responses::FullUserDetailsResponse ProfileOf(const StoredAccount& account)
{
    Users::Responses::FullUserDetailsResponse profile(account.Id, false);
    profile.Name = account.Name;
    profile.Level = 1;
    profile.Language = account.Language;
    profile.RegistrationDate = account.Created;
    if (account.LookJson)
        profile.Look = Platform::Text::Json::Deserialize<Looks::UserLookResponse>(*account.LookJson);
    return profile;
}

// Call this while setting up the table. The handlers run later and keep a reference to the
// accounts, so the store must outlive the table's use of them.
void ServeProfileOperations(OperationTable& operations, AccountStore& accounts)
{
    namespace Ops = Operations::IServerUsers;
    // NOTE: every reference captured here lives in the server's context, as the table does.

    operations.Serve(Ops::UpdatePushToken,
                     [&accounts](OperationCall& call, const auto& request)
                     {
                         const auto& update = RequireRequest(call, request);
                         const std::string& token = RequireText(call, "Token", update.Token, 1, MaxPushTokenLength);
                         auto deviceId = OptionalText(call, "DeviceId", update.DeviceId, MaxDeviceIdLength);
                         accounts.Run(
                             [&](Transaction& t)
                             {
                                 // The player comes from the token and not from a field of the
                                 // request, so a call can only set the push token of the player it
                                 // is signed in as.
                                 int player = t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                                 t.SetPushToken(player, token, deviceId);
                             });
                         return NoRecord{};
                     });

    operations.Serve(Ops::UpdateUserName,
                     [&accounts](OperationCall& call, const auto& request)
                     {
                         const std::string& name =
                             RequireText(call, "UserName", RequireRequest(call, request).UserName, 1, MaxNameLength);
                         return accounts.Run(
                             [&](Transaction& t)
                             {
                                 int player = t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                                 // The account is read before SetName, since the event needs the
                                 // name as it was. Swapping the two steps would make the outcome
                                 // depend on whether the store had already changed.
                                 auto account = RequireProfile(call, t, player);
                                 t.SetName(player, name);
                                 // Stays null when the account had no name yet, so a first naming
                                 // is reported as a change from null rather than from an empty
                                 // string.
                                 Platform::Nullable<std::string> oldName;
                                 if (account.Name)
                                     oldName = *account.Name;
                                 return Events::UserNameUpdateEvent(std::move(oldName), name);
                             });
                     });

    operations.Serve(Ops::UpdateUserLook,
                     [&accounts](OperationCall& call, const auto& request)
                     {
                         const auto& update = RequireRequest(call, request);
                         // Clothes and tattoos are bounded separately: 100 of each pass, while 101
                         // of either do not.
                         RequireAtMost(call, "Clothes", update.Clothes, MaxLookItems);
                         RequireAtMost(call, "TattooIds", update.TattooIds, MaxLookItems);
                         return accounts.Run(
                             [&](Transaction& t)
                             {
                                 // The look is built from scratch, not merged with the stored one:
                                 // an item left out of the update is gone after the save.
                                 Looks::UserLookResponse look;
                                 look.ProfileId = t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                                 // Each save gets a fresh Uid, even when the clothes and other
                                 // choices are the same as before.
                                 look.Uid = Platform::Crypto::NewGuid();
                                 look.MakeupId = update.MakeupId;
                                 look.HairId = update.HairId;
                                 look.SkinToneId = update.SkinToneId;
                                 look.Clothes = update.Clothes;
                                 look.TattooIds = update.TattooIds;
                                 // The stored text is made from the very object that is returned,
                                 // after all its fields are set. A field assigned below this line
                                 // would reach the caller but be absent from later profiles.
                                 t.SetLook(look.ProfileId, Platform::Text::Json::Serialize(look));
                                 return look;
                             });
                     });

    operations.Serve(Ops::GetFullUserDetails,
                     [&accounts](OperationCall& call, const auto& request)
                     {
                         return accounts.Run(
                             [&](Transaction& t)
                             {
                                 int player = t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                                 // Without a request, or without a ProfileId in it, players get
                                 // their own details. Player 7 asking with no id sees 7; asking
                                 // with id 9 sees 9. The token is needed in both cases.
                                 int profileId = request && request->ProfileId ? *request->ProfileId : player;
                                 return ProfileOf(RequireProfile(call, t, profileId));
                             });
                     });

    // Each save carries every step passed so far; a step stored before is kept all the same, so
    // that nothing a player passed is lost to an older device's save.
    operations.Serve(Ops::SaveOnboardingSteps,
                     [&accounts](OperationCall& call, const auto& request)
                     {
                         const auto& save = RequireRequest(call, request);
                         RequireAtMost(call, "OnboardingSteps", save.OnboardingSteps, MaxOnboardingSteps);
                         accounts.Run(
                             [&](Transaction& t)
                             {
                                 int player = t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                                 std::vector<int> steps = RequireProfile(call, t, player).OnboardingSteps;
                                 // New steps are appended in the order they arrive. With 1 and 2
                                 // stored, a save of 2, 3, 3 gives 1, 2, 3: the search covers the
                                 // growing list, so repeats within one request are dropped too.
                                 for (auto step : save.OnboardingSteps.Get())
                                     if (std::find(steps.begin(), steps.end(), static_cast<int>(step)) == steps.end())
                                         steps.push_back(static_cast<int>(step));
                                 t.SetOnboardingSteps(player, steps);
                             });
                         return NoRecord{};
                     });

    operations.Serve(Ops::GetOnboardingStatus,
                     [&accounts](OperationCall& call, const std::optional<NoRecord>&)
                     {
                         return accounts.Run(
                             [&](Transaction& t)
                             {
                                 int player = t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                                 Users::Responses::OnboardingStatusResponse response;
                                 // Looping over a member of the returned temporary is sound,
                                 // because the range reference extends the whole account's
                                 // lifetime to the end of the loop. Calling a function on that
                                 // member that returns a reference would lose this.
                                 for (int step : RequireProfile(call, t, player).OnboardingSteps)
                                     response.CompletedOnboardingSteps.Edit().push_back(
                                         static_cast<Users::Bidirectional::OnboardingSteps>(step));
                                 return response;
                             });
                     });

    // No player has submitted looks here yet: every existing player's list is empty.
    operations.Serve(Ops::GetUserLooks,
                     [&accounts](OperationCall& call, const auto& request)
                     {
                         const auto& page = RequireRequest(call, request);
                         // Both ends are allowed: Take of 0 or 100 passes, -1 or 101 is refused.
                         // Skip has no upper limit.
                         if (page.Take < 0 || page.Take > MaxLooksPage || page.Skip < 0)
                             throw BadRequestError("The request of " + std::string(call.Operation().Name) +
                                                   " needs Take of 0 to " + std::to_string(MaxLooksPage) +
                                                   " and a Skip of 0 or more.");
                         return accounts.Run(
                             [&](Transaction& t)
                             {
                                 // The returned id is not needed; the call is made for its check
                                 // of the token. The next line likewise discards the account and
                                 // serves to refuse an unknown or deleted profile instead of
                                 // answering with an empty list.
                                 t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                                 RequireProfile(call, t, page.ProfileId);
                                 return Users::Responses::ShortUserLooksResponse(
                                     std::vector<Users::Responses::ShortUserLookModel>());
                             });
                     });

    namespace StorageOps = Operations::IServerStorage;
    operations.Serve(StorageOps::Save,
                     [&accounts](OperationCall& call, const auto& request)
                     {
                         const auto& save = RequireRequest(call, request);
                         const std::string& device =
                             RequireText(call, "DeviceId", save.DeviceId, MinStorageDeviceId, MaxStorageDeviceId);
                         const std::string& key = RequireText(call, "Key", save.Key, 1, MaxStorageKey);
                         // The null test must come first, as Get is only reached for a value that
                         // is present. An empty string is accepted; 65536 bytes still fit and
                         // 65537 do not.
                         if (save.Value.IsNull() || save.Value.Get().size() > MaxStoredValueBytes)
                             throw BadRequestError("The request of " + std::string(call.Operation().Name) +
                                                   " needs a Value of at most " + std::to_string(MaxStoredValueBytes) +
                                                   " bytes.");
                         accounts.Run([&](Transaction& t) { t.StoreText(device, key, save.Value.Get()); });
                         return NoRecord{};
                     });

    operations.Serve(StorageOps::Load,
                     [&accounts](OperationCall& call, const auto& request)
                     {
                         const auto& load = RequireRequest(call, request);
                         // The bounds match those of Save, and Delete uses them as well, so any
                         // device and key that could be stored can also be read and removed.
                         // Change them in all three together.
                         const std::string& device =
                             RequireText(call, "DeviceId", load.DeviceId, MinStorageDeviceId, MaxStorageDeviceId);
                         const std::string& key = RequireText(call, "Key", load.Key, 1, MaxStorageKey);
                         Storage::LoadFromStorageResponse response;
                         response.Value = accounts.Run([&](Transaction& t) { return t.StoredText(device, key); });
                         return response;
                     });

    operations.Serve(StorageOps::Delete,
                     [&accounts](OperationCall& call, const auto& request)
                     {
                         const auto& remove = RequireRequest(call, request);
                         const std::string& device =
                             RequireText(call, "DeviceId", remove.DeviceId, MinStorageDeviceId, MaxStorageDeviceId);
                         const std::string& key = RequireText(call, "Key", remove.Key, 1, MaxStorageKey);
                         accounts.Run([&](Transaction& t) { t.DeleteText(device, key); });
                         return NoRecord{};
                     });
}

} // namespace DevServer
