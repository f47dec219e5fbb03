#pragma once

// The dress-up screen's item lists as a test sets them: the bar's categories, the hair groups and
// colours, the make-ups, the skin tones and the tattoos. Each list is a subject that replays its last value to
// a new subscriber (the categories and the lists start null, as the services do); the fetches are
// logged and change nothing unless the test hangs an action on them.

#include "Api/Cache/ISkinService.h"
#include "Api/DressUp/IClothesTypesService.h"
#include "Api/DressUp/IHairService.h"
#include "Api/DressUp/IMakeUpService.h"
#include "Api/DressUp/ITattooService.h"
#include "Platform/Rx/BehaviorSubject.h"
#include "Support/Fakes/CallLog.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Support::Fakes
{

template <typename T> using FakeList = std::shared_ptr<const std::vector<std::shared_ptr<const T>>>;

// Records of T, shared, in the given order.
template <typename T> FakeList<T> ListOf(std::vector<T> records)
{
    auto list = std::make_shared<std::vector<std::shared_ptr<const T>>>();
    for (auto& record : records)
        list->push_back(std::make_shared<const T>(std::move(record)));
    return list;
}

class FakeClothesTypes final : public Drapo::DressUpServices::IClothesTypesService
{
public:
    using Category = Drapo::Shared::Models::Dressup::Bidirectional::CategoryModel;

    Platform::Rx::Observable<FakeList<Category>> AvailableTypes() const override { return types.AsObservable(); }

    Platform::Rx::BehaviorSubject<FakeList<Category>> types{nullptr};
};

class FakeHairService final : public Drapo::ApplicationLayer::DressUpServices::IHairService
{
public:
    using HairGroup = Drapo::Shared::Models::Dressup::Bidirectional::HairGroupModel;
    using Hair = Drapo::Shared::Models::Dressup::Bidirectional::HairModel;

    Platform::Rx::Observable<FakeList<HairGroup>> FilteredItems() const override { return groups.AsObservable(); }
    Platform::Rx::Observable<FakeList<Hair>> Colors() const override { return colors.AsObservable(); }
    int OwnedCount() const override { return ownedCount; }
    void Fetch() override
    {
        calls.Record("Fetch");
        if (onFetch)
            onFetch();
    }
    void FetchColors(std::shared_ptr<const HairGroup> group) override
    {
        calls.Record("FetchColors", group ? group->Id : 0);
        if (onFetchColors)
            onFetchColors(group);
    }

    Platform::Rx::BehaviorSubject<FakeList<HairGroup>> groups{nullptr};
    Platform::Rx::BehaviorSubject<FakeList<Hair>> colors{nullptr};
    int ownedCount = 0;
    std::function<void()> onFetch;
    std::function<void(const std::shared_ptr<const HairGroup>&)> onFetchColors;
    CallLog calls;
};

class FakeMakeUpService final : public Drapo::ApplicationLayer::DressUpServices::IMakeUpService
{
public:
    using MakeUp = Drapo::Shared::Models::Dressup::Bidirectional::MakeupModel;

    Platform::Rx::Observable<FakeList<MakeUp>> FilteredItems() const override { return makeUps.AsObservable(); }
    int OwnedCount() const override { return ownedCount; }
    void Fetch() override
    {
        calls.Record("Fetch");
        if (onFetch)
            onFetch();
    }

    Platform::Rx::BehaviorSubject<FakeList<MakeUp>> makeUps{nullptr};
    int ownedCount = 0;
    std::function<void()> onFetch;
    CallLog calls;
};

class FakeSkinService final : public Drapo::ApplicationLayer::Cache::ISkinService
{
public:
    using Skin = Drapo::Shared::Models::Dressup::Bidirectional::SkinToneResponse;

    std::vector<std::shared_ptr<const Skin>> Skins() const override { return skins; }
    std::shared_ptr<const Skin> GetSkin(Drapo::Shared::Models::Dressup::Bidirectional::SkinTone tone) const override
    {
        for (const auto& skin : skins)
            if (skin && skin->Id == tone)
                return skin;
        return nullptr;
    }

    std::vector<std::shared_ptr<const Skin>> skins;
};

// The tattoo list: `tattoos` is what is published; `UpdateFilteredModels` is logged with its ids,
// `FetchAll` by name.
class FakeTattooService final : public Sources::Drapo::ApplicationLayer::DressUpServices::Tattoos::ITattooService
{
public:
    using Tattoo = Drapo::Shared::Models::Dressup::Bidirectional::TattooModel;

    Platform::Rx::Observable<FakeList<Tattoo>> FilteredModels() const override { return tattoos.AsObservable(); }
    void UpdateFilteredModels(std::span<const int> ids) override
    {
        calls.Record("UpdateFilteredModels", std::vector<int>(ids.begin(), ids.end()));
    }
    void FetchAll() override { calls.Record("FetchAll"); }

    Platform::Rx::BehaviorSubject<FakeList<Tattoo>> tattoos{nullptr};
    CallLog calls;
};

} // namespace Support::Fakes
