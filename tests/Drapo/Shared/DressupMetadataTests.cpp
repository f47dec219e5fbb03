// The rendering metadata: immutable points read through their constructors, offsets looked up by
// image name, and layers that are absent rather than 0.

#include <gtest/gtest.h>

#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupMetadata.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupOffsets.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooLocationModel.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/Json.h"

using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using namespace Platform;
using namespace Platform::Text;

namespace
{

TEST(Coordinates, ReadEveryValueAndWriteTheDerivedMemberFirst)
{
    auto full = Json::Deserialize<Coordinates3D>("{\"x\":1,\"Y\":2,\"z\":3}");
    EXPECT_EQ(full.X(), 1);
    EXPECT_EQ(full.Y(), 2);
    EXPECT_EQ(full.Z(), 3);
    auto flat = Json::Deserialize<Coordinates3D>("{\"X\":1,\"Y\":2}");
    EXPECT_EQ(flat.Z(), 0);
    // The server's serializer writes a derived record's own members before its base's.
    EXPECT_EQ(Json::Serialize(Coordinates3D(1, 2, 3)), "{\"Z\":3,\"X\":1,\"Y\":2}");
    EXPECT_EQ(Json::Serialize(Coordinates2D(-4, 5), JsonOptions::Hub()), "{\"x\":-4,\"y\":5}");

    auto tattoo = Json::Deserialize<TattooLocationModel>(
        "{\"id\":4,\"name\":\"Ankle\",\"coordinates3D\":{\"z\":9,\"x\":10,\"y\":20}}");
    EXPECT_EQ(tattoo.Coordinates3D->Z(), 9);
    EXPECT_EQ(tattoo.Coordinates3D->Y(), 20);
}

TEST(DressupOffsets, LookUpTheImageByItsMemberName)
{
    auto offsets = Json::Deserialize<DressupOffsets>(
        "{\"offsets\":{\"1\":{\"Key\":0,\"Value\":0},\"FullFront\":{\"key\":12,\"value\":34}}}");
    EXPECT_EQ(offsets.GetOffset(DressupImageType::FullFront), std::make_pair(12, 34)); // not the key "1"
    EXPECT_THROW(offsets.GetOffset(DressupImageType::Mask), KeyNotFoundException);

    // Without the member the map is empty; a null map is kept null and has no offsets to give.
    auto missing = Json::Deserialize<DressupOffsets>("{}");
    ASSERT_TRUE(missing.Offsets.has_value());
    EXPECT_TRUE(missing.Offsets->IsEmpty());
    auto nullMap = Json::Deserialize<DressupOffsets>("{\"Offsets\":null}");
    EXPECT_FALSE(nullMap.Offsets.has_value());
    EXPECT_THROW(nullMap.GetOffset(DressupImageType::FullFront), InvalidOperationException);
    EXPECT_EQ(Json::Serialize(nullMap), "{\"Offsets\":null}");
}

TEST(DressupMetadata, AbsentLayersStayAbsentAndImmutableRecordsReadThroughTheirConstructors)
{
    const std::string text =
        "{\"hairPositioning\":{\"frontLayerIndex\":0,\"sleevesLayerIndex\":0,"
        "\"position\":{\"x\":5,\"y\":6}},"
        "\"stickersMetadata\":{\"leftHand\":{\"id\":4,\"coordinates3D\":{\"x\":1,\"y\":2,\"z\":3}}},"
        "\"topUnderwearMetadata\":{\"position\":{\"x\":7,\"y\":8,\"z\":9},\"offset\":{\"x\":1,\"y\":1}},"
        "\"imageUrls\":{\"clothesImage\":\"c/{0}/{1}.png\"},"
        "\"defaultHairId\":11}";
    auto metadata = Json::Deserialize<DressupMetadata>(text);
    EXPECT_FALSE(metadata.HairPositioning->BackLayerIndex.has_value());
    EXPECT_EQ(metadata.HairPositioning->SleevesLayerIndex, 0); // a layer 0, which is a layer
    EXPECT_EQ(metadata.HairPositioning->Position->X(), 5);
    EXPECT_EQ(metadata.StickersMetadata->LeftHand()->Id(), 4);
    EXPECT_EQ(metadata.StickersMetadata->LeftHand()->Coordinates3D()->Z(), 3);
    EXPECT_EQ(metadata.StickersMetadata->Background()->Id(), 0);
    EXPECT_EQ(metadata.TopUnderwearMetadata->Position()->Z(), 9);
    EXPECT_EQ(metadata.ImageUrls->ClothesImage, "c/{0}/{1}.png");
    EXPECT_EQ(metadata.DefaultHairId, 11);

    // A nested record that arrives null stays null, also through a constructor.
    auto partial = Json::Deserialize<DressupMetadata>("{\"StickersMetadata\":{\"LeftFront\":null}}");
    EXPECT_TRUE(partial.StickersMetadata->LeftFront().IsNull());
    EXPECT_TRUE(partial.StickersMetadata->Background().IsNull()); // absent: its default
    EXPECT_NE(Json::Serialize(partial).find("\"LeftFront\":null,"), std::string::npos);
}

} // namespace
