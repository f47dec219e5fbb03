#pragma once

// What reward cards, gift views and grids take from the container (the catalogue, the
// currencies' pictures, texts, the view pools with the gift and card templates, the logger), the
// pictures the cards load (addresses "pic://<kind>/<id>" served by a fake picture cache) and
// builders of rewards and catalogue records. Free of the test framework, so that benchmarks use it
// too.

#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/ViewPool/PoolService.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Instantiator.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Support/Fakes/Cache/FakeCacheService.h"
#include "Support/Fakes/Localization/FakeLocalization.h"
#include "Support/Fakes/TextureCache/FakeTextureCache.h"
#include "Views/Bank/BankImageService.h"
#include "Views/Bank/RewardCard/RewardCardTemplates.h"
#include "Views/Gifts/FullCardGiftGridView.h"
#include "Views/Gifts/GiftTemplates.h"

#include <memory>
#include <string>
#include <vector>

namespace ViewTests
{

using Drapo::Shared::Models::Balance::Currency;
using Drapo::Shared::Models::Rewards::Responses::RewardModel;

inline RewardModel Coins(int amount)
{
    RewardModel reward;
    reward.Currency = Currency::Coin;
    reward.CurrencyAmount = amount;
    return reward;
}
inline RewardModel Diamonds(int amount)
{
    RewardModel reward;
    reward.Currency = Currency::Diamond;
    reward.CurrencyAmount = amount;
    return reward;
}
inline RewardModel Clothes(int id)
{
    RewardModel reward;
    reward.ClothesId = id;
    return reward;
}
inline RewardModel MakeUp(int id)
{
    RewardModel reward;
    reward.MakeupId = id;
    return reward;
}
inline RewardModel Hair(int id)
{
    RewardModel reward;
    reward.HairId = id;
    return reward;
}
inline RewardModel Tattoo(int id)
{
    RewardModel reward;
    reward.TattooId = id;
    return reward;
}
inline RewardModel Sticker(int id, int amount)
{
    RewardModel reward;
    reward.StickerId = id;
    reward.StickerAmount = amount;
    return reward;
}

// The services of the reward views, bound into a test's container, and the pictures of their
// items. The picture cache and the address formats are process-wide: they are put back when this
// goes.
class RewardViewServices
{
public:
    using Catalogue = Support::Fakes::FakeCacheService;

    RewardViewServices()
    {
        Drapo::ApplicationLayer::ImageLoader::SetTextureCacheService(pictures);
        Drapo::Shared::Models::Dressup::Bidirectional::DressupImagesUrls urls;
        urls.ClothesImage = "pic://clothes/{0}/{1}";
        urls.HairImage = "pic://hair/{0}/{1}";
        urls.MakeupImage = "pic://makeup/{0}/{1}";
        urls.StickerIcon = "pic://sticker/{0}";
        urls.TattooIcon = "pic://tattoo/{0}";
        Drapo::ApplicationLayer::API::UrlPathUtils::SetImageUrls(urls);
    }
    ~RewardViewServices()
    {
        if (pools)
            pools->ClearAll();
        Drapo::ApplicationLayer::ImageLoader::ResetPool();
        Drapo::ApplicationLayer::API::UrlPathUtils::Reset();
    }
    RewardViewServices(const RewardViewServices&) = delete;
    RewardViewServices& operator=(const RewardViewServices&) = delete;

    // The catalogue, texts, currency pictures, logger and view pools (with the gift views and the
    // pooled card registered) in `container`.
    void BindInto(Platform::DI::DiContainer& container)
    {
        container.Bind<Drapo::ApplicationLayer::Cache::ICacheService>().FromInstance(catalogue);
        container.Bind<Drapo::Api::Localization::ILocalization>().FromInstance(localization);
        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
        container.Install(*bankImages);
        pools = std::make_shared<Drapo::PresentationLayer::Views::ViewPool::PoolService>(
            Platform::Engine::Instantiator(container));
        container.Bind<Drapo::ApplicationLayer::ViewPool::IPoolService>().FromInstance(pools);
        using Drapo::PresentationLayer::Views::Gifts::GiftTemplates;
        pools->Bind(GiftTemplates::Gift());
        pools->Bind(GiftTemplates::GiftWithPath());
        pools->Bind(GiftTemplates::FullCardGift(),
                    Drapo::PresentationLayer::Views::Gifts::FullCardGiftGridView::FullCardPoolId);
        pools->Bind(Drapo::PresentationLayer::Views::Bank::RewardCard::RewardCardTemplates::Card());
    }

