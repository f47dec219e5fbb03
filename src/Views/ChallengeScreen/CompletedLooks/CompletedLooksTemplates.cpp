#include "Views/ChallengeScreen/CompletedLooks/CompletedLooksTemplates.h"

#include "Platform/Engine/Font.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Engine/UI/LayoutElement.h"
#include "Platform/Engine/UI/RectMask2D.h"
#include "Views/ChallengeScreen/CompletedLooks/CompletedLooksListView.h"
#include "Views/Common/Icons.h"
#include "Views/Common/TemplateParts.h"

namespace Drapo::Challenges::Cards
{

using namespace Platform::Engine;
using namespace PresentationLayer::Views::Common::TemplateParts;
using PresentationLayer::Views::Common::Icons;

namespace
{

const Color Accent{0.86f, 0.25f, 0.52f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
const Color Muted{0.55f, 0.45f, 0.52f, 1.0f};
const Color Gold{1.0f, 0.78f, 0.25f, 1.0f};
const Color ClaimedFrame{0.93f, 0.88f, 0.92f, 1.0f};
const Color PictureBackdrop{0.9f, 0.86f, 0.9f, 1.0f};
const Color HintBackdrop{0.3f, 0.12f, 0.25f, 0.88f};

// The right-hand column of a card, where one of countdown, stars and claim mark shows.
constexpr float SideWidth = 260.0f;
constexpr float FrameWidth = 8.0f;

RectTransform& SidePlace(const char* name, RectTransform& card, Vector2 size)
{
    return Place(Child(name, card), {1.0f, 0.5f}, size, {-36.0f, 0.0f});
}

} // namespace

TypedTemplate<CompleteLookCardView> CompletedLooksTemplates::Card()
{
    return TypedTemplate<CompleteLookCardView>(Template::WithTransform<RectTransform>(
        "CompleteLookCardView",
        [](GameObject& root)
        {
            RectTransform& rect = RectOf(root);
            rect.SetSizeDelta({1025.0f, CardHeight});
            root.AddComponent<LayoutElement>().SetPreferredHeight(CardHeight);
            // The frame: its colour tells whether results wait to be claimed.
            Image& frame = Fill(rect, ClaimedFrame, true);
            auto& button = root.AddComponent<Button>();
            RectTransform& panel = Stretch(Child("Panel", rect));
            panel.SetOffsetMin({FrameWidth, FrameWidth});
            panel.SetOffsetMax({-FrameWidth, -FrameWidth});
            Fill(panel, Color::White());

            RectTransform& lookFrame =
                Place(Child("LookFrame", rect), {0.0f, 0.5f}, {LookWidth, CardHeight - 40.0f}, {28.0f, 0.0f});
            Fill(lookFrame, PictureBackdrop);
            Image& look = Fill(Stretch(Child("LookImage", lookFrame)), Color::White());
            look.SetPreserveAspect(true);
            look.SetEnabled(false);

            const float textLeft = 28.0f + LookWidth + 32.0f;
            const float textWidth = 1025.0f - textLeft - SideWidth - 48.0f;
            Label& title = Text(Place(Child("Title", rect), {0.0f, 1.0f}, {textWidth, 80.0f}, {textLeft, -40.0f}), 50.0f,
                                Ink, TextAnchor::MiddleLeft);
            title.SetFontStyle(FontStyle::Bold);
            title.SetWordWrapping(false);
            title.SetOverflowMode(TextOverflowModes::Masking);
            Label& season = Text(Place(Child("Description", rect), {0.0f, 0.0f}, {textWidth, 64.0f}, {textLeft, 44.0f}),
                                 38.0f, Muted, TextAnchor::MiddleLeft);
            season.SetWordWrapping(false);
            season.SetOverflowMode(TextOverflowModes::Masking);

            RectTransform& timerRect = SidePlace("TimerBlock", rect, {SideWidth, 80.0f});
            Label& timerText = Text(Stretch(Child("Timer", timerRect)), 42.0f, Accent, TextAnchor::MiddleRight);
            timerText.SetWordWrapping(false);

            RectTransform& scoreRect = SidePlace("ScoreBlock", rect, {SideWidth, 100.0f});
            Fill(Place(Child("Star", scoreRect), {1.0f, 0.5f}, {84.0f, 84.0f}, {0.0f, 0.0f}), Gold)
                .SetSprite(Icons::Spark());
            Label& stars = Text(Place(Child("Score", scoreRect), {1.0f, 0.5f}, {SideWidth - 100.0f, 100.0f}, {-100.0f, 0.0f}),
                                60.0f, Ink, TextAnchor::MiddleRight);
            stars.SetFontStyle(FontStyle::Bold);
            stars.SetWordWrapping(false);
            scoreRect.GetGameObject().SetActive(false);

            RectTransform& claimRect = SidePlace("ClaimCheckMark", rect, {220.0f, 84.0f});
            Fill(claimRect, Accent);
            Label& claimText = Text(Stretch(Child("Text", claimRect)), 40.0f);
            claimText.SetText("Results!");
            claimText.SetFontStyle(FontStyle::Bold);
            claimRect.GetGameObject().SetActive(false);

            RectTransform& spinnerRect = SidePlace("Loader", rect, {90.0f, 90.0f});
            spinnerRect.SetAnchoredPosition({-120.0f, 0.0f});
            Fill(spinnerRect, Accent).SetSprite(Icons::Renew());
            auto& spinner = spinnerRect.GetGameObject().AddComponent<PresentationLayer::Views::Loading::Loader>();
            spinnerRect.GetGameObject().SetActive(false);

            RectTransform& hintRect = Stretch(Child("CardHint", rect));
            Fill(hintRect, HintBackdrop);
            auto& hintGroup = hintRect.GetGameObject().AddComponent<CanvasGroup>();
            hintGroup.SetBlocksRaycasts(false);
            Label& hintText = Text(Stretch(Child("Text", hintRect)), 44.0f);
            auto& hint = hintRect.GetGameObject().AddComponent<PresentationLayer::Views::DressUp::Views::Clothes::CardHint>();
            hint.label = Ref<Label>(hintText);
            hint.canvasGroup = Ref<CanvasGroup>(hintGroup);
            hintRect.GetGameObject().SetActive(false);

            auto& card = root.AddComponent<CompleteLookCardView>();
            card.lookImage = Ref<Image>(look);
            card.title = Ref<Label>(title);
            card.description = Ref<Label>(season);
            card.cardButton = Ref<Button>(button);
            card.cardHint = Ref<PresentationLayer::Views::DressUp::Views::Clothes::CardHint>(hint);
            card.score = Ref<Label>(stars);
            card.scoreBlock = Ref<GameObject>(scoreRect.GetGameObject());
            card.timer = Ref<Label>(timerText);
            card.timerBlock = Ref<GameObject>(timerRect.GetGameObject());
            card.notClaimed = Ref<Image>(frame);
            card.claimedColor = ClaimedFrame;
            card.notClaimedColor = Accent;
            card.claimCheckMark = Ref<GameObject>(claimRect.GetGameObject());
            card.loader = Ref<PresentationLayer::Views::Loading::Loader>(spinner);
        }));
}

void CompletedLooksTemplates::AddShortList(Transform& content)
{
    RectTransform& block = Child("CompletedLooks", content);
    auto& column = block.GetGameObject().AddComponent<VerticalLayoutGroup>();
    column.SetPadding({50, 50, 0, 0});
    column.SetSpacing(24.0f);
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    column.SetChildForceExpandWidth(true);
    column.SetChildForceExpandHeight(false);

    RectTransform& header = Child("Header", block);
    header.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(80.0f);
    Label& heading = Text(Stretch(Child("Text", header)), 48.0f, Ink, TextAnchor::MiddleLeft);
    heading.SetText("Your looks");
    heading.SetFontStyle(FontStyle::Bold);

    RectTransform& list = Child("CompletedLooksList", block);
    auto& rows = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
    rows.SetSpacing(24.0f);
    rows.SetChildControlWidth(true);
    rows.SetChildControlHeight(true);
    rows.SetChildForceExpandWidth(true);
    rows.SetChildForceExpandHeight(false);

    RectTransform& seeAll = Child("SeeAll", list);
    seeAll.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(120.0f);
    Fill(seeAll, Accent, true);
    seeAll.GetGameObject().AddComponent<Button>();
    Label& caption = Text(Stretch(Child("Caption", seeAll)), 46.0f);
    caption.SetText("See all looks");
    caption.SetFontStyle(FontStyle::Bold);
    seeAll.GetGameObject().SetActive(false);

    auto& view = list.GetGameObject().AddComponent<CompletedLooksListView>();
    view.seeAllButton = Ref<GameObject>(seeAll.GetGameObject());
}

} // namespace Drapo::Challenges::Cards
