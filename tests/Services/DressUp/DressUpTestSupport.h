#pragma once

// What the dress-up rules' tests share: catalogue records built in one line, the player's
// ownership as plain id sets (clothes with their dirty set), the flash sales as a table, a
// localization whose texts are given per key, and a dress-up service that only holds a look.

#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IUserClothesService.h"
#include "Api/FlashSale/ISaleService.h"
#include "Api/User/IUserHairService.h"
#include "Api/User/IUserMakeUpService.h"
#include "Api/User/IUserStickersService.h"
#include "Api/User/IUserTattoosService.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/Rx/Subject.h"
#include "Services/DressUp/Look.h"
#include "Support/LocalizationStub.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace DressUpTests
{

using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using Drapo::Shared::Models::Balance::Currency;

inline std::shared_ptr<const ShortClothesModel> Clothes(int id, int price = 0, Currency currency = Currency::Coin,
                                                        int subCategoryId = 0, int categoryId = 0)
{
    auto item = std::make_shared<ShortClothesModel>();
    item->Id = id;
    item->Price = price;
    item->Currency = currency;
    item->SubCategoryId = subCategoryId == 0 ? id : subCategoryId;
    item->CategoryId = categoryId;
    return item;
}

template <typename T>
std::shared_ptr<const T> Item(int id, int price = 0, Currency currency = Currency::Coin, int locationId = 0)
{
    auto item = std::make_shared<T>();
    item->Id = id;
    if constexpr (requires { item->Price; })
    {
        item->Price = price;
        item->Currency = currency;
    }
    if constexpr (requires { item->LocationId; })
        item->LocationId = locationId;
    return item;
}

class FakeUserClothes final : public Drapo::DressUpServices::IUserClothesService
{
public:
    bool ItemDirty(const ShortClothesModel& clothes) const override { return dirty.contains(clothes.Id); }
    bool ItemDirty(int id) const override { return dirty.contains(id); }
    void SetDirty(const ShortClothesModel& item) override { dirty.insert(item.Id); }
    void SetOrUpdateAcquisitionDate(const ShortClothesModel&, Platform::DateTimeOffset) override {}
    Platform::DateTimeOffset GetAcquisitionDate(const ShortClothesModel&) const override { return {}; }
    const std::set<int>& Owned() const override { return owned; }
    Drapo::Shared::Models::Dressup::Requests::RenewClothesRequest
    ToRenewLook(const Drapo::ApplicationLayer::DressUpServices::CheckoutLook&) const override
    {
        return {};
    }
    Drapo::Shared::Models::Dressup::Requests::OwnDressupRequest
    ToOwnLook(const Drapo::ApplicationLayer::DressUpServices::CheckoutLook&) const override
    {
        return {};
    }
    bool ItemOwned(const ShortClothesModel& item) const override { return owned.contains(item.Id); }
    void SetOwned(std::shared_ptr<const ShortClothesModel> item) override { owned.insert(item->Id); }
    void Reset() override { owned.clear(); }

    std::set<int> owned;
    std::set<int> dirty;
};

// One ownership service over a set of ids.
template <typename TInterface, typename T> class FakeOwned : public TInterface
{
public:
    bool ItemOwned(const T& item) const override { return owned.contains(item.Id); }
    void SetOwned(std::shared_ptr<const T> item) override { owned.insert(item->Id); }
    void Reset() override { owned.clear(); }

    std::set<int> owned;
};

using FakeUserMakeUp = FakeOwned<Drapo::ApplicationLayer::UserServices::IUserMakeUpService, MakeupModel>;
using FakeUserTattoos = FakeOwned<Drapo::ApplicationLayer::UserServices::IUserTattoosService, TattooModel>;

class FakeUserStickers final
    : public FakeOwned<Drapo::ApplicationLayer::UserServices::IUserStickersService, StickerModel>
{
public:
    using FakeOwned::SetOwned;
    void SetOwned(const OwnedStickerModel&) override {}
    void SetUsed(const Drapo::Shared::Models::Events::UsedStickerEvent&) override {}
    std::optional<int> TryGetOwnedCount(int stickerId) const override
    {
        return owned.contains(stickerId) ? std::optional<int>(1) : std::nullopt;
    }
};

class FakeUserHair final : public Drapo::ApplicationLayer::UserServices::IUserHairService
{
public:
    bool ItemOwned(const HairGroupModel&) const override { return true; }
    void SetOwned(std::shared_ptr<const HairGroupModel>) override {}
    bool ItemOwned(const HairModel& item) const override { return owned.contains(item.Id); }
    void SetOwned(std::shared_ptr<const HairModel> item) override { owned.insert(item->Id); }
    void Reset() override { owned.clear(); }

    std::set<int> owned;
};

class FakeSales final : public Drapo::ApplicationLayer::FlashSaleService::ISaleService
{
public:
    using SaleType = Drapo::Shared::Models::FlashSales::SaleType;

    Platform::Rx::Observable<Platform::Unit> OnSaleStateChanged() const override { return _changed.AsObservable(); }
    void Initialize(const Drapo::Shared::Models::Users::Responses::InitializationResponse&) override {}
    std::shared_ptr<const Drapo::ApplicationLayer::FlashSaleService::DiscountInfo>
    GetDiscountInfo(int id, std::optional<SaleType> saleType) const override
    {
        if (!saleType)
            return nullptr;
        const auto found = discounts.find({*saleType, id});
        if (found == discounts.end())
            return nullptr;
        return std::make_shared<Drapo::ApplicationLayer::FlashSaleService::DiscountInfo>(
            Drapo::ApplicationLayer::FlashSaleService::DiscountInfo{found->second, {}});
    }
    bool IsFlashSaleActive() const override { return !discounts.empty(); }
    std::optional<Platform::DateTime> GetNearestSaleEndingTime() const override { return std::nullopt; }
    std::vector<int> GetDiscountedClothesIds() const override { return {}; }
    std::vector<int> GetDiscountedHairsIds() const override { return {}; }
    std::vector<int> GetDiscountedTattoosIds() const override { return {}; }

    std::map<std::pair<SaleType, int>, int> discounts;

private:
    Platform::Rx::Subject<Platform::Unit> _changed;
};

// Texts by key ("" for a key it has not been given); positional parameters are replaced as
// "{i}", and every call with parameters is recorded as "key: v0, v1".
class FakeLocalization final : public Support::LocalizationStub
{
public:
    Framework::Core::Extensions::AsyncEvent<>& LanguageHasChanged() override { return _languageChanged; }
    std::string GetLocalization(const std::string& key) override
    {
        const auto found = texts.find(key);
        return found == texts.end() ? std::string() : found->second;
    }
    std::string GetLocalizationWithParams(const std::string& key,
                                          const Platform::Text::OrderedMap<std::string, std::string>& map) override
    {
        return PathParameters(map, GetLocalization(key));
    }
    std::string GetLocalizationWithDefaultParams(const std::string& key, const std::vector<std::string>& values) override
    {
        std::string call = key + ":";
        Platform::Text::OrderedMap<std::string, std::string> args;
        for (size_t i = 0; i < values.size(); ++i)
        {
            args.Set(std::to_string(i), values[i]);
            call += (i == 0 ? " " : ", ") + values[i];
        }
        calls.push_back(call);
        return PathParameters(args, GetLocalization(key));
    }

    std::map<std::string, std::string> texts;
    std::vector<std::string> calls;

private:
    Framework::Core::Extensions::AsyncEvent<> _languageChanged;
};

// Holds the look being edited and nothing else (for the services that only read it).
class LookHolder final : public Drapo::DressUpServices::IDressUpService
{
public:
    void Wear(std::shared_ptr<const HairModel>) override {}
    bool IsWearingNow(const HairModel&) const override { return false; }
    void Wear(std::shared_ptr<const MakeupModel>) override {}
    bool IsWearingNow(const MakeupModel&) const override { return false; }
    void Wear(std::shared_ptr<const ShortClothesModel>) override {}
    bool IsWearingNow(const ShortClothesModel&) const override { return false; }
    void Wear(std::shared_ptr<const SkinToneResponse>) override {}
    bool IsWearingNow(const SkinToneResponse&) const override { return false; }
    void Wear(std::shared_ptr<const StickerModel>) override {}
    bool IsWearingNow(const StickerModel&) const override { return false; }
    void Wear(std::shared_ptr<const TattooModel>) override {}
    bool IsWearingNow(const TattooModel&) const override { return false; }
    void SetTuckState(bool) override {}
    bool TuckAvailable() const override { return false; }
    void OnFocusChanged(bool) override {}
    Platform::Rx::Observable<LookPtr> LookModelsUpdated() const override { return _looks.AsObservable(); }
    Platform::Rx::Observable<LookPtr> LookImagesUpdated() const override { return _looks.AsObservable(); }
    Platform::Rx::Observable<LookPtr> LookImagesUpdateAborted() const override { return _looks.AsObservable(); }
    Platform::Rx::Observable<bool> ShowRedo() const override { return _flags.AsObservable(); }
    Platform::Rx::Observable<bool> ShowUndo() const override { return _flags.AsObservable(); }
    void PrepareNewLook(LookPtr oldLook) override { look = std::move(oldLook); }
    LookPtr CurrentLook() const override { return look; }
    bool IsFirstLoad() const override { return true; }
    void SetIsFirstLoad(bool) override {}
    void GoToStep(int) override {}
    void RemoveAllItems() override {}
    void Remove(const ShortClothesModel&) override {}
    void InvokeLookLoadCompletion(bool) override {}
    void UpdateStoryButtonsAvailability() override {}
    void RemoveHiddenItems(Network::Data::Look&) override {}
    void SaveCurrentLook() override {}

    LookPtr look = std::make_shared<Network::Data::Look>();

private:
    Platform::Rx::Subject<LookPtr> _looks;
    Platform::Rx::Subject<bool> _flags;
};

} // namespace DressUpTests