    // A clothes item of a brand, both named, with its picture.
    void AddClothes(int id, const std::string& name, int brandId, const std::string& brand, int price = 0,
                    Platform::Engine::Color32 colour = {236, 110, 160, 255})
    {
        Catalogue::ShortClothesModel item;
        item.Id = id;
        item.Name = name;
        item.BrandId = brandId;
        item.Price = price;
        item.Currency = Currency::Coin;
        catalogue->Add(item);
        Catalogue::BrandModel record;
        record.Id = brandId;
        record.Name = brand;
        catalogue->Add(record);
        pictures->Store("pic://clothes/" + std::to_string(id) + "/icon", colour);
    }
    // A hair group of `hairIds` (the first of the default colour) with the default hair's picture.
    void AddHairGroup(int groupId, const std::string& name, std::vector<int> hairIds,
                      Platform::Engine::Color32 colour = {150, 90, 50, 255})
    {
        Catalogue::HairGroupModel group;
        group.Id = groupId;
        group.Name = name;
        group.DefaultColorId = 1;
        std::vector<Catalogue::HairModel> hairs;
        for (std::size_t index = 0; index < hairIds.size(); ++index)
        {
            Catalogue::HairModel hair;
            hair.Id = hairIds[index];
            hair.HairGroupId = groupId;
            hair.ColorId = index == 0 ? 1 : static_cast<int>(index) + 1;
            hairs.push_back(hair);
        }
        group.HairModels = hairs;
        catalogue->Add(group);
        if (!hairIds.empty())
            pictures->Store("pic://hair/" + std::to_string(hairIds[0]) + "/icon", colour);
    }
    void AddMakeUp(int id, const std::string& name, int price = 0,
                   Platform::Engine::Color32 colour = {200, 40, 90, 255})
    {
        Catalogue::MakeupModel record;
        record.Id = id;
        record.Name = name;
        record.Price = price;
        catalogue->Add(record);
        pictures->Store("pic://makeup/" + std::to_string(id) + "/icon", colour);
    }
    void AddSticker(int id, const std::string& name, int price = 0,
                    Platform::Engine::Color32 colour = {90, 200, 120, 255})
    {
        Catalogue::StickerModel record;
        record.Id = id;
        record.Name = name;
        record.Price = price;
        catalogue->Add(record);
        pictures->Store("pic://sticker/" + std::to_string(id), colour);
    }
    void AddTattoo(int id, const std::string& name, int price = 0,
                   Platform::Engine::Color32 colour = {60, 70, 160, 255})
    {
        Catalogue::TattooModel record;
        record.Id = id;
        record.Name = name;
        record.Price = price;
        catalogue->Add(record);
        pictures->Store("pic://tattoo/" + std::to_string(id), colour);
    }

    std::shared_ptr<Catalogue> catalogue = std::make_shared<Catalogue>();
    std::shared_ptr<Support::Fakes::FakeLocalization> localization =
        std::make_shared<Support::Fakes::FakeLocalization>();
    std::shared_ptr<Support::Fakes::FakeTextureCache> pictures =
        std::make_shared<Support::Fakes::FakeTextureCache>();
    std::shared_ptr<Drapo::PresentationLayer::Views::Bank::BankImageService> bankImages =
        Drapo::PresentationLayer::Views::Bank::BankImageService::Generated();
    std::shared_ptr<Drapo::PresentationLayer::Views::ViewPool::PoolService> pools;
};

} // namespace ViewTests
