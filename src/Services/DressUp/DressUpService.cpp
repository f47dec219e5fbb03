/*
 * Edits the look being dressed and keeps its undo history. PrepareNewLook comes first and sets
 * `_currentLook`; before that the Wear methods do nothing. A Wear call changes the look, notifies
 * the items affected and ends in SaveFrame, which stores a copy in `_frames` and publishes the
 * look through UpdateViews. GoToStep moves `_currentIndex` along those copies and puts one back as
 * the current look. Tuck state lives in the look as a set of item ids, and TuckCheck keeps it in
 * line with the clothes worn.
 */
#include "Services/DressUp/DressUpService.h"

#include "Platform/Core/Exceptions.h"

#include <algorithm>
#include <limits>

namespace Drapo::DressUpServices
{

using namespace Shared::Models::Dressup::Bidirectional;

DressUpService::DressUpService(std::shared_ptr<IItemUpdateNotifier> itemUpdateNotifier,
                               std::shared_ptr<IUserClothesService> userClothesService,
                               std::shared_ptr<ApplicationLayer::UserServices::IUserStickersService> userStickersService,
                               std::shared_ptr<ApplicationLayer::UserServices::IUserTattoosService> userTattoosService,
                               std::shared_ptr<ApplicationLayer::Cache::ICacheService> cacheService,
                               std::shared_ptr<ApplicationLayer::Profile::IProfileService> profileService,
                               std::shared_ptr<ISaveLookService> saveLookService,
                               std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallengeService,
                               std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService)
    : _itemUpdateNotifier(std::move(itemUpdateNotifier)), _userClothesService(std::move(userClothesService)),
      _userStickersService(std::move(userStickersService)), _userTattoosService(std::move(userTattoosService)),
      _cacheService(std::move(cacheService)), _profileService(std::move(profileService)),
      _saveLookService(std::move(saveLookService)), _selectedChallengeService(std::move(selectedChallengeService)),
      _tutorialService(std::move(tutorialService))
{
}

void DressUpService::PrepareNewLook(LookPtr oldLook)
{
    if (oldLook == nullptr)
        throw Platform::InvalidOperationException("DressUpService: PrepareNewLook without a look");
    // SaveFrame increments before it writes, so starting from -1 puts the opening look at index 0.
    _currentIndex = -1;
    if (_profileService->IsCurrentPlayer())
        RemoveHiddenItems(*oldLook);
    // The caller's object itself becomes the current look, so later edits are visible through the
    // caller's pointer too.
    _currentLook = std::move(oldLook);
    _frames.clear();
    // Runs before SaveFrame so that the first frame doesn't store tucked ids for a look that can't
    // be tucked.
    TuckCheck();
    SaveFrame();
}

// Clothes.

void DressUpService::Wear(std::shared_ptr<const ShortClothesModel> clothes)
{
    if (_currentLook == nullptr || clothes == nullptr)
        return;
    auto& look = *_currentLook;
    // Read before anything is taken off, because the tucked ids are rebuilt further down from this
    // flag.
    const bool wasTucked = look.IsTucked();

    // Only the conflicts of the item put on count: the catalogue's table is not symmetric.
    if (const auto subCategory = _cacheService->GetSubCategoryById(clothes->SubCategoryId))
        for (int conflicting : subCategory->ConflictingSubCategoryIds.Get())
            if (const auto worn = look.GetByKey(conflicting); worn != nullptr && worn->Id != clothes->Id)
            {
                look.Remove(*worn);
                _itemUpdateNotifier->ForceUpdateItem(worn->Id);
            }

    // Picking the item already worn takes it off. Another item of the same subcategory takes over,
    // and then both ids are notified, since the display of each changes.
    const auto current = look.GetByKey(clothes->SubCategoryId);
    if (current != nullptr && current->Id == clothes->Id)
    {
        look.Remove(*clothes);
        _itemUpdateNotifier->ForceUpdateItem(clothes->Id);
    }
    else
    {
        look.Add(clothes);
        _itemUpdateNotifier->ForceUpdateItem(clothes->Id);
        if (current != nullptr)
            _itemUpdateNotifier->ForceUpdateItem(current->Id);
    }

    // The ids are rebuilt from the clothes now worn, so a tuck carries over to a new top. If
    // tucked top 10 is swapped for top 12, the set goes from {10} to {12}. TuckCheck follows and
    // empties it again if the top or bottom is gone.
    look.TuckedClothesIds().clear();
    if (wasTucked)
        for (const auto& item : look.Items())
            if (_topTuckCategories.contains(static_cast<CategoryType>(item->CategoryId)))
                look.TuckedClothesIds().insert(item->Id);
    TuckCheck();
    SaveFrame();
}

bool DressUpService::IsWearingNow(const ShortClothesModel& clothes) const
{
    // Both the id and the subcategory are passed, as Contains looks an item up by the pair.
    return _currentLook != nullptr && _currentLook->Contains(clothes.Id, clothes.SubCategoryId);
}

void DressUpService::Remove(const ShortClothesModel& clothes)
{
    if (_currentLook == nullptr)
        return;
    _currentLook->Remove(clothes);
    _itemUpdateNotifier->ForceUpdateItem(clothes.Id);
}

void DressUpService::RemoveAllItems()
{
    // Returning early on a look without items keeps an undo step that changes nothing out of the
    // history.
    if (_currentLook == nullptr || _currentLook->Count() == 0)
        return;
    // Taken before Clear, since the ids are still needed for the notifications after it.
    const auto removed = _currentLook->Items();
    _currentLook->Clear();
    TuckCheck();
    for (const auto& item : removed)
        _itemUpdateNotifier->ForceUpdateItem(item->Id);
    SaveFrame();
}

// Make-up, hair and skin tone: one slot each; the item worn already stays on.

void DressUpService::Wear(std::shared_ptr<const MakeupModel> makeup)
{
    // Unlike clothes, make-up can't be toggled off: choosing the one already worn returns here,
    // with no notification and no new frame.
    if (_currentLook == nullptr || makeup == nullptr || _currentLook->Wearing(*makeup))
        return;
    // Held before the slot is overwritten, so the replaced make-up can be told to refresh too.
    const auto previous = _currentLook->MakeUp();
    _currentLook->SetMakeUp(makeup);
    if (previous != nullptr)
        _itemUpdateNotifier->ForceUpdateMakeUp(previous->Id);
    _itemUpdateNotifier->ForceUpdateMakeUp(makeup->Id);
    SaveFrame();
}

bool DressUpService::IsWearingNow(const MakeupModel& makeup) const
{
    return _currentLook != nullptr && _currentLook->Wearing(makeup);
}

void DressUpService::Wear(std::shared_ptr<const HairModel> hair)
{
    if (_currentLook == nullptr || hair == nullptr || _currentLook->Wearing(*hair))
        return;
    // Same order as for make-up: keep the old hair, set the new one, then notify both ids. On an
    // empty slot only the new one is notified.
    const auto previous = _currentLook->Hair();
    _currentLook->SetHair(hair);
    if (previous != nullptr)
        _itemUpdateNotifier->ForceUpdateHairColor(previous->Id);
    _itemUpdateNotifier->ForceUpdateHairColor(hair->Id);
    SaveFrame();
}

bool DressUpService::IsWearingNow(const HairModel& hair) const
{
    return _currentLook != nullptr && _currentLook->Wearing(hair);
}

void DressUpService::Wear(std::shared_ptr<const SkinToneResponse> model)
{
    if (_currentLook == nullptr || model == nullptr || _currentLook->Wearing(*model))
        return;
    const auto previous = _currentLook->SkinTone();
    _currentLook->SetSkinTone(model);
    if (previous != nullptr)
        _itemUpdateNotifier->ForceUpdateSkinTone(static_cast<int>(previous->Id));
    _itemUpdateNotifier->ForceUpdateSkinTone(static_cast<int>(model->Id));
    SaveFrame();
}

bool DressUpService::IsWearingNow(const SkinToneResponse& model) const
{
    return _currentLook != nullptr && _currentLook->Wearing(model);
}

// Stickers and tattoos: one per body location.

void DressUpService::Wear(std::shared_ptr<const StickerModel> model)
{
    if (_currentLook == nullptr || model == nullptr)
        return;
    auto& look = *_currentLook;
    // A sticker already worn is toggled off, and that counts as an undo step of its own.
    if (look.Wearing(*model))
    {
        look.Remove(*model);
        _itemUpdateNotifier->ForceUpdateSticker(model->Id);
        SaveFrame();
        return;
    }
    const auto& stickers = look.Stickers();
    const auto atLocation =
        std::ranges::find_if(stickers, [&](const auto& worn) { return worn->LocationId == model->LocationId; });
    if (atLocation != stickers.end())
    {
        // A copy of the pointer, not a reference through the iterator: Remove changes the list the
        // iterator points into, and the sticker's id is still needed afterwards.
        const auto replaced = *atLocation;
        look.Remove(*replaced);
        _itemUpdateNotifier->ForceUpdateSticker(replaced->Id);
    }
    look.Add(model);
    _itemUpdateNotifier->ForceUpdateSticker(model->Id);
    SaveFrame();
}

bool DressUpService::IsWearingNow(const StickerModel& model) const
{
    return _currentLook != nullptr && _currentLook->Wearing(model);
}

void DressUpService::Wear(std::shared_ptr<const TattooModel> model)
{
    if (_currentLook == nullptr || model == nullptr)
        return;
    auto& look = *_currentLook;
    // A stored or server look may hold several tattoos at one location: all of them make way.
    std::vector<std::shared_ptr<const TattooModel>> others;
    // Gathered first and removed in a second loop, because removing while walking the look's own
    // list would disturb the iteration. With tattoos 5 and 7 at the location of a new tattoo 9,
    // both are collected here, taken off below, and 9 is added.
    for (const auto& worn : look.Tattoos())
        if (worn->LocationId == model->LocationId && worn->Id != model->Id)
            others.push_back(worn);
    for (const auto& other : others)
    {
        look.Remove(*other);
        _itemUpdateNotifier->ForceUpdateTattoo(other->Id);
    }
    if (look.Wearing(*model))
        look.Remove(*model);
    else
        look.Add(model);
    _itemUpdateNotifier->ForceUpdateTattoo(model->Id);
    SaveFrame();
}

bool DressUpService::IsWearingNow(const TattooModel& model) const
{
    return _currentLook != nullptr && _currentLook->Wearing(model);
}

// Tuck.

bool DressUpService::Worn(const std::set<CategoryType>& categories) const
{
    // Reads `_currentLook` without a null check, so callers must make sure a look is set.
    const auto items = _currentLook->Items();
    return std::ranges::any_of(
        items, [&](const auto& item) { return categories.contains(static_cast<CategoryType>(item->CategoryId)); });
}

void DressUpService::TuckCheck()
{
    // A tuck needs a top and a bottom from the tuck categories. This method never tucks anything
    // itself: it updates the flag and, when either half is missing, drops the stored ids.
    if (Worn(_topTuckCategories) && Worn(_bottomTuckCategories))
    {
        _tuckAvailable = true;
        return;
    }
    _tuckAvailable = false;
    _currentLook->TuckedClothesIds().clear();
}

void DressUpService::SetTuckState(bool tucked)
{
    if (_currentLook == nullptr)
        return;
    // Checked afresh instead of relying on `_tuckAvailable`. Without the pair the request is
    // ignored and no frame is saved.
    if (!Worn(_topTuckCategories) || !Worn(_bottomTuckCategories))
    {
        _tuckAvailable = false;
        return;
    }
    _tuckAvailable = true;
    auto& tuckedIds = _currentLook->TuckedClothesIds();
    // Emptied in both cases: untucking is complete at this point, while tucking fills the set with
    // the tops worn now.
    tuckedIds.clear();
    if (tucked)
        for (const auto& item : _currentLook->Items())
            if (_topTuckCategories.contains(static_cast<CategoryType>(item->CategoryId)))
                tuckedIds.insert(item->Id);
    SaveFrame();
}

// Hidden items.

void DressUpService::RemoveHiddenItems(Network::Data::Look& look)
{
    // A hidden item stays when the user owns it; being hidden is not enough for removal.
    for (const auto& item : look.Items())
        if (item->IsHidden && !_userClothesService->ItemOwned(*item))
            look.Remove(*item);
    // Copied because Remove alters the look's sticker list during the loop; the tattoos below are
    // copied for the same reason.
    const auto stickers = look.Stickers();
    for (const auto& sticker : stickers)
        if (sticker->IsHidden && !_userStickersService->ItemOwned(*sticker))
            look.Remove(*sticker);
    const auto tattoos = look.Tattoos();
    for (const auto& tattoo : tattoos)
        if (tattoo->IsHidden && !_userTattoosService->ItemOwned(*tattoo))
            look.Remove(*tattoo);
}

// Frames.

void DressUpService::SaveFrame()
{
    // A new step after an undo overwrites the next frame and discards the rest. With five frames
    // and the index at 2, the index becomes 3, frame 3 is replaced and the resize leaves four
    // frames, so the old redo steps are gone.
    ++_currentIndex;
    const auto index = static_cast<size_t>(_currentIndex);
    // Frames hold Look objects of their own, not the shared pointer, so later changes to the slots
    // of the current look don't rewrite the history.
    if (index < _frames.size())
        _frames[index] = Network::Data::Look(*_currentLook);
    else
        _frames.emplace_back(*_currentLook);
    _frames.resize(index + 1);
    UpdateViews();
}

void DressUpService::UpdateViews()
{
    if (_profileService->IsCurrentPlayer())
        RemoveHiddenItems(*_currentLook);
    // Subscribers get the pointer to the look being edited, after the removal above, not a frozen
    // copy.
    _lookModelsUpdated.OnNext(_currentLook);
    UpdateStoryButtonsAvailability();
}

void DressUpService::GoToStep(int step)
{
    // With no frames `last` would be -1, and clamp requires its lower bound not to exceed the
    // upper one.
    if (_frames.empty())
        return;
    const int64_t last = static_cast<int64_t>(_frames.size()) - 1;
    // The sum is made in 64 bits so that a large step can't overflow, then held within the
    // history. With five frames and the index at 3, a step of 10 lands on 4 and a step of -10 on
    // 0.
    const auto target = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(_currentIndex) + step, 0, last));
    const Network::Data::Look leaving(*_currentLook);
    // A new copy of the frame, so that dressing on from here doesn't alter the stored step.
    _currentLook = std::make_shared<Network::Data::Look>(_frames[static_cast<size_t>(target)]);
    _currentIndex = target;
    RemoveHiddenItems(*_currentLook);
    TuckCheck();
    // The look left behind and the one restored are both notified, so items that came off refresh
    // as well as those put on. An item in both is notified twice.
    NotifyLook(leaving);
    NotifyLook(*_currentLook);
    UpdateViews();
}

