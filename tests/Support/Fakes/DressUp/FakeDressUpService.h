#pragma once

#include "Api/DressUp/IDressUpService.h"
#include "Platform/Rx/Subject.h"
#include "Services/DressUp/Look.h"
#include "Support/Fakes/CallLog.h"

#include <memory>

namespace Support::Fakes
{

// The dress-up service as a test sets it: `look` is the current look (an empty look unless set)
// and `IsFirstLoad` a plain flag; the wear operations, steps and saves change nothing. The test
// raises the events through the subjects; `InvokeLookLoadCompletion` raises `LookImagesUpdated` or
// `LookImagesUpdateAborted` with the current look, as the service does. Every call is logged.
class FakeDressUpService : public Drapo::DressUpServices::IDressUpService
{
public:
    using HairModel = Drapo::Shared::Models::Dressup::Bidirectional::HairModel;
    using MakeupModel = Drapo::Shared::Models::Dressup::Bidirectional::MakeupModel;
    using ShortClothesModel = Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel;
    using SkinToneResponse = Drapo::Shared::Models::Dressup::Bidirectional::SkinToneResponse;
    using StickerModel = Drapo::Shared::Models::Dressup::Bidirectional::StickerModel;
    using TattooModel = Drapo::Shared::Models::Dressup::Bidirectional::TattooModel;

    // With `wearClothes` a hair colour, a make-up or a skin tone other than the worn one replaces
    // it, then `LookModelsUpdated` is raised; the worn one changes nothing.
    void Wear(std::shared_ptr<const HairModel> item) override
    {
        calls.Record("Wear", "hair", item ? item->Id : 0);
        Replace(item, &Network::Data::Look::Hair, &Network::Data::Look::SetHair);
    }
    bool IsWearingNow(const HairModel& item) const override { return look && look->Hair() && look->Hair()->Id == item.Id; }
    void Wear(std::shared_ptr<const MakeupModel> item) override
    {
        calls.Record("Wear", "make-up", item ? item->Id : 0);
        Replace(item, &Network::Data::Look::MakeUp, &Network::Data::Look::SetMakeUp);
    }
    bool IsWearingNow(const MakeupModel& item) const override
    {
        return look && look->MakeUp() && look->MakeUp()->Id == item.Id;
    }
    // With `wearClothes` the item goes on in place of its sub-category's item, or comes off when
    // it is worn, then `LookModelsUpdated` is raised (no conflicts, no undo steps).
    void Wear(std::shared_ptr<const ShortClothesModel> item) override
    {
        calls.Record("Wear", "clothes", item ? item->Id : 0);
        if (!wearClothes || !item || !look)
            return;
        auto changed = std::make_shared<Network::Data::Look>(*look);
        if (changed->Contains(item->Id, item->SubCategoryId))
            changed->Remove(*item);
        else
            changed->Add(item);
        look = changed;
        lookModelsUpdated.OnNext(look);
    }
    // Whether the current look wears the item in its sub-category.
    bool IsWearingNow(const ShortClothesModel& item) const override
    {
        return look && look->Contains(item.Id, item.SubCategoryId);
    }
    void Wear(std::shared_ptr<const SkinToneResponse> item) override
    {
        calls.Record("Wear", "skin tone", item ? static_cast<int>(item->Id) : 0);
        Replace(item, &Network::Data::Look::SkinTone, &Network::Data::Look::SetSkinTone);
    }
    bool IsWearingNow(const SkinToneResponse& item) const override
    {
        return look && look->SkinTone() && look->SkinTone()->Id == item.Id;
    }
    // With `wearClothes` a worn sticker comes off; another goes on in place of the one at its
    // location; then `LookModelsUpdated` is raised.
    void Wear(std::shared_ptr<const StickerModel> item) override
    {
        calls.Record("Wear", "sticker", item ? item->Id : 0);
        if (!wearClothes || !item || !look)
            return;
        auto changed = std::make_shared<Network::Data::Look>(*look);
        const bool worn = changed->Wearing(*item);
        for (const auto& sticker : look->Stickers())
            if (sticker && (sticker->Id == item->Id || sticker->LocationId == item->LocationId))
                changed->Remove(*sticker);
        if (!worn)
            changed->Add(item);
        look = changed;
        lookModelsUpdated.OnNext(look);
    }
    bool IsWearingNow(const StickerModel& item) const override { return look && look->Wearing(item); }
    // The same for tattoos.
    void Wear(std::shared_ptr<const TattooModel> item) override
    {
        calls.Record("Wear", "tattoo", item ? item->Id : 0);
        if (!wearClothes || !item || !look)
            return;
        auto changed = std::make_shared<Network::Data::Look>(*look);
        const bool worn = changed->Wearing(*item);
        for (const auto& tattoo : look->Tattoos())
            if (tattoo && (tattoo->Id == item->Id || tattoo->LocationId == item->LocationId))
                changed->Remove(*tattoo);
        if (!worn)
            changed->Add(item);
        look = changed;
        lookModelsUpdated.OnNext(look);
    }
    bool IsWearingNow(const TattooModel& item) const override { return look && look->Wearing(item); }
    void SetTuckState(bool tucked) override { calls.Record("SetTuckState", tucked); }
    bool TuckAvailable() const override { return tuckAvailable; }
    void OnFocusChanged(bool focus) override { calls.Record("OnFocusChanged", focus); }

