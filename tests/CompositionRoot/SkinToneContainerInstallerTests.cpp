// The generated body pictures bound until drawn ones replace them.

#include "CompositionRoot/SkinToneContainerInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Texture2D.h"

#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace
{

using Drapo::ApplicationLayer::DressUpServices::SkinToneContainer;
using Drapo::CompositionRoot::SkinToneContainerInstaller;
using Drapo::Shared::Models::Dressup::Bidirectional::SkinTone;

TEST(SkinToneContainerInstallerTest, EveryToneGetsABodyOfItsOwnColourOnATransparentGround)
{
    Platform::DI::DiContainer container;
    container.Install<SkinToneContainerInstaller>();
    const auto skins = container.Resolve<SkinToneContainer>();
    ASSERT_NE(skins, nullptr);

    // The tones are taken from the enum itself, so a new member without a picture fails below; the
    // fixed count of 9 makes such an addition a deliberate change here too.
    const auto tones = EnumMembers(SkinTone{}).Members;
    EXPECT_EQ(tones.size(), 9u);
    EXPECT_EQ(skins->SkinDictionary.size(), tones.size());
    // A set holds equal colours once. Nine tones give nine entries only if all differ; two alike
    // would leave eight.
    std::set<std::tuple<int, int, int>> colours;
    for (const auto& member : tones)
    {
        const auto found = skins->SkinDictionary.find(member.Value);
        ASSERT_NE(found, skins->SkinDictionary.end()) << member.Name;
        ASSERT_NE(found->second, nullptr) << member.Name;
        const auto& texture = *found->second->Texture();
        // The corner pixel stands for the ground around the body.
        EXPECT_EQ(texture.GetPixel(0, 0).a, 0) << member.Name << ": the ground is transparent";
        // The middle of the torso.
        const auto body = texture.GetPixel(texture.Width() / 2, texture.Height() * 2 / 3);
        EXPECT_EQ(body.a, 255) << member.Name;
        colours.emplace(body.r, body.g, body.b);
    }
    EXPECT_EQ(colours.size(), tones.size()) << "no two tones look alike";
}

TEST(SkinToneContainerInstallerTest, PicturesOfItsOwnAreBoundAsTheyAre)
{
    Platform::DI::DiContainer container;
    SkinToneContainerInstaller installer;
    // Set before the install, because the installer is to find pictures already there and bind
    // them instead of generating its own.
    installer.skinToneContainer = std::make_shared<SkinToneContainer>();
    container.Install(installer);
    // Compares pointers: the container must hand out this very object, and a copy with equal
    // contents would fail.
    EXPECT_EQ(container.Resolve<SkinToneContainer>(), installer.skinToneContainer);
}

} // namespace
