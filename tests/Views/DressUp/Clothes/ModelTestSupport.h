#pragma once

// The dressed model's tests: a container with the model's services over fakes (the catalogue, the
// dress-up metadata, the dress-up service, the skin tone pictures), the "default" pool with the
// model's pooled templates, and the picture cache in memory (FakePictureStore, given to the
// picture loaders for the test's length), so every picture is a plain rectangle of a known colour
// that a test may hold back and let through.
//
// The catalogue holds a small wardrobe built by the helpers below, each record with its pictures
// in the store: `Wear` builds a look of the base make-up, hair and skin tone plus the given
// clothes, stickers and tattoos.

#include "Api/DressUp/SkinToneContainer.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupMetadata.h"
#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/ViewPool/PoolService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Instantiator.h"
#include "Platform/Engine/Texture2D.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Services/DressUp/ItemUpdateNotifier.h"
#include "Services/DressUp/Look.h"
#include "Support/DressUp/FakeCatalogue.h"
#include "Support/Fakes/Cache/FakeClothesMetadata.h"
#include "Support/Fakes/DressUp/FakeDressUpService.h"
#include "Support/Fakes/TextureCache/FakePictureStore.h"
#include "Support/Framework/ScopedFrameworkSettings.h"
#include "Support/ViewTestSupport.h"
#include "Views/DressUp/Clothes/GirlCategoryItem.h"
#include "Views/DressUp/Clothes/GirlHairItem.h"
#include "Views/DressUp/Clothes/GirlMakeupItem.h"
#include "Views/DressUp/Clothes/GirlView.h"
#include "Views/DressUp/Clothes/ModelTemplates.h"
#include "Views/DressUp/Clothes/UnderwearComponent.h"
#include "DressUp/Clothes/ModelWardrobe.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace ModelTests
{

using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes;
using Platform::Engine::Color32;
using ViewTests::ViewTest;
// The skin tones (the model's body component of the same name is Clothes::SkinTone).
using Tone = Drapo::Shared::Models::Dressup::Bidirectional::SkinTone;

using Wardrobe::Formats;

inline std::string ClothesUrl(int id, DressupImageType type)
{
    return Drapo::ApplicationLayer::API::UrlPathUtils::ClothesImageUrl(id, type);
}

using Wardrobe::OffsetsOf;

class ModelTest : public ViewTest
{
protected:
    using LookPtr = std::shared_ptr<Network::Data::Look>;

    static constexpr int MakeUpId = Wardrobe::MakeUpId;
    static constexpr int HairGroupId = Wardrobe::HairGroupId;
    static constexpr int HairId = Wardrobe::HairId;
    static constexpr int StickerAnchor = 3;
    static constexpr int TattooLocation = 2;

    ModelTest();
    ~ModelTest() override;

    // A subcategory drawn at front layer `front` (back layer `front - 10`), cutting the layers
    // 1..front-1 with its front mask (2..front-2 when tucked) and 40..50 with its sleeves mask.
    std::shared_ptr<const SubCategoryModel> AddSubCategory(int id, int front, bool ignoreMask = false);
    // A clothes item of the subcategory with the pictures of `flags`, each in the store in a
    // colour of its own.
    std::shared_ptr<const ShortClothesModel> AddClothes(int id, int subCategoryId, DressupFlags flags);
    std::shared_ptr<const StickerModel> AddSticker(int id, int location = StickerAnchor);
    std::shared_ptr<const TattooModel> AddTattoo(int id, int location = TattooLocation);

    // The base look (make-up, hair, the Fair skin tone) with these clothes, stickers and tattoos.
    LookPtr Wear(std::initializer_list<std::shared_ptr<const ShortClothesModel>> clothes,
                 std::initializer_list<std::shared_ptr<const StickerModel>> stickers = {},
                 std::initializer_list<std::shared_ptr<const TattooModel>> tattoos = {});

    // The model, made through the container (not yet awake: a frame, or `Awake`, wakes it).
    GirlView& MakeGirl();
    // The finished call's result; fails the test when it does not end within a few frames.
    ItemLoadingResult Result(const Platform::Task<ItemLoadingResult>& call);
    template <typename T> T& Take()
    {
        return pools->GetPool().Get<T>();
    }

    // The colour a picture of the store is drawn in.
    static Color32 ColourOf(const std::string& url);
    // The picture shown by a renderer (its colour), or none when it is inactive or shows nothing.
    static std::optional<Color32> Shows(const Platform::Engine::Ref<Platform::Engine::SpriteRenderer>& renderer);

    Platform::DI::DiContainer container;
    std::shared_ptr<DressUpFakes::FakeCatalogue> catalogue = std::make_shared<DressUpFakes::FakeCatalogue>();
    std::shared_ptr<Support::Fakes::FakeClothesMetadata> metadata = std::make_shared<Support::Fakes::FakeClothesMetadata>();
    std::shared_ptr<Support::Fakes::FakeDressUpService> dressUp = std::make_shared<Support::Fakes::FakeDressUpService>();
    std::shared_ptr<Drapo::DressUpServices::ItemUpdateNotifier> notifier =
        std::make_shared<Drapo::DressUpServices::ItemUpdateNotifier>();
    std::shared_ptr<Drapo::ApplicationLayer::DressUpServices::SkinToneContainer> skins =
        std::make_shared<Drapo::ApplicationLayer::DressUpServices::SkinToneContainer>();
    std::shared_ptr<Support::Fakes::FakePictureStore> pictures = std::make_shared<Support::Fakes::FakePictureStore>();
    // The loaders draw from the store; the previous cache and logger are put back at the end.
    Support::ScopedImageLoaderServices loaderServices{pictures, Platform::DefaultLoggerShared()};
    std::shared_ptr<Drapo::PresentationLayer::Views::ViewPool::PoolService> pools;
    std::shared_ptr<const SkinToneResponse> fair;
};

} // namespace ModelTests
