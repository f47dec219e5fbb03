/*
 * Builds the voting block of the home screen out of nested rectangles: a layout block, an inset
 * card, then the texts, picture frames and button placed on that card. Colours and the picture
 * size are shared constants, while the block's height and the picture count come from the class.
 * The returned component sits on the block and holds the pictures in the order they were created.
 */
#include "Views/ChallengeScreen/VotingEntry/VotingEntryTemplates.h"

#include "Platform/Engine/Font.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/LayoutElement.h"
#include "Views/Common/TemplateParts.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::VotingEntry
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;

namespace
{

const Color Card{1.0f, 1.0f, 1.0f, 1.0f};
const Color Accent{0.86f, 0.25f, 0.52f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
const Color Muted{0.55f, 0.45f, 0.52f, 1.0f};
const Color PictureBackdrop{0.9f, 0.86f, 0.9f, 1.0f};
constexpr Vector2 PictureSize{180.0f, 260.0f};

} // namespace

FakedVotingGirls& VotingEntryTemplates::AddEntry(Transform& column)
{
    RectTransform& block = Child("VotingEntry", column);
    // The column's layout reads this preferred height; the card inside simply fills the block.
    block.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(Height);
    RectTransform& card = Stretch(Child("Card", block));
    // The minimum moves in by 50 and the maximum by -50, leaving a margin of 50 on the left and
    // right.
    card.SetOffsetMin({50.0f, 0.0f});
    card.SetOffsetMax({-50.0f, 0.0f});
    Fill(card, Card);
    Label& heading = Text(Place(Child("Heading", card), {0.0f, 1.0f}, {940.0f, 80.0f}, {40.0f, -30.0f}), 52.0f, Ink,
                          TextAnchor::MiddleLeft);
    heading.SetFontStyle(FontStyle::Bold);
    heading.SetText("Vote for looks");
    Text(Place(Child("Body", card), {0.0f, 1.0f}, {940.0f, 60.0f}, {40.0f, -115.0f}), 38.0f, Muted, TextAnchor::UpperLeft)
        .SetText("Judge other players' looks and earn coins.");

    // Added before the loop because each pass appends its picture to this component's list.
    auto& girls = block.GetGameObject().AddComponent<FakedVotingGirls>();
    for (int index = 0; index < Pictures; ++index)
    {
        const std::string name = "SamplePicture" + std::to_string(index);
        // Offsets count back from the right edge, so the last picture keeps a margin of 40. With
        // three pictures, each 180 wide plus a gap of 16, x is -432, -236 and -40.
        RectTransform& frame = Place(Child(name.c_str(), card), {1.0f, 0.0f}, PictureSize,
                                     {-40.0f - static_cast<float>(Pictures - 1 - index) * (PictureSize.x + 16.0f), 40.0f});
        Fill(frame, PictureBackdrop);
        RectTransform& picture = Stretch(Child("Picture", frame));
        Image& image = Fill(picture, Color::White());
        // With the image disabled, the frame shows its plain backdrop until the image is enabled.
        image.SetEnabled(false);
        girls.girls.emplace_back(picture.GetGameObject().AddComponent<VotingGirlImage>());
    }

    Button& open = CaptionedButton("OpenVotingButton", card, {0.0f, 0.0f}, {320.0f, 120.0f}, {40.0f, 40.0f}, "Vote",
                                   Accent, 52.0f);
    open.GetGameObject().AddComponent<OpenVotingButton>();
    return girls;
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::VotingEntry