    Platform::Rx::Observable<LookPtr> LookModelsUpdated() const override { return lookModelsUpdated.AsObservable(); }
    Platform::Rx::Observable<LookPtr> LookImagesUpdated() const override { return lookImagesUpdated.AsObservable(); }
    Platform::Rx::Observable<LookPtr> LookImagesUpdateAborted() const override
    {
        return lookImagesUpdateAborted.AsObservable();
    }
    Platform::Rx::Observable<bool> ShowRedo() const override { return showRedo.AsObservable(); }
    Platform::Rx::Observable<bool> ShowUndo() const override { return showUndo.AsObservable(); }

    void PrepareNewLook(LookPtr oldLook) override
    {
        calls.Record("PrepareNewLook", oldLook);
        look = std::move(oldLook);
    }
    LookPtr CurrentLook() const override { return look; }
    bool IsFirstLoad() const override { return isFirstLoad; }
    void SetIsFirstLoad(bool value) override
    {
        calls.Record("SetIsFirstLoad", value);
        isFirstLoad = value;
    }
    void GoToStep(int step) override { calls.Record("GoToStep", step); }
    // With `wearClothes` every piece of clothing comes off (stickers and the rest stay), then
    // `LookModelsUpdated` is raised.
    void RemoveAllItems() override
    {
        calls.Record("RemoveAllItems");
        if (!wearClothes || !look)
            return;
        auto changed = std::make_shared<Network::Data::Look>(*look);
        changed->Clear();
        look = changed;
        lookModelsUpdated.OnNext(look);
    }
    void Remove(const ShortClothesModel& clothes) override { calls.Record("Remove", clothes.Id); }
    void InvokeLookLoadCompletion(bool success) override
    {
        calls.Record("InvokeLookLoadCompletion", success);
        (success ? lookImagesUpdated : lookImagesUpdateAborted).OnNext(look);
    }
    void UpdateStoryButtonsAvailability() override { calls.Record("UpdateStoryButtonsAvailability"); }
    void RemoveHiddenItems(Network::Data::Look&) override { calls.Record("RemoveHiddenItems"); }
    void SaveCurrentLook() override { calls.Record("SaveCurrentLook"); }

    LookPtr look = std::make_shared<Network::Data::Look>();
    bool isFirstLoad = true;
    bool tuckAvailable = false;
    bool wearClothes = false;
    Platform::Rx::Subject<LookPtr> lookModelsUpdated;
    Platform::Rx::Subject<LookPtr> lookImagesUpdated;
    Platform::Rx::Subject<LookPtr> lookImagesUpdateAborted;
    Platform::Rx::Subject<bool> showRedo;
    Platform::Rx::Subject<bool> showUndo;
    CallLog calls;

private:
    template <typename T, typename TGet, typename TSet>
    void Replace(const std::shared_ptr<const T>& item, TGet get, TSet set)
    {
        if (!wearClothes || !item || !look)
            return;
        const auto& worn = ((*look).*get)();
        if (worn && worn->Id == item->Id)
            return;
        auto changed = std::make_shared<Network::Data::Look>(*look);
        ((*changed).*set)(item);
        look = changed;
        lookModelsUpdated.OnNext(look);
    }
};

} // namespace Support::Fakes
