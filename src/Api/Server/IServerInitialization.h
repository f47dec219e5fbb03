/*
 * Declares the calls that give the client its starting data: the start-up replies, a language
 * change and the catalogue sets. Large replies come in one of two wrappers: Compressed around a
 * whole reply, which the caller has to unpack, or HashedCollection around a list of one item type.
 * Clothes fit neither pattern, having a record of their own that is offered both plain and
 * compressed. The interface keeps no state and enforces no order between the calls, so any
 * sequence a start-up needs is up to the caller.
 */
#pragma once

#include "Drapo/Shared/Models/Compressed.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/AllClothesResponse.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/CategoryModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/CollectionModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ColorModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairGroupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/MakeupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinToneResponse.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StyleModel.h"
#include "Drapo/Shared/Models/HashedCollection.h"
#include "Drapo/Shared/Models/Looks/LooksMetadata.h"
#include "Drapo/Shared/Models/Rewards/Responses/LevelModel.h"
#include "Drapo/Shared/Models/Users/Requests/InitializationRequest.h"
#include "Drapo/Shared/Models/Users/Requests/TutorialInitializationRequest.h"
#include "Drapo/Shared/Models/Users/Requests/UpdateUserLanguageRequest.h"
#include "Drapo/Shared/Models/Users/Responses/InitializationResponse.h"
#include "Drapo/Shared/Models/Users/Responses/LastHardUpdateDateTimeResponse.h"
#include "Drapo/Shared/Models/Users/Responses/TutorialInitializationResponse.h"
#include "Drapo/Shared/Models/Users/Responses/UpdateLanguageResponse.h"
#include "Platform/Tasks/Task.h"

#include <optional>

namespace Drapo::Shared
{

// The start-up replies, the language, the look metadata and the item catalogue sets with their
// checksums.
class IServerInitialization
{
public:
    // No result below is optional, so by the rule in IServerContract a reply without a record
    // fails the task; a catalogue set with no items must still arrive as a record. The set getters
    // take no argument, so a call cannot tell the server which checksum the client already holds.
    // Method names are part of the agreement with the hub: GetStickers stands for a hub method of
    // that name, while REST uses the route. A new pure virtual here must be implemented by each
    // transport and by the proxy, since all of them implement the combined contract.
    virtual ~IServerInitialization() = default;

    // POST "/api/Initialization"
    virtual Platform::Task<Models::Compressed<Models::Users::Responses::InitializationResponse>>
    InitializeClient(std::optional<Models::Users::Requests::InitializationRequest> request) = 0;
    // POST "/api/Initialization/TutorialInitialization"
    virtual Platform::Task<Models::Compressed<Models::Users::Responses::TutorialInitializationResponse>>
    InitializeTutorial(std::optional<Models::Users::Requests::TutorialInitializationRequest> request) = 0;
    // PUT "/api/users/updateUserLanguage"
    virtual Platform::Task<Models::Users::Responses::UpdateLanguageResponse>
    UpdateLanguage(std::optional<Models::Users::Requests::UpdateUserLanguageRequest> request) = 0;
    // GET "/api/Initialization/LooksMetadata"
    virtual Platform::Task<Models::Looks::LooksMetadata> GetLooksMetadata() = 0;
    // GET "/api/clothes"
    virtual Platform::Task<Models::Dressup::Bidirectional::AllClothesResponse> GetAllClothes() = 0;
    // GET "/api/clothes"; REST runs GetAllClothes and wraps its result
    virtual Platform::Task<Models::Compressed<Models::Dressup::Bidirectional::AllClothesResponse>>
    GetCompressedAllClothes() = 0;
    // GET "/api/Initialization/ClothesCategories"
    virtual Platform::Task<Models::HashedCollection<Models::Dressup::Bidirectional::CategoryModel>>
    GetClothesCategories() = 0;
    // GET "/api/Initialization/SkinTones"
    virtual Platform::Task<Models::HashedCollection<Models::Dressup::Bidirectional::SkinToneResponse>>
    GetSkinTones() = 0;
    // GET "/api/Initialization/Collections"
    virtual Platform::Task<Models::HashedCollection<Models::Dressup::Bidirectional::CollectionModel>>
    GetCollections() = 0;
    // GET "/api/Initialization/Colors"
    virtual Platform::Task<Models::HashedCollection<Models::Dressup::Bidirectional::ColorModel>>
    GetColors() = 0;
    // GET "/api/Initialization/Styles"
    virtual Platform::Task<Models::HashedCollection<Models::Dressup::Bidirectional::StyleModel>>
    GetStyles() = 0;
    // GET "/api/Initialization/Makeups"
    virtual Platform::Task<Models::HashedCollection<Models::Dressup::Bidirectional::MakeupModel>>
    GetMakeups() = 0;
    // GET "/api/Initialization/HairGroups"
    virtual Platform::Task<Models::HashedCollection<Models::Dressup::Bidirectional::HairGroupModel>>
    GetHairGroups() = 0;
    // GET "/api/Initialization/Stickers"
    virtual Platform::Task<Models::HashedCollection<Models::Dressup::Bidirectional::StickerModel>>
    GetStickers() = 0;
    // GET "/api/Initialization/Levels"
    virtual Platform::Task<Models::HashedCollection<Models::Rewards::Responses::LevelModel>> GetLevels() = 0;
    // GET "/api/Initialization/LastHardUpdateDateTime"
    virtual Platform::Task<Models::Users::Responses::LastHardUpdateDateTimeResponse>
    GetLastHardUpdateDateTime() = 0;
};

} // namespace Drapo::Shared