void DressUpService::NotifyLook(const Network::Data::Look& look)
{
    if (look.SkinTone() != nullptr)
        _itemUpdateNotifier->ForceUpdateSkinTone(static_cast<int>(look.SkinTone()->Id));
    for (const auto& item : look.Items())
        _itemUpdateNotifier->ForceUpdateItem(item->Id);
    if (look.MakeUp() != nullptr)
        _itemUpdateNotifier->ForceUpdateMakeUp(look.MakeUp()->Id);
    if (look.Hair() != nullptr)
        _itemUpdateNotifier->ForceUpdateHairColor(look.Hair()->Id);
    for (const auto& sticker : look.Stickers())
        _itemUpdateNotifier->ForceUpdateSticker(sticker->Id);
}

void DressUpService::UpdateStoryButtonsAvailability()
{
    // Undo is offered away from the first frame and redo away from the last. Right after
    // PrepareNewLook there is one frame at index 0, so both are false.
    _showUndo.OnNext(_currentIndex != 0);
    _showRedo.OnNext(_currentIndex != static_cast<int>(_frames.size()) - 1);
}

void DressUpService::InvokeLookLoadCompletion(bool success)
{
    // Both outcomes carry the look that is current at this moment, which may have changed since
    // the loading began.
    if (success)
        _lookImagesUpdated.OnNext(_currentLook);
    else
        _lookImagesUpdateAborted.OnNext(_currentLook);
}

void DressUpService::SaveCurrentLook()
{
    // Nothing is saved without a look or while the tutorial service reports itself available.
    if (_currentLook == nullptr || _tutorialService->Available())
        return;
    const auto challenge = _selectedChallengeService->SelectedChallenge();
    // Without a selected challenge the look is saved under the id -1.
    _saveLookService->Save(challenge != nullptr ? challenge->Id : -1, *_currentLook);
}

void DressUpService::OnFocusChanged(bool isInFocus)
{
    // Losing focus triggers the save; regaining it does nothing.
    if (!isInFocus)
        SaveCurrentLook();
}

} // namespace Drapo::DressUpServices
