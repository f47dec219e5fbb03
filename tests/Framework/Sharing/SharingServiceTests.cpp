// The share sheet through the native-share plugin's stand-in: the title and text, the picture as
// "Image.png"; a picture that is gone is left out; with an output folder the latest share is
// written there as files a player can open.

#include "Framework/Sharing/SharingServiceService.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Sdk/NativeShare/NativeShare.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

using Framework::Sharing::SharingModel;
using Framework::Sharing::SharingServiceService;
using Platform::Engine::Color32;
using Platform::Engine::Texture2D;
using Platform::Sdk::NativeShare::NativeShare;

namespace
{

class SharingServiceTest : public Support::EngineLoopTest
{
protected:
    // Reset on both sides of a test: the shares and the output folder are static, and a folder
    // left set would have a later test write files there.
    SharingServiceTest() { NativeShare::Reset(); }
    ~SharingServiceTest() override { NativeShare::Reset(); }

    // One marked pixel in the top right corner of an uneven 3 × 2 picture shows up a flip or a
    // swap of the axes.
    static std::shared_ptr<Texture2D> Picture()
    {
        auto picture = std::make_shared<Texture2D>(3, 2);
        picture->SetPixel(2, 1, {10, 20, 30, 255});
        return picture;
    }

    SharingServiceService sharing;
};

TEST_F(SharingServiceTest, ThePictureGoesAsImagePngBesideTheTitleAndText)
{
    auto picture = Picture();
    sharing.Share(SharingModel(picture, "", "Look!\nhttps://example.com/app"));
    ASSERT_EQ(NativeShare::Shared().size(), 1u);
    const auto& shared = NativeShare::Shared()[0];
    EXPECT_EQ(shared.title, "");
    EXPECT_EQ(shared.text, "Look!\nhttps://example.com/app");
    ASSERT_EQ(shared.files.size(), 1u);
    EXPECT_EQ(shared.files[0].name, "Image.png");
    // The 1 × 1 size does not matter: LoadImage takes the size from the picture data. PNG loses
    // nothing, so all six pixels must match.
    Texture2D decoded(1, 1);
    decoded.LoadImage(shared.files[0].bytes);
    EXPECT_EQ(decoded.GetPixels32(), picture->GetPixels32());
    EXPECT_FALSE(picture->IsDestroyed()) << "the caller frees its picture";
}

TEST_F(SharingServiceTest, WithoutALivePictureOnlyTheTextIsShared)
{
    sharing.Share(SharingModel(nullptr, "", "text only"));
    auto gone = Picture();
    // Destroyed but still held: the pointer is not null here, so a null check alone would not
    // leave this picture out.
    gone->Destroy();
    sharing.Share(SharingModel(gone, "", "picture gone"));
    ASSERT_EQ(NativeShare::Shared().size(), 2u);
    for (const auto& shared : NativeShare::Shared())
        EXPECT_TRUE(shared.files.empty());
    EXPECT_EQ(NativeShare::Shared()[1].text, "picture gone");
}

TEST_F(SharingServiceTest, WithAnOutputFolderTheLatestShareIsWrittenThere)
{
    Support::TempFolder folder;
    NativeShare::SetOutputFolder((folder.Path() / "Shared").string());
    sharing.Share(SharingModel(Picture(), "", "first"));
    sharing.Share(SharingModel(Picture(), "", "second"));

    std::ifstream text(folder.Path() / "Shared" / NativeShare::TextFileName);
    const std::string written{std::istreambuf_iterator<char>(text), std::istreambuf_iterator<char>()};
    // The title has the first line to itself, empty here, and the text follows. "first" is gone,
    // so a share overwrites the file and does not append to it.
    EXPECT_EQ(written, "\nsecond\n");
    // Opened as binary, because translated line endings would spoil the PNG bytes.
    std::ifstream image(folder.Path() / "Shared" / "Image.png", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(image), std::istreambuf_iterator<char>()};
    Texture2D decoded(1, 1);
    decoded.LoadImage(bytes);
    EXPECT_EQ(decoded.GetPixel(2, 1), (Color32{10, 20, 30, 255}));

    // A folder that cannot be made is logged; the share still counts.
    NativeShare::SetOutputFolder((folder.Path() / "Shared" / "Image.png" / "below").string());
    // Image.png is a file by now, so no folder can be made below it.
    sharing.Share(SharingModel(nullptr, "", "third"));
    // The two earlier shares and this one: changing the folder did not empty the list.
    EXPECT_EQ(NativeShare::Shared().size(), 3u);
}

} // namespace
