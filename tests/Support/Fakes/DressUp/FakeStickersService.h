#pragma once

#include "Api/DressUp/IStickersService.h"
#include "Platform/Rx/Subject.h"
#include "Support/Fakes/CallLog.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Support::Fakes
{

// The sticker list source as a test sets it: only what the test hands to `Publish` is published
// (to the subscribers of the moment); a dress-code fetch is logged with its category ("Fetch(3)",
// "none" without one), the other calls by name; `onFetchAll` runs inside `FetchAll`.
class FakeStickersService : public Drapo::ApplicationLayer::DressUpServices::IStickersService
{
public:
    using Sticker = Drapo::Shared::Models::Dressup::Bidirectional::StickerModel;

    Platform::Rx::Observable<Drapo::ApplicationLayer::DressUpServices::ItemList<Sticker>> FilteredModels() const override
    {
        return _models.AsObservable();
    }
    void UpdateFilteredModels(std::span<const int> ids) override
    {
        calls.Record("UpdateFilteredModels", std::vector<int>(ids.begin(), ids.end()));
    }
    void FetchAll() override
    {
        calls.Record("FetchAll");
        if (onFetchAll)
            onFetchAll();
    }
    std::string RemoteConfigKey() const override { return "stickersModel"; }
    void UpdateModel(const Drapo::ApplicationLayer::DressUpServices::StickersRemoteModel&) override
    {
        calls.Record("UpdateModel");
    }
    int UnlockLevel() const override { return unlockLevel; }
    int OwnedCount() const override { return ownedCount; }
    void Fetch(const Drapo::Shared::Models::Dressup::Bidirectional::StickerFilterModel& filter) override
    {
        calls.Record("Fetch", filter.StickerCategoryId);
    }

    void Publish(Drapo::ApplicationLayer::DressUpServices::ItemList<Sticker> list) { _models.OnNext(std::move(list)); }

    int unlockLevel = 0;
    int ownedCount = 0;
    CallLog calls;
    std::function<void()> onFetchAll;

private:
    Platform::Rx::Subject<Drapo::ApplicationLayer::DressUpServices::ItemList<Sticker>> _models;
};

} // namespace Support::Fakes
