#pragma once

// The dressed model's small wardrobe, free of the test framework (the model's tests and the
// dress-up benchmarks share it): the picture addresses' formats, the metadata that places hair,
// make-up, stickers and underwear, and the base make-up, hair and underwear put in a catalogue
// with their pictures in the store, each picture a plain rectangle of a colour of its own.

#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupMetadata.h"
#include "Platform/Engine/Color32.h"
#include "Platform/Text/EnumTraits.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Support/DressUp/FakeCatalogue.h"
#include "Support/Fakes/TextureCache/FakePictureStore.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace ModelTests
{

namespace Wardrobe
{

using namespace Drapo::Shared::Models::Dressup::Bidirectional;

constexpr int MakeUpId = 301;
constexpr int HairGroupId = 21;
constexpr int HairId = 211;

// The addresses of the pictures: "<kind>/<id>_<type>.png" as the formats give them.
inline DressupImagesUrls Formats()
{
    DressupImagesUrls urls;
    urls.ClothesImage = "clothes/{0}_{1}.png";
    urls.HairImage = "hair/{0}_{1}.png";
    urls.MakeupImage = "makeup/{0}_{1}.png";
    urls.Sticker = "stickers/{0}.png";
    urls.Tattoo = "tattoos/{0}.png";
    urls.TopUnderwear = "underwear/top.png";
    urls.BottomUnderwear = "underwear/bottom.png";
    return urls;
}

inline DressupOffsets OffsetsOf(std::initializer_list<DressupImageType> types, std::pair<int, int> pivot = {2, 3})
{
    DressupOffsets::OffsetMap map;
    for (DressupImageType type : types)
        map.Set(Platform::Text::EnumToString(type), pivot);
    return DressupOffsets(std::move(map));
}

// The colour a picture of the store is drawn in (a hash of its address).
inline Platform::Engine::Color32 ColourOf(const std::string& url)
{
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : url)
        hash = (hash ^ c) * 16777619u;
    return {static_cast<std::uint8_t>(hash), static_cast<std::uint8_t>(hash >> 8), static_cast<std::uint8_t>(hash >> 16),
            255};
}

inline std::shared_ptr<DressupMetadata> Metadata()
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

// The underwear's pictures, the base make-up and the base hair (one group of one colour), in the
// catalogue with their pictures in the store. The address formats must be set first.
inline void PutBase(DressUpFakes::FakeCatalogue& catalogue, Support::Fakes::FakePictureStore& pictures)
{
    using Drapo::ApplicationLayer::API::UrlPathUtils;
    for (const std::string url : {"underwear/top.png", "underwear/bottom.png"})
        pictures.Add(url, 40, 20, ColourOf(url));

    MakeupModel makeUp;
    makeUp.Id = MakeUpId;
    makeUp.Name = "Rose";
    makeUp.Offsets = OffsetsOf({DressupImageType::FullFront});
    makeUp.Version = 1;
    DressUpFakes::FakeCatalogue::Put(catalogue.makeUps, makeUp);
    for (int type : {1, 4, 8})
    {
        const std::string url = UrlPathUtils::MakeUpImageUrlWithSkins(MakeUpId, DressupImageType::FullFront, type);
        pictures.Add(url, 8, 8, ColourOf(url));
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
    DressUpFakes::FakeCatalogue::Put(catalogue.hairGroups, group);
    DressUpFakes::FakeCatalogue::Put(catalogue.hairs, hair);
    for (DressupImageType type : {DressupImageType::FullFront, DressupImageType::FullBack})
    {
        const std::string url = UrlPathUtils::HairImageUrl(HairId, type);
        pictures.Add(url, 8, 8, ColourOf(url));
    }
}

} // namespace Wardrobe

} // namespace ModelTests
