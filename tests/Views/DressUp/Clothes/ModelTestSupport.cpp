#include "DressUp/Clothes/ModelTestSupport.h"

#include "Framework/ApplicationLayer/Extensions/ClothesExtensions.h"
#include "Framework/ViewPool/IPoolService.h"

namespace ModelTests
{

using Drapo::ApplicationLayer::API::UrlPathUtils;
using Drapo::ApplicationLayer::ImageLoader;

namespace
{

std::shared_ptr<DressupMetadata> TestMetadata()
{
    auto metadata = std::make_shared<DressupMetadata>();
    metadata->ImageUrls = Formats();
    DressupPositioning hair;
    hair.FrontLayerIndex = 60;
    hair.MidLayerIndex = 55;
    hair.BackLayerIndex = 2;
    hair.Position = Coordinates2D(0, -100);
    metadata->HairPositioning = hair;
    DressupPositioning makeUp;
    makeUp.FrontLayerIndex = 14;
    makeUp.Position = Coordinates2D(0, -130);
    metadata->MakeupPositioning = makeUp;
    metadata->StickersMetadata = StickersMetadata(
        StickerLocationMetadata(1, Coordinates3D(0, 0, 1)), StickerLocationMetadata(2, Coordinates3D(-40, 20, 80)),
        StickerLocationMetadata(3, Coordinates3D(40, 20, 81)), StickerLocationMetadata(4, Coordinates3D(-60, 0, 82)),
        StickerLocationMetadata(5, Coordinates3D(60, 0, 83)));
    metadata->TopUnderwearMetadata = UnderwearMetadata(Coordinates3D(0, -40, 12), Coordinates2D(20, 10));
    metadata->BottomUnderwearMetadata = UnderwearMetadata(Coordinates3D(0, 20, 11), Coordinates2D(20, 10));
    return metadata;
}

} // namespace

ModelTest::ModelTest()
{
    container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
    container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
    container.Bind<Drapo::ApplicationLayer::Cache::ICacheService>().FromInstance(catalogue);
    container.Bind<Drapo::ApplicationLayer::Cache::IClothesMetadataService>().FromInstance(metadata);
    container.Bind<Drapo::DressUpServices::IDressUpService>().FromInstance(dressUp);
    container.Bind<Drapo::DressUpServices::IItemUpdateNotifier>().FromInstance(notifier);
    container.Bind<Drapo::ApplicationLayer::DressUpServices::SkinToneContainer>().FromInstance(skins);
    pools = std::make_shared<Drapo::PresentationLayer::Views::ViewPool::PoolService>(
        Platform::Engine::Instantiator(container));
    container.Bind<Drapo::ApplicationLayer::ViewPool::IPoolService>().FromInstance(pools);
    pools->Bind(ModelTemplates::Mask());
    pools->Bind(ModelTemplates::CategoryItem());
    pools->Bind(ModelTemplates::StickerItem());
    pools->Bind(ModelTemplates::TattooItem());

    UrlPathUtils::SetImageUrls(Formats());
    metadata->metadata = TestMetadata();

    for (const std::string url : {"underwear/top.png", "underwear/bottom.png"})
        pictures->Add(url, 40, 20, ColourOf(url));

    MakeupModel makeUp;
    makeUp.Id = MakeUpId;
    makeUp.Name = "Rose";
    makeUp.Offsets = OffsetsOf({DressupImageType::FullFront});
    makeUp.Version = 1;
    DressUpFakes::FakeCatalogue::Put(catalogue->makeUps, makeUp);
    for (int type : {1, 4, 8})
    {
        const std::string url = UrlPathUtils::MakeUpImageUrlWithSkins(MakeUpId, DressupImageType::FullFront, type);
        pictures->Add(url, 8, 8, ColourOf(url));
    }

    HairGroupModel group;
    group.Id = HairGroupId;
    group.Name = "Bob";
    group.Flags = DressupFlags::HasFullFrontImage | DressupFlags::HasFullBackImage;
    group.Offsets = OffsetsOf({DressupImageType::FullFront, DressupImageType::FullBack});
    HairModel hair;
    hair.Id = HairId;
    hair.HairGroupId = HairGroupId;
    hair.Version = 1;
    group.HairModels = {hair};
    DressUpFakes::FakeCatalogue::Put(catalogue->hairGroups, group);
    DressUpFakes::FakeCatalogue::Put(catalogue->hairs, hair);
    for (DressupImageType type : {DressupImageType::FullFront, DressupImageType::FullBack})
    {
        const std::string url = UrlPathUtils::HairImageUrl(HairId, type);
        pictures->Add(url, 8, 8, ColourOf(url));
    }

    for (const auto& [id, name] : {std::pair{1, "Dos"}, std::pair{2, "Bras"}})
        DressUpFakes::FakeCatalogue::Put(catalogue->tattooLocations, TattooLocationModel{id, name, Coordinates3D(30, 50 * id, 15 + id)});

    fair = std::make_shared<const SkinToneResponse>(SkinToneResponse{Tone::Fair, "Clair", 1, SkinToneType::Light});
}

ModelTest::~ModelTest()
{
    UrlPathUtils::Reset();
    ImageLoader::ResetPool();
}

std::shared_ptr<const SubCategoryModel> ModelTest::AddSubCategory(int id, int front, bool ignoreMask)
{
    SubCategoryModel sub;
    sub.Id = id;
    sub.CategoryId = id / 10;
    sub.Name = "Sub " + std::to_string(id);
    DressupPositioning& positioning = sub.Positioning.Edit();
    positioning.FrontLayerIndex = front;
    positioning.BackLayerIndex = front - 10;
    positioning.MidLayerIndex = front - 1;
    positioning.SleevesLayerIndex = front + 1;
    positioning.SleevesBackLayerIndex = front - 11;
    positioning.TuckFrontLayerIndex = front - 5;
    positioning.TuckBackLayerIndex = front - 12;
    positioning.Position = Coordinates2D(id, -id);
    sub.IgnoreMask = ignoreMask;
    sub.LayerSetups.Edit().Set(DressupMaskConfigurationType::Front, {{1, front - 1}});
    sub.LayerSetups.Edit().Set(DressupMaskConfigurationType::FrontTuck, {{2, front - 2}});
    sub.LayerSetups.Edit().Set(DressupMaskConfigurationType::Sleeves, {{40, 50}});
    DressUpFakes::FakeCatalogue::Put(catalogue->subCategories, sub);
    return *catalogue->subCategories->TryGetValue(id);
}

std::shared_ptr<const ShortClothesModel> ModelTest::AddClothes(int id, int subCategoryId, DressupFlags flags)
{
    ShortClothesModel item;
    item.Id = id;
    item.Name = "Item " + std::to_string(id);
    item.Flags = flags;
    item.SubCategoryId = subCategoryId;
    item.CategoryId = subCategoryId / 10;
    item.Version = 1;
    DressupOffsets::OffsetMap offsets;
    for (DressupImageType type : {DressupImageType::FullFront, DressupImageType::FullMid, DressupImageType::FullBack,
                                  DressupImageType::FullSleeves, DressupImageType::SleevesBack, DressupImageType::Mask,
                                  DressupImageType::SleevesMask})
    {
        if (!Drapo::ApplicationLayer::Extensions::ClothesExtensions::HasImage(flags, type))
            continue;
        offsets.Set(Platform::Text::EnumToString(type), {2, 3});
        const std::string url = ClothesUrl(id, type);
        pictures->Add(url, 4, 4, ColourOf(url));
    }
    item.Offsets = DressupOffsets(std::move(offsets));
    DressUpFakes::FakeCatalogue::Put(catalogue->clothes, item);
    return *catalogue->clothes->TryGetValue(id);
}

std::shared_ptr<const StickerModel> ModelTest::AddSticker(int id, int location)
{
    StickerModel sticker;
    sticker.Id = id;
    sticker.Name = "Sticker " + std::to_string(id);
    sticker.LocationId = location;
    sticker.Version = 1;
    sticker.Offsets = OffsetsOf({DressupImageType::FullFront});
    const std::string url = UrlPathUtils::FormatStickerUrl(id);
    pictures->Add(url, 6, 6, ColourOf(url));
    DressUpFakes::FakeCatalogue::Put(catalogue->stickers, sticker);
    return *catalogue->stickers->TryGetValue(id);
}

std::shared_ptr<const TattooModel> ModelTest::AddTattoo(int id, int location)
{
    TattooModel tattoo;
    tattoo.Id = id;
    tattoo.Name = "Tattoo " + std::to_string(id);
    tattoo.LocationId = location;
    tattoo.Version = 1;
    tattoo.OffsetsJson = OffsetsOf({DressupImageType::FullFront});
    const std::string url = UrlPathUtils::FormatTattooUrl(id);
    pictures->Add(url, 6, 6, ColourOf(url));
    DressUpFakes::FakeCatalogue::Put(catalogue->tattoos, tattoo);
    return *catalogue->tattoos->TryGetValue(id);
}

ModelTest::LookPtr ModelTest::Wear(std::initializer_list<std::shared_ptr<const ShortClothesModel>> clothes,
                                   std::initializer_list<std::shared_ptr<const StickerModel>> stickers,
                                   std::initializer_list<std::shared_ptr<const TattooModel>> tattoos)
{
    auto look = std::make_shared<Network::Data::Look>(std::vector<Network::Data::Look::ClothesPtr>(clothes));
    for (const auto& sticker : stickers)
        look->Add(sticker);
    for (const auto& tattoo : tattoos)
        look->Add(tattoo);
    look->SetMakeUp(catalogue->GetMakeUpById(MakeUpId));
    look->SetHair(catalogue->GetHairById(HairId));
    look->SetSkinTone(fair);
    return look;
}

GirlView& ModelTest::MakeGirl()
{
    return Platform::Engine::Instantiator(container).InstantiateTemplateForComponent(ModelTemplates::Girl(), nullptr);
}

ItemLoadingResult ModelTest::Result(const Platform::Task<ItemLoadingResult>& call)
{
    EXPECT_TRUE(loop.RunUntil([&] { return call.IsCompleted(); }, 10)) << "the call did not end";
    return call.IsCompleted() ? call.Result() : ItemLoadingResult::Cancel;
}

Color32 ModelTest::ColourOf(const std::string& url)
{
    uint32_t hash = 2166136261u;
    for (unsigned char c : url)
        hash = (hash ^ c) * 16777619u;
    return {static_cast<uint8_t>(hash), static_cast<uint8_t>(hash >> 8), static_cast<uint8_t>(hash >> 16), 255};
}

std::optional<Color32> ModelTest::Shows(const Platform::Engine::Ref<Platform::Engine::SpriteRenderer>& renderer)
{
    auto* target = renderer.Get();
    if (target == nullptr || !target->GetGameObject().ActiveSelf() || !target->Sprite())
        return std::nullopt;
    const auto& texture = target->Sprite()->Texture();
    if (!texture || texture->IsDestroyed())
        return std::nullopt;
    return texture->GetPixel(0, 0);
}

} // namespace ModelTests
