/*
 * Rebuilds a look from saved ids in three stages: start from the player's defaults, overwrite them
 * with the saved values if there are any, then resolve the ids and assemble the look.
 */
#include "Presenters/DressUp/Commands/LoadSavedLook.h"

#include "Services/DressUp/Look.h"

namespace Drapo::DressUpServices
{

using namespace Shared::Models::Dressup::Bidirectional;

LoadSavedLook::LoadSavedLook(std::shared_ptr<ISaveLookService> saveLookService,
                             std::shared_ptr<ApplicationLayer::Cache::ICacheService> cacheService,
                             std::shared_ptr<ApplicationLayer::UserServices::IUserData> userData,
                             std::shared_ptr<ApplicationLayer::Cache::ISkinService> skinService)
    : _saveLookService(std::move(saveLookService)), _cacheService(std::move(cacheService)),
      _userData(std::move(userData)), _skinService(std::move(skinService))
{
}

Platform::Rx::Observable<IDressUpService::LookPtr>
LoadSavedLook::Execute(std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel> challenge)
{
    // A null challenge has no id to load by, so it takes the same path as a challenge without a
    // save.
    const auto info = challenge != nullptr ? _saveLookService->Load(challenge->Id) : std::nullopt;

    int makeUpId = _userData->DefaultMakeupId();
    int hairId = _userData->DefaultHairId();
    auto skinToneId = _userData->DefaultSkinToneId();
    std::vector<std::shared_ptr<const ShortClothesModel>> clothes;
    std::set<int> tucked;
    std::vector<std::shared_ptr<const StickerModel>> stickers;
    std::vector<std::shared_ptr<const TattooModel>> tattoos;
    if (info)
    {
        // Lost ids are skipped and the order kept: saved 5, 9, 7 with 9 gone gives the items 5 and
        // 7.
        for (int id : info->Clothes.Get())
            if (auto item = _cacheService->GetClothesById(id))
                clothes.push_back(std::move(item));
        // Tucked ids are copied without a catalogue lookup; the set keeps a repeated id once.
        tucked.insert(info->TuckClothes.Get().begin(), info->TuckClothes.Get().end());
        for (int id : info->Stickers.Get())
            if (auto sticker = _cacheService->GetStickerById(id))
                stickers.push_back(std::move(sticker));
        for (int id : info->Tattoos.Get())
            if (auto tattoo = _cacheService->GetTattooModelById(id))
                tattoos.push_back(std::move(tattoo));
        skinToneId = static_cast<SkinTone>(info->SkinTone);
        makeUpId = info->MakeUp;
        hairId = info->Hair;
    }

    auto look = std::make_shared<Network::Data::Look>(clothes);
    look->SetTuckedClothesIds(std::move(tucked));
    auto hair = _cacheService->GetHairById(hairId);
    // Covers a saved id the catalogue lost: saved 12 missing with default 3 looks up 3. Without a
    // save the id is already the default, so this repeats the same lookup. If the default is
    // missing too, the pointer stays null and is passed on.
    if (hair == nullptr)
        hair = _cacheService->GetHairById(_userData->DefaultHairId());
    auto makeUp = _cacheService->GetMakeUpById(makeUpId);
    if (makeUp == nullptr)
        makeUp = _cacheService->GetMakeUpById(_userData->DefaultMakeupId());
    look->SetHair(std::move(hair));
    look->SetMakeUp(std::move(makeUp));
    look->SetSkinTone(_skinService->GetSkin(skinToneId));
    for (auto& sticker : stickers)
        look->Add(std::move(sticker));
    for (auto& tattoo : tattoos)
        look->Add(std::move(tattoo));
    // The look is complete before it is handed over, so a subscriber never sees it half filled.
    return Platform::Rx::Observable<IDressUpService::LookPtr>::Return(std::move(look));
}

} // namespace Drapo::DressUpServices
