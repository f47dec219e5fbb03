/*
 * Builds object trees in code, each in the same order: objects are created, placed and styled,
 * then the view components get references to them. Card and Dialog wrap such a builder in a
 * template, while AddShortList builds at once under the parent it is given. The pieces meet in two
 * places: Dialog hands Card's template to its recycling list as the row, and the short list gets
 * its cards at run time through CompletedLooksListView. The sizes are fixed numbers that depend on
 * each other, so a change to one constant or offset usually needs its neighbours checked.
 */
#include "Views/ChallengeScreen/CompletedLooks/CompletedLooksTemplates.h"

#include "Platform/Engine/Font.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Engine/UI/LayoutElement.h"
#include "Platform/Engine/UI/RectMask2D.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Views/ChallengeScreen/CompletedLooks/AllCompletedButton.h"
#include "Views/ChallengeScreen/CompletedLooks/CompletedLookCards.h"
#include "Views/ChallengeScreen/CompletedLooks/CompletedLooksListView.h"
#include "Views/ChallengeScreen/CompletedLooks/CompletedLooksScore.h"
#include "Views/Common/Icons.h"
#include "Views/Common/TemplateParts.h"

namespace Drapo::Challenges::Cards
{

using namespace Platform::Engine;
using namespace PresentationLayer::Views::Common::TemplateParts;
using PresentationLayer::Views::ChallengeScreen::CompleteLookCards::CompletedLookCards;
using PresentationLayer::Views::ChallengeScreen::CompleteLookCards::CompletedLookRecyclingListView;
using PresentationLayer::Views::Common::Icons;

namespace
{

// Ink, Muted, Gold and Accent serve both the card and the dialog, so a change here recolours the
// two together.
const Color Accent{0.86f, 0.25f, 0.52f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
const Color Muted{0.55f, 0.45f, 0.52f, 1.0f};
const Color Gold{1.0f, 0.78f, 0.25f, 1.0f};
const Color ClaimedFrame{0.93f, 0.88f, 0.92f, 1.0f};
const Color PictureBackdrop{0.9f, 0.86f, 0.9f, 1.0f};
const Color HintBackdrop{0.3f, 0.12f, 0.25f, 0.88f};
const Color Backdrop{0.97f, 0.95f, 0.98f, 1.0f};
const Color Band{0.95f, 0.82f, 0.89f, 1.0f};
// Both heights size their own strip and also enter the list's top offset in Dialog, so the list
// moves along when either changes.
constexpr float TopBarHeight = 220.0f;
constexpr float ScoreHeight = 200.0f;

// The right-hand column of a card, where one of countdown, stars and claim mark shows.
constexpr float SideWidth = 260.0f;
// How far the white panel is set in on each side, which is the part of the frame that stays in
// view.
constexpr float FrameWidth = 8.0f;

// Ties a part to the middle of the card's right edge, moved 36 units inwards. The parts made with
// it share one spot, so they rely on being switched on and off to avoid covering each other.
RectTransform& SidePlace(const char* name, RectTransform& card, Vector2 size)
{
    return Place(Child(name, card), {1.0f, 0.5f}, size, {-36.0f, 0.0f});
}

} // namespace

// Adds the children from back to front: panel, picture, texts, the right-hand parts and last the
// hint that covers them all. The card view comes after them, because its references need every
// part to exist.
TypedTemplate<CompleteLookCardView> CompletedLooksTemplates::Card()
{
    return TypedTemplate<CompleteLookCardView>(Template::WithTransform<RectTransform>(
        "CompleteLookCardView",
        [](GameObject& root)
        {
            RectTransform& rect = RectOf(root);
            // Hung from the top left, as the recycling list places its rows.
            rect.SetAnchorMin({0.0f, 1.0f});
            rect.SetAnchorMax({0.0f, 1.0f});
            rect.SetPivot({0.0f, 1.0f});
            rect.SetSizeDelta({CardWidth, CardHeight});
            // For the short list, whose layout group controls the heights of its children and asks
            // for a preferred one. The size set above serves where no layout group rules, as in
            // the recycling list.
            root.AddComponent<LayoutElement>().SetPreferredHeight(CardHeight);
            // The frame: its colour tells whether results wait to be claimed.
            Image& frame = Fill(rect, ClaimedFrame, true);
            auto& button = root.AddComponent<Button>();
            RectTransform& panel = Stretch(Child("Panel", rect));
            // Offsets count from the stretched edges, so a card of 1025 x 240 leaves a panel of
            // 1009 x 224.
            panel.SetOffsetMin({FrameWidth, FrameWidth});
            panel.SetOffsetMax({-FrameWidth, -FrameWidth});
            Fill(panel, Color::White());

            RectTransform& lookFrame =
                Place(Child("LookFrame", rect), {0.0f, 0.5f}, {LookWidth, CardHeight - 40.0f}, {28.0f, 0.0f});
            Fill(lookFrame, PictureBackdrop);
            Image& look = Fill(Stretch(Child("LookImage", lookFrame)), Color::White());
            // Pictures of other proportions are fitted into the frame, not distorted to fill it.
            look.SetPreserveAspect(true);
            // Off in the template, so a card without a picture shows the backdrop and not a plain
            // white rectangle.
            look.SetEnabled(false);

            // The picture's left offset, its width and a gap: 28 + 150 + 32 = 210.
            const float textLeft = 28.0f + LookWidth + 32.0f;
            // What the right-hand column leaves over: 1025 - 210 - 260 - 48 = 507. Of the 48,
            // SidePlace's offset uses 36 and the rest is a gap. A wider column or picture shortens
            // the texts by itself.
            const float textWidth = CardWidth - textLeft - SideWidth - 48.0f;
            Label& title = Text(Place(Child("Title", rect), {0.0f, 1.0f}, {textWidth, 80.0f}, {textLeft, -40.0f}), 50.0f,
                                Ink, TextAnchor::MiddleLeft);
            title.SetFontStyle(FontStyle::Bold);
            // With wrapping off and masking on, a long name is cut at the label's width and
            // neither runs into the right-hand column nor grows a second line over the season.
            title.SetWordWrapping(false);
            title.SetOverflowMode(TextOverflowModes::Masking);
            Label& season = Text(Place(Child("Description", rect), {0.0f, 0.0f}, {textWidth, 64.0f}, {textLeft, 44.0f}),
                                 38.0f, Muted, TextAnchor::MiddleLeft);
            season.SetWordWrapping(false);
            season.SetOverflowMode(TextOverflowModes::Masking);

            // The one right-hand part left active in the template; the stars, the claim mark and
            // the loader start hidden.
            RectTransform& timerRect = SidePlace("TimerBlock", rect, {SideWidth, 80.0f});
            Label& timerText = Text(Stretch(Child("Timer", timerRect)), 42.0f, Accent, TextAnchor::MiddleRight);
            timerText.SetWordWrapping(false);

            RectTransform& scoreRect = SidePlace("ScoreBlock", rect, {SideWidth, 100.0f});
            Fill(Place(Child("Star", scoreRect), {1.0f, 0.5f}, {84.0f, 84.0f}, {0.0f, 0.0f}), Gold)
                .SetSprite(Icons::Spark());
            // The number gives up 100 units to the star, which is 84 wide, so 160 of the 260
            // remain for it.
            Label& stars = Text(Place(Child("Score", scoreRect), {1.0f, 0.5f}, {SideWidth - 100.0f, 100.0f}, {-100.0f, 0.0f}),
                                60.0f, Ink, TextAnchor::MiddleRight);
            stars.SetFontStyle(FontStyle::Bold);
            stars.SetWordWrapping(false);
            // Star and number hide as one block, which is why the card view gets the block as well
            // as the label.
            scoreRect.GetGameObject().SetActive(false);

            RectTransform& claimRect = SidePlace("ClaimCheckMark", rect, {220.0f, 84.0f});
            Fill(claimRect, Accent);
            Label& claimText = Text(Stretch(Child("Text", claimRect)), 40.0f);
            // Set once here: this label is not handed to the card view, which only gets the mark
            // as a whole.
            claimText.SetText("Results!");
            claimText.SetFontStyle(FontStyle::Bold);
            claimRect.GetGameObject().SetActive(false);

            RectTransform& spinnerRect = SidePlace("Loader", rect, {90.0f, 90.0f});
            // Replaces the -36 that SidePlace set, moving the small loader further in towards the
            // middle of the column.
            spinnerRect.SetAnchoredPosition({-120.0f, 0.0f});
            Fill(spinnerRect, Accent).SetSprite(Icons::Renew());
            auto& spinner = spinnerRect.GetGameObject().AddComponent<PresentationLayer::Views::Loading::Loader>();
            spinnerRect.GetGameObject().SetActive(false);

            RectTransform& hintRect = Stretch(Child("CardHint", rect));
            Fill(hintRect, HintBackdrop);
            auto& hintGroup = hintRect.GetGameObject().AddComponent<CanvasGroup>();
            // The hint lies over the whole card, so without this it would keep taps from the
            // button beneath it.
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
            // The frame's image goes in with both of its colours, so the view can mark the claim
            // state by recolouring it. It starts in the claimed colour.
            card.notClaimed = Ref<Image>(frame);
            card.claimedColor = ClaimedFrame;
            card.notClaimedColor = Accent;
            card.claimCheckMark = Ref<GameObject>(claimRect.GetGameObject());
            card.loader = Ref<PresentationLayer::Views::Loading::Loader>(spinner);
        }));
}

// Builds straight into `content`, so each call adds another block. The heading and the list are
// rows of an outer column; the cards and the button are rows of an inner one.
void CompletedLooksTemplates::AddShortList(Transform& content)
{
    RectTransform& block = Child("CompletedLooks", content);
    auto& column = block.GetGameObject().AddComponent<VerticalLayoutGroup>();
    column.SetPadding({50, 50, 0, 0});
    column.SetSpacing(24.0f);
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    column.SetChildForceExpandWidth(true);
    // Spare height is not shared out, so the heading keeps its 80 units however tall the block
    // becomes.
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
    // Rows keep their preferred heights here too: four cards and the button take 4 x 240 + 120 + 4
    // x 24 = 1176 units.
    rows.SetChildForceExpandHeight(false);

    // A child of the same list as the cards, because SpawnLooks places it among them by sibling
    // index.
    RectTransform& seeAll = Child("SeeAll", list);
    seeAll.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(120.0f);
    Fill(seeAll, Accent, true);
    Label& caption = Text(Stretch(Child("Caption", seeAll)), 46.0f);
    caption.SetText("See all looks");
    caption.SetFontStyle(FontStyle::Bold);
    // Hidden until SpawnLooks receives more than four looks, so an empty list does not offer it.
    seeAll.GetGameObject().SetActive(false);

    auto& button = seeAll.GetGameObject().AddComponent<Button>();
    seeAll.GetGameObject().AddComponent<AllCompletedButton>().button = Ref<Button>(button);

    // The view must sit on the list object itself: it spawns the cards under its own transform,
    // where the layout group above arranges them. `infinite` stays false, which keeps the list
    // short.
    auto& view = list.GetGameObject().AddComponent<CompletedLooksListView>();
    view.seeAllButton = Ref<GameObject>(seeAll.GetGameObject());
}

// Stacks the dialog from the top: the bar takes 220 units, a gap 30, the score band 200, another
// gap 30, and the list runs from 480 down to the bottom edge.
TypedTemplate<CompletedLooksDialog> CompletedLooksTemplates::Dialog()
{
    return TypedTemplate<CompletedLooksDialog>(Template::WithTransform<RectTransform>(
        "CompletedLooksDialog",
        [](GameObject& root)
        {
            RectTransform& rect = Stretch(RectOf(root));
            Fill(rect, Backdrop, true);

            RectTransform& bar = Child("TopBar", rect);
            // The anchors span the top edge, so the width follows the dialog. A size delta of 0
            // across means exactly that width, while the second number is the real height.
            bar.SetAnchorMin({0.0f, 1.0f});
            bar.SetAnchorMax({1.0f, 1.0f});
            bar.SetPivot({0.5f, 1.0f});
            bar.SetSizeDelta({0.0f, TopBarHeight});
            Fill(bar, Color::White());
            Button& back = CaptionedButton("BackButton", bar, {0.0f, 0.5f}, {150.0f, 150.0f}, {40.0f, 0.0f}, "<", Accent, 80.0f);
            Label& heading = Text(Place(Child("Title", bar), {0.5f, 0.5f}, {640.0f, 120.0f}, {0.0f, 0.0f}), 68.0f, Ink);
            heading.SetText("Your looks");
            heading.SetFontStyle(FontStyle::Bold);

            // The average stars under the bar.
            RectTransform& scoreRect = Child("CompletedLooksScore", rect);
            scoreRect.SetAnchorMin({0.0f, 1.0f});
            scoreRect.SetAnchorMax({1.0f, 1.0f});
            scoreRect.SetPivot({0.5f, 1.0f});
            // Across, -100 makes the band 100 narrower than the dialog: 1025 on the 1125
            // reference, the width of a card.
            scoreRect.SetSizeDelta({-100.0f, ScoreHeight});
            scoreRect.SetAnchoredPosition({0.0f, -TopBarHeight - 30.0f});
            Fill(scoreRect, Band);
            Label& scoreTitle = Text(Place(Child("Title", scoreRect), {0.0f, 0.5f}, {560.0f, 90.0f}, {40.0f, 0.0f}), 54.0f, Ink,
                                     TextAnchor::MiddleLeft);
            scoreTitle.SetFontStyle(FontStyle::Bold);
            // The block's 300 units hold the star's 96 and the number's 190, which leaves 14
            // between them.
            RectTransform& scoreBlock = Place(Child("ScoreBlock", scoreRect), {1.0f, 0.5f}, {300.0f, 120.0f}, {-180.0f, 0.0f});
            Fill(Place(Child("Star", scoreBlock), {0.0f, 0.5f}, {96.0f, 96.0f}, {0.0f, 0.0f}), Gold)
                .SetSprite(Icons::Spark());
            Label& scoreValue = Text(Place(Child("Score", scoreBlock), {1.0f, 0.5f}, {190.0f, 120.0f}, {0.0f, 0.0f}), 76.0f,
                                     Ink, TextAnchor::MiddleLeft);
            scoreValue.SetFontStyle(FontStyle::Bold);
            scoreValue.SetWordWrapping(false);
            Label& scoreDescription = Text(Place(Child("Description", scoreRect), {1.0f, 0.5f}, {170.0f, 90.0f}, {-20.0f, -4.0f}),
                                           40.0f, Muted, TextAnchor::MiddleLeft);
            scoreDescription.SetWordWrapping(false);
            auto& score = scoreRect.GetGameObject().AddComponent<CompletedLooksScore>();
            // Each call adds one more localizer to the score's own object. The return type is
            // spelled out because a deduced one would drop the reference and return a copy, and
            // the Ref would then point to that copy.
            auto localizer = [&scoreRect](const char* key) -> Common::Installers::Localization::Localizer&
            {
                auto& made = scoreRect.GetGameObject().AddComponent<Common::Installers::Localization::Localizer>();
                made.key = key;
                return made;
            };
            score.emptyTitleLocalizer = Ref<Common::Installers::Localization::Localizer>(localizer("Common/Looks"));
            score.completedTitleLocalizer = Ref<Common::Installers::Localization::Localizer>(localizer("UI/CompletedLooksScore1"));
            score.descriptionLocalizer = Ref<Common::Installers::Localization::Localizer>(localizer("UI/CompletedLooksScore2"));
            score.scoreLabel = Ref<Label>(scoreValue);
            score.titleLabel = Ref<Label>(scoreTitle);
            score.descriptionLabel = Ref<Label>(scoreDescription);
            // Star and number share this block, so UpdateView hides both with one switch when
            // there is no score.
            score.scoreBlock = Ref<GameObject>(scoreBlock.GetGameObject());

            // The recycling list over the rest, one card wide.
            RectTransform& scroller = Stretch(Child("List", rect));
            // Pivoted at its top, where the content hangs: the list reads the content's place
            // from there (0 at the top, one row height further down per row scrolled past).
            scroller.SetPivot({0.5f, 1.0f});
            // With 50 off each side, a 1125 wide dialog leaves 1025, exactly CardWidth. A change
            // to either needs the other.
            scroller.SetOffsetMin({50.0f, 0.0f});
            // The 60 covers the gaps above and below the score band: 220 + 200 + 60 = 480 from the
            // top.
            scroller.SetOffsetMax({-50.0f, -(TopBarHeight + ScoreHeight + 60.0f)});
            // With an alpha of 0 the dialog's backdrop stays visible between the rows.
            Fill(scroller, {1.0f, 1.0f, 1.0f, 0.0f}, true);
            // Cuts off rows that scroll out of the area, which would otherwise show over the score
            // band and the bar.
            scroller.GetGameObject().AddComponent<RectMask2D>();
            auto& scroll = scroller.GetGameObject().AddComponent<ScrollRect>();
            scroll.SetHorizontal(false);
            RectTransform& content = Child("Content", scroller);
            content.SetAnchorMin({0.0f, 1.0f});
            content.SetAnchorMax({1.0f, 1.0f});
            content.SetPivot({0.5f, 1.0f});
            // Follows the scroller's width and starts without any height, as there are no rows
            // yet.
            content.SetSizeDelta({0.0f, 0.0f});
            scroll.SetContent(&content);
            // The row's geometry: a card (never shown).
            RectTransform& sample = Child("RowPrefab", scroller);
            sample.SetAnchorMin({0.0f, 1.0f});
            sample.SetAnchorMax({0.0f, 1.0f});
            sample.SetPivot({0.0f, 1.0f});
            // Must match the size that Card gives its root, since the visible rows are made from
            // that template and not from this object.
            sample.SetSizeDelta({CardWidth, CardHeight});
            // None of its references are set: the list's prefab field needs an object of this
            // type, and only the rectangle carries information.
            auto& sampleCard = sample.GetGameObject().AddComponent<CompleteLookCardView>();
            sample.GetGameObject().SetActive(false);
            auto& list = scroller.GetGameObject().AddComponent<CompletedLookRecyclingListView>();
            list.ChildPrefab = Ref<CompleteLookCardView>(sampleCard);
            // The same distance as between the cards of the short list.
            list.RowPadding = 24.0f;
            list.childTemplate = Card();

            // A child of the dialog and not of the content, so it stays at the bottom while the
            // rows scroll. Being added after the list, it lies over the rows.
            RectTransform& spinnerRect = Place(Child("Loader", rect), {0.5f, 0.0f}, {110.0f, 110.0f}, {0.0f, 60.0f});
            Fill(spinnerRect, Accent).SetSprite(Icons::Renew());
            auto& spinner = spinnerRect.GetGameObject().AddComponent<PresentationLayer::Views::Loading::Loader>();
            spinnerRect.GetGameObject().SetActive(false);

            // Gets the list, the loader and the scroll view together, while the dialog component
            // below needs only the back button.
            auto& cards = root.AddComponent<CompletedLookCards>();
            cards.listView = Ref<CompletedLookRecyclingListView>(list);
            cards.loader = Ref<PresentationLayer::Views::Loading::Loader>(spinner);
            cards.scrollRect = Ref<ScrollRect>(scroll);

            auto& dialog = root.AddComponent<CompletedLooksDialog>();
            dialog.closeButton = Ref<Button>(back);
        }));
}

} // namespace Drapo::Challenges::Cards
