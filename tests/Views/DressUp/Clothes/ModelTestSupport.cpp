/*
 * Fills a container with fakes and a pool with the model's templates, then offers helpers that put
 * records into the fake catalogue together with their pictures. The constructor sets the address
 * formats before a helper derives an address from them, and the destructor clears that static
 * state. An Add helper stores a record and a plain coloured picture under the address UrlPathUtils
 * gives, Wear joins such records into a look, and Shows reads a colour back from a renderer.
 * Comparing that colour with ColourOf for an address tells a test which picture is drawn.
 */
#include "DressUp/Clothes/ModelTestSupport.h"

#include "Framework/ApplicationLayer/Extensions/ClothesExtensions.h"
#include "Framework/ViewPool/IPoolService.h"

namespace ModelTests
{

using Drapo::ApplicationLayer::API::UrlPathUtils;
using Drapo::ApplicationLayer::ImageLoader;

// The fakes are created by the header's member initialisers, so they exist before this body binds
// them. The pool service is made here because it takes an instantiator built from the container.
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

    // The formats are static and PutBase derives the make-up and hair addresses from them, so this
    // has to come before that call.
    UrlPathUtils::SetImageUrls(Formats());
    metadata->metadata = Wardrobe::Metadata();

    Wardrobe::PutBase(*catalogue, *pictures);

    // Id 1 lies at (30, 50, 16) and id 2 at (30, 100, 17). The third coordinate is the layer a
    // tattoo is drawn at.
    for (const auto& [id, name] : {std::pair{1, "Dos"}, std::pair{2, "Bras"}})
        DressUpFakes::FakeCatalogue::Put(catalogue->tattooLocations, TattooLocationModel{id, name, Coordinates3D(30, 50 * id, 15 + id)});

    fair = std::make_shared<const SkinToneResponse>(SkinToneResponse{Tone::Fair, "Clair", 1, SkinToneType::Light});
}

ModelTest::~ModelTest()
{
    // The formats and the loader pool outlive the fixture, so they would leak into the next test.
    // The body runs before the members are destroyed, so loaderServices puts the previous cache
    // back after this.
    UrlPathUtils::Reset();
    ImageLoader::ResetPool();
}

std::shared_ptr<const SubCategoryModel> ModelTest::AddSubCategory(int id, int front, bool ignoreMask)
{
    SubCategoryModel sub;
    sub.Id = id;
    // Integer division ties the ids together: subcategory 31 belongs to category 3, and AddClothes
    // derives the same category from it.
    sub.CategoryId = id / 10;
    sub.Name = "Sub " + std::to_string(id);
    DressupPositioning& positioning = sub.Positioning.Edit();
    // With front 30 the layers are back 20, mid 29, sleeves 31, sleeves back 19, tucked front 25
    // and tucked back 18, so a mixed-up layer shows as a different number.
    positioning.FrontLayerIndex = front;
    positioning.BackLayerIndex = front - 10;
    positioning.MidLayerIndex = front - 1;
    positioning.SleevesLayerIndex = front + 1;
    positioning.SleevesBackLayerIndex = front - 11;
    positioning.TuckFrontLayerIndex = front - 5;
    positioning.TuckBackLayerIndex = front - 12;
    positioning.Position = Coordinates2D(id, -id);
    sub.IgnoreMask = ignoreMask;
    // Front 30 gives the ranges 1..29 and, tucked, 2..28. A front below 4 would turn the tucked
    // range round.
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
        // The flags decide both the offset and the picture, so a type without its flag gets
        // neither and the record matches the store.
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
    // The address is formed from the id alone, so two stickers with the same id would share one
    // picture.
    const std::string url = UrlPathUtils::FormatStickerUrl(id);
    pictures->Add(url, 6, 6, ColourOf(url));
    DressUpFakes::FakeCatalogue::Put(catalogue->stickers, sticker);
    return *catalogue->stickers->TryGetValue(id);
}

// The location is not checked here. The constructor puts locations 1 and 2 in the catalogue, and
// another id needs its own record there.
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
    // The base make-up and hair are looked up in the catalogue, where PutBase stored them during
    // construction.
    look->SetMakeUp(catalogue->GetMakeUpById(MakeUpId));
    look->SetHair(catalogue->GetHairById(HairId));
    look->SetSkinTone(fair);
    return look;
}

GirlView& ModelTest::MakeGirl()
{
    return Platform::Engine::Instantiator(container).InstantiateTemplateForComponent(ModelTemplates::Girl(), nullptr);
}

// An unfinished call is recorded as a failure and then reported as Cancel, so the test goes on
// without asking an unfinished task for its result.
ItemLoadingResult ModelTest::Result(const Platform::Task<ItemLoadingResult>& call)
{
    EXPECT_TRUE(loop.RunUntil([&] { return call.IsCompleted(); }, 10)) << "the call did not end";
    return call.IsCompleted() ? call.Result() : ItemLoadingResult::Cancel;
}

Color32 ModelTest::ColourOf(const std::string& url)
{
    return Wardrobe::ColourOf(url);
}

// The checks run from the outside in, because each one guards the access after it. One pixel is
// enough, since a stored picture has a single colour.
std::optional<Color32> ModelTest::Shows(const Platform::Engine::Ref<Platform::Engine::SpriteRenderer>& renderer)
{
    auto* target = renderer.Get();
    if (target == nullptr || !target->GetGameObject().ActiveSelf() || !target->Sprite())
        return std::nullopt;
    const auto& texture = target->Sprite()->Texture();
    // A sprite can still refer to a texture that has been destroyed, and that counts as showing
    // nothing.
    if (!texture || texture->IsDestroyed())
        return std::nullopt;
    return texture->GetPixel(0, 0);
}

} // namespace ModelTests
