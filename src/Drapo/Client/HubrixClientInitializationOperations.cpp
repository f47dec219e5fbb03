// The hub client's operations of IServerInitialization, IServerIronSource, IServerNews: each one line over
// the invocation routine. The operations are spread over a few files so that they compile in parallel.

#include "Drapo/Client/Detail/HubrixInvoke.h"
#include "Drapo/Client/HubrixClient.h"

namespace Drapo::Client
{

// The answer is handed over still wrapped in Compressed. Nothing is unpacked here, so the caller
// has to do that before it can read the InitializationResponse.
Platform::Task<Shared::Models::Compressed<Shared::Models::Users::Responses::InitializationResponse>>
HubrixClient::InitializeClient(std::optional<Shared::Models::Users::Requests::InitializationRequest> request)
{
    // The wrapper is part of the requested type. Asking for the bare InitializationResponse would
    // fail to compile against the return type or, if both were changed, no longer describe the
    // wrapped answer.
    return InvokeAsync<Shared::Models::Compressed<Shared::Models::Users::Responses::InitializationResponse>>(
        std::move(request), "InitializeClient");
}

// Has its own request and response types beside those of InitializeClient, but the answer is
// wrapped in the same way, so the caller's unpacking step applies here too.
Platform::Task<Shared::Models::Compressed<Shared::Models::Users::Responses::TutorialInitializationResponse>>
HubrixClient::InitializeTutorial(
    std::optional<Shared::Models::Users::Requests::TutorialInitializationRequest> request)
{
    return InvokeAsync<
        Shared::Models::Compressed<Shared::Models::Users::Responses::TutorialInitializationResponse>>(
        std::move(request), "InitializeTutorial");
}

// The answer is an UpdateLanguageResponse and not a fresh InitializationResponse, so data that the
// caller got from InitializeClient is not replaced by this call.
Platform::Task<Shared::Models::Users::Responses::UpdateLanguageResponse> HubrixClient::UpdateLanguage(
    std::optional<Shared::Models::Users::Requests::UpdateUserLanguageRequest> request)
{
    return InvokeAsync<Shared::Models::Users::Responses::UpdateLanguageResponse>(std::move(request),
                                                                                 "UpdateLanguage");
}

Platform::Task<Shared::Models::Looks::LooksMetadata> HubrixClient::GetLooksMetadata()
{
    return InvokeAsync<Shared::Models::Looks::LooksMetadata>(std::nullopt, "GetLooksMetadata");
}

// The plain form of GetCompressedAllClothes. Both carry an AllClothesResponse, so callers can
// switch between them by adding or leaving out the unpacking.
Platform::Task<Shared::Models::Dressup::Bidirectional::AllClothesResponse> HubrixClient::GetAllClothes()
{
    return InvokeAsync<Shared::Models::Dressup::Bidirectional::AllClothesResponse>(std::nullopt,
                                                                                   "GetAllClothes");
}

// As with GetAllClothes there is no request, so the choice between the plain and the wrapped
// answer lies in the operation's name and not in a parameter.
Platform::Task<Shared::Models::Compressed<Shared::Models::Dressup::Bidirectional::AllClothesResponse>>
HubrixClient::GetCompressedAllClothes()
{
    return InvokeAsync<
        Shared::Models::Compressed<Shared::Models::Dressup::Bidirectional::AllClothesResponse>>(
        std::nullopt, "GetCompressedAllClothes");
}

// The first of nine operations, up to GetLevels, that fetch a HashedCollection and differ in
// element type and string. None takes a request, so a caller cannot pass along a hash that it
// already holds; any comparison has to come after the answer.
Platform::Task<Shared::Models::HashedCollection<Shared::Models::Dressup::Bidirectional::CategoryModel>>
HubrixClient::GetClothesCategories()
{
    return InvokeAsync<
        Shared::Models::HashedCollection<Shared::Models::Dressup::Bidirectional::CategoryModel>>(
        std::nullopt, "GetClothesCategories");
}

Platform::Task<Shared::Models::HashedCollection<Shared::Models::Dressup::Bidirectional::SkinToneResponse>>
HubrixClient::GetSkinTones()
{
    return InvokeAsync<
        Shared::Models::HashedCollection<Shared::Models::Dressup::Bidirectional::SkinToneResponse>>(
        std::nullopt, "GetSkinTones");
}

// The wrapper and the element have similar names: HashedCollection is the container, and
// CollectionModel is the element type in it.
Platform::Task<Shared::Models::HashedCollection<Shared::Models::Dressup::Bidirectional::CollectionModel>>
HubrixClient::GetCollections()
{
    return InvokeAsync<
        Shared::Models::HashedCollection<Shared::Models::Dressup::Bidirectional::CollectionModel>>(
        std::nullopt, "GetCollections");
}

// Colors, styles, makeups, hair groups and stickers are separate calls. Nothing here fetches them
// together or in a set order, so a caller that needs several has to await each one.
Platform::Task<Shared::Models::HashedCollection<Shared::Models::Dressup::Bidirectional::ColorModel>>
HubrixClient::GetColors()
{
    return InvokeAsync<Shared::Models::HashedCollection<Shared::Models::Dressup::Bidirectional::ColorModel>>(
        std::nullopt, "GetColors");
}

Platform::Task<Shared::Models::HashedCollection<Shared::Models::Dressup::Bidirectional::StyleModel>>
HubrixClient::GetStyles()
{
    return InvokeAsync<Shared::Models::HashedCollection<Shared::Models::Dressup::Bidirectional::StyleModel>>(
        std::nullopt, "GetStyles");
}

Platform::Task<Shared::Models::HashedCollection<Shared::Models::Dressup::Bidirectional::MakeupModel>>
HubrixClient::GetMakeups()
{
    return InvokeAsync<Shared::Models::HashedCollection<Shared::Models::Dressup::Bidirectional::MakeupModel>>(
        std::nullopt, "GetMakeups");
}

Platform::Task<Shared::Models::HashedCollection<Shared::Models::Dressup::Bidirectional::HairGroupModel>>
HubrixClient::GetHairGroups()
{
    return InvokeAsync<
        Shared::Models::HashedCollection<Shared::Models::Dressup::Bidirectional::HairGroupModel>>(
        std::nullopt, "GetHairGroups");
}

Platform::Task<Shared::Models::HashedCollection<Shared::Models::Dressup::Bidirectional::StickerModel>>
HubrixClient::GetStickers()
{
    return InvokeAsync<
        Shared::Models::HashedCollection<Shared::Models::Dressup::Bidirectional::StickerModel>>(
        std::nullopt, "GetStickers");
}

// The element type comes from the Rewards models, while the other hashed collections in this group
// hold types from Dressup::Bidirectional.
Platform::Task<Shared::Models::HashedCollection<Shared::Models::Rewards::Responses::LevelModel>>
HubrixClient::GetLevels()
{
    return InvokeAsync<Shared::Models::HashedCollection<Shared::Models::Rewards::Responses::LevelModel>>(
        std::nullopt, "GetLevels");
}

// Answers with a response type around the value, so the caller reads the time from that object and
// not from the task's result directly.
Platform::Task<Shared::Models::Users::Responses::LastHardUpdateDateTimeResponse>
HubrixClient::GetLastHardUpdateDateTime()
{
    return InvokeAsync<Shared::Models::Users::Responses::LastHardUpdateDateTimeResponse>(
        std::nullopt, "GetLastHardUpdateDateTime");
}

// Nothing about the reward is passed in, and what comes back is DrapoEvents, so the outcome has to
// be read from those events.
Platform::Task<Shared::Models::Events::DrapoEvents> HubrixClient::ExchangeIronSourceRewards()
{
    return InvokeAsync<Shared::Models::Events::DrapoEvents>(std::nullopt, "ExchangeIronSourceRewards");
}

// The popups depend on a request, while GetPopupMetadata takes none. The two are independent
// calls, and this method does not fetch the metadata first.
Platform::Task<Shared::Models::Users::Responses::InformationalPopupsResponse> HubrixClient::GetActualPopups(
    std::optional<Shared::Models::Users::Requests::InformationalPopupsRequest> request)
{
    return InvokeAsync<Shared::Models::Users::Responses::InformationalPopupsResponse>(std::move(request),
                                                                                      "GetActualPopups");
}

Platform::Task<Shared::Models::Users::Responses::InformationalPopupMetadata> HubrixClient::GetPopupMetadata()
{
    return InvokeAsync<Shared::Models::Users::Responses::InformationalPopupMetadata>(std::nullopt,
                                                                                     "GetPopupMetadata");
}

} // namespace Drapo::Client
