/*
 * Builds three dialog templates entirely in code. Card makes the tree that they share and hands
 * back pointers to its pieces, Entry adds the tweens that bring the card in, and FillVoting wires
 * both into a dialog component. Each public method wraps a lambda that receives the new root
 * object, builds the tree under it first and then adds the dialog and sets its references. The
 * dialog can only be wired in that order, since its fields point at components that must already
 * exist.
 */
#include "Views/ChallengeResult/EnlargedLookTemplates.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Views/Common/Icons.h"
#include "Views/Common/TemplateParts.h"
#include "Views/Common/Tweeners/RotationTweener.h"
#include "Views/Common/Tweeners/ScaleTweener.h"

namespace Drapo::PresentationLayer::Views::ChallengeResult
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;
using Common::Icons;
using Common::Tweeners::TweenGroup;

namespace
{

// The last component is the alpha: at 0.8 the backdrop lets a little of the screen behind it show,
// while the other three colours are opaque.
const Color Backdrop{0.16f, 0.07f, 0.2f, 0.8f};
const Color Frame{0.99f, 0.95f, 0.97f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
const Color Accent{0.86f, 0.25f, 0.52f, 1.0f};

// Other positions are worked out from this size, such as the picture's width and the resting place
// of the profile icon, so they follow when it changes.
constexpr Vector2 CardSize{760.0f, 1100.0f};

// Pointers into the tree that Card builds; the game objects own the components, so this struct is
// only good for wiring while the template is being filled. After Card returns every pointer is set
// except score, which stays null when the card was asked for without one.
struct CardParts
{
    RectTransform* card = nullptr;
    CanvasGroup* fade = nullptr;
    Image* background = nullptr;
    Image* look = nullptr;
    Label* name = nullptr;
    Label* score = nullptr;
    Button* share = nullptr;
    Button* closeBg = nullptr;
    TweenGroup* fadeGroup = nullptr;
};

// The card's entry: it grows from nothing, turned by `degrees` at the start.
TweenGroup& Entry(const char* name, Transform& parent, RectTransform& card, float degrees)
{
    // The tweeners sit on an object of their own beside the card and reach it through their
    // targets. That lets several entries, each with its own group, drive the same card.
    GameObject& object = GameObject::CreateWithTransform<RectTransform>(name, &parent);
    auto& scaling = object.AddComponent<Common::Tweeners::ScaleTweener>();
    scaling.target = Ref<Transform>(card);
    scaling.initScale = Vector3::Zero();
    scaling.customInitScale = true;
    scaling.destinationScale = Vector3::One();
    scaling.tweenTime = EnlargedLookTemplates::EntrySeconds;
    // An entry without a turn gets no rotation tweener at all, so it leaves the card's rotation
    // alone. Callers pass a literal 0.0f, which makes the exact comparison reliable.
    if (degrees != 0.0f)
    {
        auto& turning = object.AddComponent<Common::Tweeners::RotationTweener>();
        turning.target = Ref<Transform>(card);
        turning.initRotation = degrees;
        turning.customInitRotation = true;
        turning.destinationRotation = 0.0f;
        turning.tweenTime = EnlargedLookTemplates::EntrySeconds;
    }
    // The group is added and validated last, when the object already carries its tweeners.
    auto& group = object.AddComponent<TweenGroup>();
    group.OnValidate();
    return group;
}

// Builds the backdrop, the card and the look's fade under the root. The score line is made only on
// request, so a caller that passes false must not dereference parts.score.
CardParts Card(GameObject& root, bool withScore)
{
    CardParts parts;
    RectTransform& rect = Stretch(RectOf(root));
    // Made before the card, so it comes earlier among the root's children and the card lies over
    // it.
    RectTransform& closeRect = Stretch(Child("CloseBg", rect));
    Fill(closeRect, Backdrop, true);
    parts.closeBg = &closeRect.GetGameObject().AddComponent<Button>();

    RectTransform& card = Place(Child("Card", rect), {0.5f, 0.5f}, CardSize, {0.0f, 40.0f});
    Fill(card, Frame, true);
    parts.card = &card;
    // With a card 760 wide the picture is 720, which leaves 20 on each side. Its height of 880 out
    // of 1100 leaves 220 for the margin and the lines below.
    RectTransform& pictureRect = Place(Child("Picture", card), {0.5f, 1.0f}, {CardSize.x - 40.0f, 880.0f},
                                       {0.0f, -20.0f});
    parts.background = &Fill(Stretch(Child("Background", pictureRect)), Color::White());
    RectTransform& lookRect = Stretch(Child("Look", pictureRect));
    // The canvas group sits on the look alone, so the fade group made below changes the look's
    // opacity while the challenge's background stays as it is.
    parts.fade = &lookRect.GetGameObject().AddComponent<CanvasGroup>();
    parts.look = &Fill(lookRect, Color::White());
    // The look keeps its proportions inside the picture area; the background image is stretched to
    // fill it.
    parts.look->SetPreserveAspect(true);
    parts.name = &Text(Place(Child("Name", card), {0.0f, 0.0f}, {460.0f, 90.0f}, {30.0f, 80.0f}), 44.0f, Ink,
                       TextAnchor::MiddleLeft);
    parts.name->SetWordWrapping(false);
    if (withScore)
    {
        RectTransform& scoreRect = Place(Child("Score", card), {0.0f, 0.0f}, {300.0f, 70.0f}, {30.0f, 20.0f});
        parts.score = &Text(scoreRect, 44.0f, Accent, TextAnchor::MiddleLeft);
        parts.score->SetWordWrapping(false);
    }
    parts.share = &CaptionedButton("Share", card, {1.0f, 0.0f}, {200.0f, 110.0f}, {-30.0f, 40.0f}, "Share", Ink, 40.0f);
    parts.fadeGroup = &FadeGroup("FadeGroup", rect, *parts.fade, 0.0f, 1.0f, 0.25f);
    return parts;
}

// Sets the fields that the two dialogs with a score have in common. The score itself is left to
// the caller, and the not-calculated dialog sets its own fields because it has one appearance
// tween in place of the left and right pair.
template <typename TDialog> void FillVoting(TDialog& dialog, GameObject& root, const CardParts& parts)
{
    // This is the card, not the full-size root, so the backdrop is not part of what the dialog
    // holds here.
    dialog.rectTransform = Ref<RectTransform>(*parts.card);
    dialog.fadeImage = Ref<CanvasGroup>(*parts.fade);
    dialog.look = Ref<Image>(*parts.look);
    dialog.challengeBg = Ref<Image>(*parts.background);
    dialog.shareBtn = Ref<Button>(*parts.share);
    dialog.closeBg = Ref<Button>(*parts.closeBg);
    dialog.logo = Icons::Crown(Accent);
    dialog.nameLabel = Ref<Label>(*parts.name);
    dialog.fadeGroup = Ref<TweenGroup>(*parts.fadeGroup);
    Transform& rect = root.GetTransform();
    // Both groups grow the same card from zero to full size and differ only in the starting turn,
    // 12 degrees one way or the other.
    dialog.leftAppear = Ref<TweenGroup>(Entry("LeftAppear", rect, *parts.card, 12.0f));
    dialog.rightAppear = Ref<TweenGroup>(Entry("RightAppear", rect, *parts.card, -12.0f));
}

} // namespace

// The score is requested from Card, which is why it can be dereferenced when the dialog is wired.
TypedTemplate<Common::Views::IncreasedVotingLookDialog> EnlargedLookTemplates::Look()
{
    return TypedTemplate<Common::Views::IncreasedVotingLookDialog>(Template::WithTransform<RectTransform>(
        "IncreasedVotingLookDialog",
        [](GameObject& root)
        {
            const CardParts parts = Card(root, true);
            auto& dialog = root.AddComponent<Common::Views::IncreasedVotingLookDialog>();
            FillVoting(dialog, root, parts);
            dialog.score = Ref<Label>(*parts.score);
        }));
}

// Builds the same card as Look and adds the profile button as a child of the root. The button is
// not under the card, so it does not grow or turn with it and has a tween of its own.
TypedTemplate<IncreasedVotingLookWithProfileIconDialog> EnlargedLookTemplates::LookWithProfile()
{
    return TypedTemplate<IncreasedVotingLookWithProfileIconDialog>(Template::WithTransform<RectTransform>(
        "IncreasedVotingLookWithProfileIconDialog",
        [](GameObject& root)
        {
            const CardParts parts = Card(root, true);
            // The owner's icon over the card's upper left corner, flying in from above.
            RectTransform& rect = RectOf(root);
            // Start and end are bare markers that the tweener moves between. The start hangs 200
            // above the root's top edge, so it stays outside whatever the root's height.
            RectTransform& start = Place(Child("PortraitStart", rect), {0.5f, 1.0f}, {1.0f, 1.0f}, {-300.0f, 200.0f});
            // Measured from the root's centre this is x = -380 + 20 = -360 and y = 550 + 20 = 570.
            // The card is itself raised by 40, so its corner is at (-380, 590) and the icon's
            // centre lies 20 inside both edges.
            RectTransform& end = Place(Child("PortraitEnd", rect), {0.5f, 0.5f}, {1.0f, 1.0f},
                                       {-CardSize.x * 0.5f + 20.0f, CardSize.y * 0.5f + 20.0f});
            // Uses the same position as the end marker; the two must be changed together, or the
            // icon would rest somewhere other than where its tween ends.
            RectTransform& profileRect = Place(Child("Profile", rect), {0.5f, 0.5f}, {160.0f, 160.0f},
                                               {-CardSize.x * 0.5f + 20.0f, CardSize.y * 0.5f + 20.0f});
            Fill(profileRect, Accent, true).SetSprite(Icons::Disc());
            // An icon of 140 on a disc of 160 leaves a rim of 10 all round.
            RectTransform& iconRect = Place(Child("Icon", profileRect), {0.5f, 0.5f}, {140.0f, 140.0f}, {0.0f, 0.0f});
            Image& iconImage = Fill(iconRect, Color::White());
            iconImage.SetPreserveAspect(true);
            auto& icon = iconRect.GetGameObject().AddComponent<Profile::ProfileIconView>();
            icon.icon = Ref<Image>(iconImage);
            auto& button = profileRect.GetGameObject().AddComponent<Button>();
            auto& profile = profileRect.GetGameObject().AddComponent<Profile::LoadProfileButton>();
            profile.button = Ref<Button>(button);
            auto& portrait = profileRect.GetGameObject().AddComponent<Common::Tweeners::TransformTweener>();
            portrait.targetTransform = Ref<Transform>(profileRect);
            portrait.initTransform = Ref<Transform>(start);
            portrait.destinationTransform = Ref<Transform>(end);
            // Takes as long as the card's own entry, so both arrive together when started
            // together.
            portrait.tweenTime = EntrySeconds;

            auto& dialog = root.AddComponent<IncreasedVotingLookWithProfileIconDialog>();
            // The dialog derives from the plain voting look dialog, so the shared fields are
            // filled the same way and only the profile ones follow.
            FillVoting(dialog, root, parts);
            dialog.score = Ref<Label>(*parts.score);
            dialog.icon = Ref<Profile::ProfileIconView>(icon);
            dialog.loadProfileButton = Ref<Profile::LoadProfileButton>(profile);
            dialog.button = Ref<Button>(button);
            dialog.portraitAnimation = Ref<Common::Tweeners::TransformTweener>(portrait);
        }));
}

// Asks for a card without a score, so parts.score is null here and is not touched.
TypedTemplate<Common::Views::IncreasedNotCalculatedVotingLookDialog> EnlargedLookTemplates::NotCalculated()
{
    return TypedTemplate<Common::Views::IncreasedNotCalculatedVotingLookDialog>(Template::WithTransform<RectTransform>(
        "IncreasedNotCalculatedVotingLookDialog",
        [](GameObject& root)
        {
            const CardParts parts = Card(root, false);
            auto& dialog = root.AddComponent<Common::Views::IncreasedNotCalculatedVotingLookDialog>();
            dialog.rectTransform = Ref<RectTransform>(*parts.card);
            dialog.fadeImage = Ref<CanvasGroup>(*parts.fade);
            dialog.look = Ref<Image>(*parts.look);
            dialog.challengeBg = Ref<Image>(*parts.background);
            dialog.shareBtn = Ref<Button>(*parts.share);
            dialog.closeBg = Ref<Button>(*parts.closeBg);
            dialog.logo = Icons::Crown(Accent);
            dialog.nameLabel = Ref<Label>(*parts.name);
            dialog.fadeGroup = Ref<TweenGroup>(*parts.fadeGroup);
            // Zero degrees means that the card only grows, without turning.
            dialog.appearanceTween = Ref<TweenGroup>(Entry("Appearance", root.GetTransform(), *parts.card, 0.0f));
        }));
}

} // namespace Drapo::PresentationLayer::Views::ChallengeResult
