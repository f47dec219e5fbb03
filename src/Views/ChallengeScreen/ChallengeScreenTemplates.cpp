/*
 * Builds the challenges home screen and its two kinds of card in code. Each public method wraps a
 * builder that fills a new root object: small helpers make the shared parts, the builder places
 * them, and a view component at the end receives references to what it will drive. The screen is
 * one scrolling column whose layout reads the blocks' preferred heights, with the top and bottom
 * menus laid over it. Creation order matters twice: it stacks the column from top to bottom, and
 * it paints later siblings over earlier ones. Parts for special states start switched off and wait
 * for their views.
 */
#include "Views/ChallengeScreen/ChallengeScreenTemplates.h"

#include "Platform/Engine/Font.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/AspectRatioFitter.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/ContentSizeFitter.h"
#include "Platform/Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Engine/UI/LayoutElement.h"
#include "Platform/Engine/UI/RectMask2D.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/Slider.h"
#include "Views/ChallengeScreen/BottomMenu/BottomMenuTemplates.h"
#include "Views/ChallengeScreen/BottomMenu/InfoPanel/InfoPanelTemplates.h"
#include "Views/ChallengeScreen/BottomMenu/NavigationVisibilityComponent.h"
#include "Views/ChallengeScreen/Cards/CardChallengeListView.h"
#include "Views/ChallengeScreen/ChallengeScreenInstaller.h"
#include "Views/ChallengeScreen/CompletedLooks/CompletedLooksTemplates.h"
#include "Views/ChallengeScreen/Levels/LevelCounterView.h"
#include "Views/ChallengeScreen/Levels/LevelProgressBarView.h"
#include "Views/ChallengeScreen/MainSceneQuotes/MotivationalQuotesView.h"
#include "Views/ChallengeScreen/SeasonStats/SeasonStatsView.h"
#include "Views/ChallengeScreen/ScrollerView.h"
#include "Views/ChallengeScreen/TopBar/CrownChallengeView.h"
#include "Views/ChallengeScreen/TopMenuView.h"
#include "Views/ChallengeScreen/Upcoming/UpcomingChallengesCardsListView.h"
#include "Views/ChallengeScreen/VerticalLayoutUpcomingChallengesOffset.h"
#include "Views/ChallengeScreen/VotingEntry/VotingEntryTemplates.h"
#include "Views/Common/Icons.h"
#include "Views/Common/TemplateParts.h"
#include "Views/Common/Tweeners/Lerps/SizeLerp.h"
#include "Views/Common/Tweeners/CanvasFadeTweener.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;
using Challenges::Cards::CardChallengeView;
using Challenges::Upcoming::UpcomingChallengeCard;
using Common::Tweeners::TweenGroup;

namespace
{

const Color Backdrop{0.97f, 0.95f, 0.98f, 1.0f};
const Color Band{0.95f, 0.82f, 0.89f, 1.0f};
const Color Accent{0.86f, 0.25f, 0.52f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
const Color Muted{0.55f, 0.45f, 0.52f, 1.0f};
// Shared by the lock badge, the season's score badge and the gold crown, so a change here reaches
// all three.
const Color Gold{1.0f, 0.78f, 0.25f, 1.0f};
const Color Silver{0.78f, 0.8f, 0.84f, 1.0f};
const Color PictureBackdrop{0.9f, 0.86f, 0.9f, 1.0f};
const Color Tutorial{0.45f, 0.33f, 0.85f, 1.0f};
const Color Free{0.18f, 0.62f, 0.58f, 1.0f};
// Both dark layers let the picture show through: at alpha 0.45 the tint keeps 55% of what lies
// below it, and the lock's shade at 0.6 keeps 40%.
const Color Tint{0.12f, 0.04f, 0.14f, 0.45f};
const Color Shade{0.1f, 0.04f, 0.12f, 0.6f};

// The height of a card's strip under its picture.
constexpr float InfoHeight = 220.0f;

// A coloured badge with a caption, laid out by its row.
GameObject& Badge(const char* name, Transform& row, const char* caption, Color color, float width, Label** text = nullptr)
{
    RectTransform& rect = Child(name, row);
    // The tag row positions its children but leaves their sizes alone, so a badge has to bring its
    // own. The height of 72 matches the row's.
    rect.SetSizeDelta({width, 72.0f});
    Fill(rect, color);
    Label& label = Text(Stretch(Child("Text", rect)), 40.0f);
    label.SetText(caption);
    label.SetWordWrapping(false);
    // Asked for by a caller whose view rewrites the caption later, as with the daily tag; the
    // other badges keep the caption given here and pass nothing.
    if (text != nullptr)
        *text = &label;
    return rect.GetGameObject();
}

// The picture of a card: a backdrop, the image covering it in its own aspect, hidden until loaded.
struct Picture
{
    // Plain pointers that own nothing: the components belong to the picture's game object, and the
    // struct just carries them from the helper to the card's builder.
    Image* image = nullptr;
    AspectRatioFitter* fitter = nullptr;
    CanvasGroup* group = nullptr;
};

// Leaves the image at alpha 0, so the caller must see to its reveal: the challenge card fades the
// returned group in, the upcoming card sets it to 1 at once. The picture may also grow past
// `frame`, and nothing is clipped here; both cards carry a mask on their root for that.
Picture PictureIn(RectTransform& frame)
{
    Fill(frame, PictureBackdrop);
    RectTransform& rect = Stretch(Child("Picture", frame));
    Picture picture;
    picture.group = &rect.GetGameObject().AddComponent<CanvasGroup>();
    picture.group->SetAlpha(0.0f);
    picture.image = &Fill(rect, Color::White());
    picture.fitter = &rect.GetGameObject().AddComponent<AspectRatioFitter>();
    // Covers the frame without distorting the image. With a ratio of 2 in a frame of 300 by 300
    // the picture becomes 600 by 300, and 150 spill out on either side.
    picture.fitter->SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
    picture.fitter->SetAspectRatio(1.0f);
    return picture;
}

// Returned switched off, for the card's view to start. Call it after the picture has been made,
// since it has to be painted over it.
Loading::Loader& Spinner(RectTransform& parent, float side)
{
    RectTransform& rect = Place(Child("Loader", parent), {0.5f, 0.5f}, {side, side}, {0.0f, 0.0f});
    Fill(rect, {1.0f, 1.0f, 1.0f, 0.85f});
    auto& loader = rect.GetGameObject().AddComponent<Loading::Loader>();
    rect.GetGameObject().SetActive(false);
    return loader;
}

// Sits 24 inside the top right corner and stays off until the view marks the challenge as a draft.
// The caller scales it: 170 by 72 on the big card, 120 by 52 on the small one.
GameObject& DraftMark(RectTransform& parent, Vector2 size, float fontSize)
{
    RectTransform& rect = Place(Child("DraftMark", parent), {1.0f, 1.0f}, size, {-24.0f, -24.0f});
    Fill(rect, Ink);
    Text(Stretch(Child("Text", rect)), fontSize).SetText("Draft");
    rect.GetGameObject().SetActive(false);
    return rect.GetGameObject();
}

// Covers the whole card and has a button of its own, so that a tap on a locked card reaches the
// lock and not the card's button beneath. This depends on the lock being the last child made on
// the card; parts added after it would lie on top of the shade.
Common::Lock::LockView& Lock(RectTransform& card)
{
    RectTransform& rect = Stretch(Child("Lock", card));
    Fill(rect, Shade, true);
    auto& button = rect.GetGameObject().AddComponent<Button>();
    // Measured from the card's centre the badge reaches from -35 to 155, and the hint below it
    // from -155 to -65, which leaves 30 between them.
    RectTransform& badge = Place(Child("Badge", rect), {0.5f, 0.5f}, {190.0f, 190.0f}, {0.0f, 60.0f});
    Image& badgeFace = Fill(badge, Gold);
    Label& level = Text(Stretch(Child("Level", badge)), 96.0f, Ink);
    level.SetFontStyle(FontStyle::Bold);
    RectTransform& hint = Place(Child("Hint", rect), {0.5f, 0.5f}, {900.0f, 90.0f}, {0.0f, -110.0f});
    auto& hintGroup = hint.GetGameObject().AddComponent<CanvasGroup>();
    // Invisible at rest. The tween below jumps to 1 and fades back to 0, so it ends in this same
    // state and can be played again on the next tap.
    hintGroup.SetAlpha(0.0f);
    Label& hintText = Text(hint, 48.0f);
    // A tap shows the unlock level for half a second.
    TweenGroup& flash = FadeGroup("HintTween", rect, hintGroup, 1.0f, 0.0f, 0.5f);
    auto& lock = rect.GetGameObject().AddComponent<Common::Lock::LockView>();
    lock.lockModel.Color = Gold;
    lock.graphics = {Ref<Graphic>(badgeFace)};
    lock.text = Ref<Label>(level);
    lock.hintText = Ref<Label>(hintText);
    lock.button = Ref<Button>(button);
    lock.tweenGroup = Ref<TweenGroup>(flash);
    // Switched off after the wiring, so a fresh card takes taps on its own button until its view
    // turns the lock on.
    rect.GetGameObject().SetActive(false);
    return lock;
}

RectTransform& Block(const char* name, Transform& parent, float height)
{
    RectTransform& rect = Child(name, parent);
    // The content column sets the size of its children itself and asks them for a preferred
    // height. A block without this element or a layout of its own would have no height to report.
    // The width needs no entry, as the column stretches its children to its own.
    rect.GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(height);
    return rect;
}

// A round image in `color`.
Image& Disc(RectTransform& rect, Color color)
{
    Image& image = Fill(rect, color);
    image.SetSprite(Common::Icons::Disc());
    return image;
}

// The level badge of the top menu: a ring filled clockwise from the top over a white disc with
// the closet icon, and the level in a pill across the ring's foot that widens for long numbers.
void LevelCounter(RectTransform& menu)
{
    // Raised by 8 because the pill hangs 14 below the badge: together they reach from 83 above the
    // menu's middle to 81 below it, which is close to centred. The left edge at 215 keeps 25 from
    // the crown, which ends at 190.
    RectTransform& rect = Place(Child("LevelCounter", menu), {0.0f, 0.5f}, {150.0f, 150.0f}, {215.0f, 8.0f});
    // Fully transparent, so it draws nothing; it gives the button a surface of the full 150 by 150
    // to be tapped on.
    Fill(rect, {1.0f, 1.0f, 1.0f, 0.0f}, true);
    auto& button = rect.GetGameObject().AddComponent<Button>();
    Disc(Stretch(Child("RingBack", rect)), Band);
    Image& ring = Disc(Stretch(Child("Ring", rect)), Accent);
    ring.SetType(Image::Type::Filled);
    // The amount is a share of the full turn, starting at the top: 0.25 fills the ring from twelve
    // to three o'clock, and the 0 set below shows an empty ring until the view has progress to
    // draw.
    ring.SetFillMethod(Image::FillMethod::Radial360);
    ring.SetFillOrigin(2);
    ring.SetFillClockwise(true);
    ring.SetFillAmount(0.0f);
    // Hides the middle of the filled disc, and so turns it into a ring (150 - 112) / 2 = 19 wide.
    Disc(Place(Child("Centre", rect), {0.5f, 0.5f}, {112.0f, 112.0f}, {0.0f, 0.0f}), Color::White());
    Fill(Place(Child("Icon", rect), {0.5f, 0.5f}, {64.0f, 64.0f}, {0.0f, 12.0f}), Accent)
        .SetSprite(Common::Icons::Hanger());
    RectTransform& pill = Place(Child("LevelCounterBadge", rect), {0.5f, 0.0f}, {92.0f, 56.0f}, {0.0f, -14.0f});
    Fill(pill, Ink);
    Label& level = Text(Stretch(Child("Level", pill)), 42.0f);
    level.SetFontStyle(FontStyle::Bold);
    level.SetWordWrapping(false);
    // Moves the pill between two sizes of equal height, so just its width changes: halfway it is
    // 114 wide. At its widest, 136, it still stays inside the 150 of the badge.
    auto& widen = pill.GetGameObject().AddComponent<Common::Tweeners::Lerps::SizeLerp>();
    widen.usingVector2Size = true;
    widen.startVectorSize = {92.0f, 56.0f};
    widen.targetVectorSize = {136.0f, 56.0f};
    widen.lerpObject = Ref<RectTransform>(pill);

    auto& view = rect.GetGameObject().AddComponent<LevelCounterView>();
    view.levelText = Ref<Label>(level);
    view.openDialogButton = Ref<Button>(button);
    view.progressImage = Ref<Image>(ring);
    view.rectLerps = {Ref<Common::Tweeners::Lerps::BaseLerpObject>(widen)};
}

// The level progress bar: the level badge left, the slider with its caption, and the next level's
// rewards in a fan on the right.
void LevelProgressBar(Transform& content)
{
    RectTransform& block = Block("LevelProgressBar", content, 300.0f);
    // The panel is inset by 50 on both sides, so on a canvas 1125 wide it measures 1025. Across it
    // the badge takes 36 to 206, the slider 236 to 656 and the rewards 671 to 1001. Widening one
    // of them means moving its neighbour, as there are 15 units between slider and rewards.
    RectTransform& panel = Stretch(Child("Panel", block));
    panel.SetOffsetMin({50.0f, 0.0f});
    panel.SetOffsetMax({-50.0f, 0.0f});
    Fill(panel, Accent, true);
    auto& button = panel.GetGameObject().AddComponent<Button>();

    RectTransform& badge = Place(Child("LevelBadge", panel), {0.0f, 0.5f}, {170.0f, 170.0f}, {36.0f, 0.0f});
    Disc(badge, Color::White());
    Label& level = Text(Stretch(Child("Level", badge)), 84.0f, Accent);
    level.SetFontStyle(FontStyle::Bold);
    level.SetWordWrapping(false);
    Label& heading = Text(Place(Child("Heading", panel), {0.0f, 1.0f}, {420.0f, 70.0f}, {236.0f, -36.0f}), 44.0f,
                          Color::White(), TextAnchor::MiddleLeft);
    heading.SetText("Next level");
    heading.SetFontStyle(FontStyle::Bold);

    RectTransform& bar = Place(Child("Slider", panel), {0.0f, 0.5f}, {420.0f, 36.0f}, {236.0f, -6.0f});
    Fill(bar, {1.0f, 1.0f, 1.0f, 0.35f});
    RectTransform& area = Stretch(Child("FillArea", bar));
    // The slider shows its value by moving the right anchor of this rectangle, from 0 at empty to
    // 1 at full. The size delta must stay 0, or the bar would end beside its value: at one half it
    // should cover 210 of the 420.
    RectTransform& fill = Child("Fill", area);
    fill.SetAnchorMin({0.0f, 0.0f});
    fill.SetAnchorMax({0.0f, 1.0f});
    fill.SetSizeDelta({0.0f, 0.0f});
    Fill(fill, Color::White());
    auto& slider = bar.GetGameObject().AddComponent<Slider>();
    // The slider is there to be read; taps are meant for the panel's button, which opens the
    // progress.
    slider.SetInteractable(false);
    slider.SetFillRect(&fill);

    Label& caption = Text(Place(Child("Caption", panel), {0.0f, 0.0f}, {440.0f, 64.0f}, {236.0f, 36.0f}), 38.0f,
                          Color::White(), TextAnchor::MiddleLeft);
    caption.SetWordWrapping(false);
    caption.SetSpriteSheet({Common::Icons::Hanger()});

    RectTransform& fan = Place(Child("Rewards", panel), {1.0f, 0.5f}, {330.0f, 200.0f}, {-24.0f, 0.0f});
    RectTransform& start = Place(Child("InitPos", fan), {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Replaces the position given by the line above. Local positions count from the fan's pivot in
    // the middle of its right edge, so -250 lies 80 inside the left edge of the 330 wide fan. The
    // marker has no size, as just its position is used.
    start.SetLocalPosition({-250.0f, 0.0f, 0.0f});
    auto& spawner = fan.GetGameObject().AddComponent<RewardsSpawn::RewardsSpawner>();
    spawner.rewardsParent = Ref<Transform>(fan);
    spawner.initPos = Ref<Transform>(start);
    spawner.offsetX = 85.0f;
    spawner.offsetYForEven = 20.0f;

    auto& view = block.GetGameObject().AddComponent<LevelProgressBarView>();
    view.rewardsSpawner = Ref<RewardsSpawn::RewardsSpawner>(spawner);
    view.currentLevel = Ref<Label>(level);
    view.progressSlider = Ref<Slider>(slider);
    view.inspirationText = Ref<Label>(caption);
    view.openProgressButton = Ref<Button>(button);
}

// One number of the season block: its text, centred in a column of the block's row.
Label& Stat(const char* name, RectTransform& row, float left, float right, Color color = Ink)
{
    RectTransform& rect = Child(name, row);
    // `left` and `right` are shares of the row's width, and with no size delta the column is
    // exactly that share. In a row of 965 the column from 0.34 to 0.67 is about 318 wide. The
    // numbers follow along when the row gets wider.
    rect.SetAnchorMin({left, 0.0f});
    rect.SetAnchorMax({right, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    Label& label = Text(rect, 50.0f, color);
    label.SetWordWrapping(false);
    return label;
}

// The four rows made here lie on the same spot at the panel's foot and start switched off. The
// view has to show one at a time, since two active rows would print over each other. The size
// delta of -60 leaves 30 free on both sides.
RectTransform& StatsRow(const char* name, RectTransform& panel)
{
    RectTransform& row = Child(name, panel);
    row.SetAnchorMin({0.0f, 0.0f});
    row.SetAnchorMax({1.0f, 0.0f});
    row.SetPivot({0.5f, 0.0f});
    row.SetSizeDelta({-60.0f, 170.0f});
    row.SetAnchoredPosition({0.0f, 40.0f});
    row.GetGameObject().SetActive(false);
    return row;
}

// The season statistics: the season's title over one of the three rows of numbers or the
// empty-state line.
void SeasonStatsBlock(Transform& content)
{
    using namespace SeasonStats;
    RectTransform& block = Block("SeasonStats", content, 380.0f);
    RectTransform& panel = Stretch(Child("Panel", block));
    panel.SetOffsetMin({50.0f, 0.0f});
    panel.SetOffsetMax({-50.0f, 0.0f});
    Fill(panel, Color::White());
    Label& heading = Text(Place(Child("Heading", panel), {0.0f, 1.0f}, {600.0f, 60.0f}, {40.0f, -30.0f}), 40.0f, Muted,
                          TextAnchor::MiddleLeft);
    heading.SetText("This season");
    RectTransform& titleRect = Child("SeasonTitle", panel);
    titleRect.SetAnchorMin({0.0f, 1.0f});
    titleRect.SetAnchorMax({1.0f, 1.0f});
    // With the pivot on the left, the position's 40 is the left margin, and a width of 80 less
    // than the panel's leaves 40 on the right too. A centred pivot with the same numbers would
    // give margins of 80 and 0.
    titleRect.SetPivot({0.0f, 1.0f});
    titleRect.SetSizeDelta({-80.0f, 80.0f});
    titleRect.SetAnchoredPosition({40.0f, -90.0f});
    Label& title = Text(titleRect, 60.0f, Accent, TextAnchor::MiddleLeft);
    title.SetFontStyle(FontStyle::Bold);
    title.SetWordWrapping(false);
    title.SetOverflowMode(TextOverflowModes::Masking);

    RectTransform& looksRow = StatsRow("LooksStats", panel);
    auto& looks = looksRow.GetGameObject().AddComponent<LooksStatsContainer>();
    looks.looksPerSeason = Ref<Label>(Stat("Looks", looksRow, 0.0f, 1.0f));

    RectTransform& starsRow = StatsRow("LooksAndStarsStats", panel);
    auto& looksAndStars = starsRow.GetGameObject().AddComponent<LooksAndStarsContainer>();
    looksAndStars.looksPerSeason = Ref<Label>(Stat("Looks", starsRow, 0.0f, 0.5f));
    looksAndStars.starsPerSeason = Ref<Label>(Stat("Stars", starsRow, 0.5f, 1.0f, Accent));

    RectTransform& allRow = StatsRow("AllStats", panel);
    auto& all = allRow.GetGameObject().AddComponent<AllStatsContainer>();
    all.looksPerSeason = Ref<Label>(Stat("Looks", allRow, 0.0f, 0.34f));
    all.starsPerSeason = Ref<Label>(Stat("Stars", allRow, 0.34f, 0.67f, Accent));
    // Built by hand because of the badge. `Stat` writes its text on the column itself, and a child
    // badge would be painted over it; here the value is a second child, made after the badge and
    // so painted on top.
    RectTransform& scoreRect = Child("Score", allRow);
    scoreRect.SetAnchorMin({0.67f, 0.0f});
    scoreRect.SetAnchorMax({1.0f, 1.0f});
    scoreRect.SetSizeDelta({0.0f, 0.0f});
    Fill(Place(Child("ScoreBadge", scoreRect), {0.5f, 0.5f}, {200.0f, 110.0f}, {0.0f, 0.0f}), Gold);
    Label& score = Text(Stretch(Child("Value", scoreRect)), 56.0f, Ink);
    score.SetFontStyle(FontStyle::Bold);
    all.userScore = Ref<Label>(score);

    // This row has a fixed sentence and no numbers to fill in, so the view gets the plain object
    // to switch and there is no container component.
    RectTransform& empty = StatsRow("NoStats", panel);
    Label& invitation = Text(Stretch(Child("Text", empty)), 46.0f, Muted);
    invitation.SetText("Submit a look to start your season");

    auto& view = block.GetGameObject().AddComponent<SeasonStatsView>();
    view.currentSeason = Ref<Label>(title);
    view.looksStatsContainer = Ref<LooksStatsContainer>(looks);
    view.looksAndStarsContainer = Ref<LooksAndStarsContainer>(looksAndStars);
    view.allStatsContainer = Ref<AllStatsContainer>(all);
    view.noStatsContainer = Ref<GameObject>(empty.GetGameObject());
}

// The quote: its title and subtitle over the compliment.
void QuotesBlock(Transform& content)
{
    RectTransform& block = Block("Quotes", content, 420.0f);
    RectTransform& panel = Stretch(Child("Panel", block));
    panel.SetOffsetMin({50.0f, 0.0f});
    panel.SetOffsetMax({-50.0f, 0.0f});
    Fill(panel, Band);
    // Makes a line across the panel with 40 free on both sides, its upper edge `top` below the
    // panel's. The three lines take 40 to 130, 140 to 270 and 300 to 380 of the block's 420, so a
    // taller line has to push the ones below it.
    auto wide = [&panel](const char* name, float height, float top) -> RectTransform&
    {
        RectTransform& rect = Child(name, panel);
        rect.SetAnchorMin({0.0f, 1.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        rect.SetPivot({0.5f, 1.0f});
        rect.SetSizeDelta({-80.0f, height});
        rect.SetAnchoredPosition({0.0f, -top});
        return rect;
    };
    Label& title = Text(wide("QuoteTitle", 90.0f, 40.0f), 68.0f, Ink);
    title.SetFontStyle(FontStyle::Bold);
    Label& subtitle = Text(wide("QuoteSubtitle", 130.0f, 140.0f), 42.0f, Ink);
    Label& compliment = Text(wide("Compliment", 80.0f, 300.0f), 46.0f, Accent);
    compliment.SetFontStyle(FontStyle::Bold);

    auto& view = block.GetGameObject().AddComponent<MainSceneQuotes::MotivationalQuotesView>();
    view.motivationalTitle = Ref<Label>(title);
    view.motivationalSubtitle = Ref<Label>(subtitle);
    view.compliment = Ref<Label>(compliment);
}

} // namespace

// The card is painted from back to front: picture, tint, ready message, spinner, tags and draft
// mark, the info strip, and the lock over everything. Keep that order when adding parts. The view
// component comes last because it takes references to all of them.
TypedTemplate<CardChallengeView> ChallengeScreenTemplates::Card()
{
    return TypedTemplate<CardChallengeView>(Template::WithTransform<RectTransform>(
        "CardChallengeView",
        [](GameObject& root)
        {
            // The ratio is width over height and counts the info strip in, so the picture gets
            // what remains after taking off 220. A ratio of 2 would make the card half as high as
            // it is wide.
            const float height = CardWidth / CardChallengeView::AspectRatio;
            RectTransform& rect = RectOf(root);
            rect.SetSizeDelta({CardWidth, height});
            // The list's layout group takes the height from here and not from the rectangle's
            // size. The view holds this element as well, so it can alter the room the card takes
            // in the list.
            auto& layout = root.AddComponent<LayoutElement>();
            layout.SetPreferredHeight(height);
            // Sits on the root, so the hide tween at the end of this builder fades the card with
            // all its parts in 0.3 seconds.
            auto& group = root.AddComponent<CanvasGroup>();
            Fill(rect, Color::White(), true);
            root.AddComponent<RectMask2D>();
            auto& button = root.AddComponent<Button>();

            RectTransform& frame = Stretch(Child("PictureFrame", rect));
            // Lifts the lower edge by the strip's height. The tint and the spinner's area use the
            // same offset, so the three cover the same rectangle; change them together.
            frame.SetOffsetMin({0.0f, InfoHeight});
            const Picture picture = PictureIn(frame);
            TweenGroup& imageShow = FadeGroup("ImageShow", rect, *picture.group, 0.0f, 1.0f, 0.25f);

            RectTransform& tint = Stretch(Child("ImageTint", rect));
            tint.SetOffsetMin({0.0f, InfoHeight});
            Fill(tint, Tint);
            tint.GetGameObject().SetActive(false);
            // Centres the message on the picture. The position names the box's upper edge, hence
            // half the picture's height down and then 60, half the box, up again. For a picture
            // 700 high that is -290, and the box reaches from 290 to 410 around the middle at 350.
            RectTransform& lastStep = Place(Child("LastStepMessage", rect), {0.5f, 1.0f}, {900.0f, 120.0f},
                                            {0.0f, -(height - InfoHeight) * 0.5f + 60.0f});
            Text(lastStep, 60.0f).SetText("Your look is ready!");
            lastStep.GetGameObject().SetActive(false);

            RectTransform& spinnerArea = Stretch(Child("SpinnerArea", rect));
            spinnerArea.SetOffsetMin({0.0f, InfoHeight});
            Loading::Loader& spinner = Spinner(spinnerArea, 90.0f);

            RectTransform& tags = Place(Child("Tags", rect), {0.0f, 1.0f}, {900.0f, 72.0f}, {30.0f, -30.0f});
            // Lines up the tags that are switched on from the left; a hidden tag takes no room, so
            // the others close up. With all three shown they need 200 + 230 + 340 and two gaps of
            // 16, which is 802 of the 900 available.
            auto& row = tags.GetGameObject().AddComponent<HorizontalLayoutGroup>();
            row.SetSpacing(16.0f);
            row.SetChildControlWidth(false);
            row.SetChildControlHeight(false);
            row.SetChildForceExpandWidth(false);
            row.SetChildForceExpandHeight(false);
            Label* dailyText = nullptr;
            GameObject& daily = Badge("DailyTag", tags, "Daily", Accent, 200.0f, &dailyText);
            GameObject& tutorial = Badge("TutorialTag", tags, "Tutorial", Tutorial, 230.0f);
            GameObject& dressCodeFree = Badge("DressCodeFreeTag", tags, "No dress code", Free, 340.0f);
            GameObject& draft = DraftMark(rect, {170.0f, 72.0f}, 40.0f);

            RectTransform& info = Child("InfoPanel", rect);
            info.SetAnchorMin({0.0f, 0.0f});
            info.SetAnchorMax({1.0f, 0.0f});
            info.SetPivot({0.5f, 0.0f});
            info.SetSizeDelta({0.0f, InfoHeight});
            // Opaque on purpose of the layout: a picture taller than its frame spills down into
            // this strip, and the white fill, painted later, covers it.
            Fill(info, Color::White());
            RectTransform& titleRect = Child("Title", info);
            titleRect.SetAnchorMin({0.0f, 1.0f});
            titleRect.SetAnchorMax({1.0f, 1.0f});
            titleRect.SetPivot({0.0f, 1.0f});
            titleRect.SetSizeDelta({-80.0f, 90.0f});
            titleRect.SetAnchoredPosition({40.0f, -20.0f});
            Label& title = Text(titleRect, 58.0f, Ink, TextAnchor::MiddleLeft);
            title.SetFontStyle(FontStyle::Bold);
            title.SetWordWrapping(false);
            title.SetOverflowMode(TextOverflowModes::Masking);

            // The icon ends at 36 + 80 = 116, exactly where the left-aligned requirement begins,
            // so the two read as one item. Moving one means moving the other.
            Label& hangers = Text(Place(Child("Hangers", info), {0.0f, 0.0f}, {80.0f, 80.0f}, {36.0f, 24.0f}), 56.0f,
                                  Accent);
            hangers.SetSpriteSheet({Common::Icons::Hanger()});
            Label& glam = Text(Place(Child("GlamRequirement", info), {0.0f, 0.0f}, {150.0f, 80.0f}, {116.0f, 24.0f}),
                               48.0f, Accent, TextAnchor::MiddleLeft);
            Label& status = Text(Place(Child("Status", info), {0.0f, 0.0f}, {200.0f, 80.0f}, {300.0f, 24.0f}), 48.0f,
                                 Accent, TextAnchor::MiddleLeft);
            status.SetFontStyle(FontStyle::Bold);
            // Off until the view has a status to show.
            status.GetGameObject().SetActive(false);
            RectTransform& timerRect = Place(Child("Timer", info), {1.0f, 0.0f}, {520.0f, 80.0f}, {-40.0f, 24.0f});
            Label& timerLabel = Text(timerRect, 44.0f, Muted, TextAnchor::MiddleRight);
            timerLabel.SetWordWrapping(false);
            auto& timer = timerRect.GetGameObject().AddComponent<ChallengeCardTimerView>();
            timer.timerText = Ref<Label>(timerLabel);

            // Made after the visible parts, so that its shade and its button lie over all of them.
            Common::Lock::LockView& lock = Lock(rect);
            TweenGroup& hide = FadeGroup("HideTween", rect, group, 1.0f, 0.0f, 0.3f);

            auto& card = root.AddComponent<CardChallengeView>();
            card.scheduleTag = Ref<GameObject>(daily);
            card.scheduleTagText = Ref<Label>(dailyText);
            card.tutorialTag = Ref<GameObject>(tutorial);
            card.dressCodeFreeTag = Ref<GameObject>(dressCodeFree);
            card.lastStepMessage = Ref<GameObject>(lastStep.GetGameObject());
            card.challengeImage = Ref<Image>(picture.image);
            card.imageTint = Ref<GameObject>(tint.GetGameObject());
            card.aspectRatioFitter = Ref<AspectRatioFitter>(picture.fitter);
            card.imageShowTweens = Ref<TweenGroup>(imageShow);
            card.mainTitleText = Ref<Label>(title);
            card.status = Ref<Label>(status);
            card.hangers = Ref<Label>(hangers);
            card.glamRequirement = Ref<Label>(glam);
            card.loader = Ref<Loading::Loader>(spinner);
            card.statusTimeTillExpireText = Ref<ChallengeCardTimerView>(timer);
            card.buttonView = Ref<Button>(button);
            card.hideTweens = Ref<TweenGroup>(hide);
            card.lockView = Ref<Common::Lock::LockView>(lock);
            // With the row itself in hand, the view can hide the tags at once and leave the state
            // of the single tags as it is.
            card.tagsGroup = Ref<GameObject>(tags.GetGameObject());
            card.draftMark = Ref<GameObject>(draft);
            card.layoutElement = Ref<LayoutElement>(layout);
            card.cardRect = Ref<RectTransform>(rect);
        }));
}

// A smaller card with the picture on top and two lines of text below. It has no button, lock or
// tweens, so it just displays what its view fills in.
TypedTemplate<UpcomingChallengeCard> ChallengeScreenTemplates::UpcomingCard()
{
    return TypedTemplate<UpcomingChallengeCard>(Template::WithTransform<RectTransform>(
        "UpcomingChallengeCard",
        [](GameObject& root)
        {
            RectTransform& rect = RectOf(root);
            rect.SetSizeDelta({UpcomingCardWidth, UpcomingCardHeight});
            // The row that holds these cards sets their width and height from the preferred values
            // and does not stretch them, so both are needed here.
            auto& layout = root.AddComponent<LayoutElement>();
            layout.SetPreferredWidth(UpcomingCardWidth);
            layout.SetPreferredHeight(UpcomingCardHeight);
            Fill(rect, Color::White());
            root.AddComponent<RectMask2D>();

            RectTransform& frame = Child("PictureFrame", rect);
            frame.SetAnchorMin({0.0f, 1.0f});
            frame.SetAnchorMax({1.0f, 1.0f});
            frame.SetPivot({0.5f, 1.0f});
            // The card's width serves as the height too, which makes the frame a square at the top
            // of the card.
            frame.SetSizeDelta({0.0f, UpcomingCardWidth});
            const Picture picture = PictureIn(frame);
            // Shown as it arrives: the row has no reveal animation.
            picture.group->SetAlpha(1.0f);
            Loading::Loader& spinner = Spinner(frame, 60.0f);

            // The lines are measured from the card's foot: the schedule takes 10 to 58 and the
            // title 58 to 118. The card must therefore be at least 118 higher than it is wide, or
            // the title would run into the square picture.
            RectTransform& titleRect = Place(Child("Title", rect), {0.0f, 0.0f}, {UpcomingCardWidth - 32.0f, 60.0f},
                                             {16.0f, 58.0f});
            Label& title = Text(titleRect, 36.0f, Ink, TextAnchor::MiddleLeft);
            title.SetFontStyle(FontStyle::Bold);
            title.SetWordWrapping(false);
            title.SetOverflowMode(TextOverflowModes::Masking);
            Label& schedule = Text(Place(Child("Schedule", rect), {0.0f, 0.0f}, {UpcomingCardWidth - 32.0f, 48.0f},
                                         {16.0f, 10.0f}),
                                   30.0f, Accent, TextAnchor::MiddleLeft);
            schedule.SetWordWrapping(false);
            GameObject& draft = DraftMark(rect, {120.0f, 52.0f}, 30.0f);

            auto& card = root.AddComponent<UpcomingChallengeCard>();
            card.title = Ref<Label>(title);
            card.schedule = Ref<Label>(schedule);
            card.challengeImage = Ref<Image>(picture.image);
            card.loader = Ref<Loading::Loader>(spinner);
            card.aspectRatioFitter = Ref<AspectRatioFitter>(picture.fitter);
            card.draftMark = Ref<GameObject>(draft);
        }));
}

// Lays out the whole screen on one canvas: backdrop, scrolling column, info panel, top menu and
// bottom menu, in that order of painting. It returns an untyped template, as the scene is reached
// through the installer on the root and not through one view.
Template ChallengeScreenTemplates::Screen()
{
    return Template::WithTransform<RectTransform>(
        "ChallengesCanvas",
        [](GameObject& root)
        {
            RectTransform& rect = Stretch(RectOf(root));
            auto& canvas = root.AddComponent<Canvas>();
            Fill(Stretch(Child("Backdrop", rect)), Backdrop);

            // The scroll area under the top menu.
            RectTransform& scroller = Stretch(Child("Scroller", rect));
            // Ends the scroll area where the top menu begins. The mask below then cuts the list at
            // that edge, so that blocks do not run on under the menu.
            scroller.SetOffsetMax({0.0f, -TopMenuHeight});
            // Draws nothing, but gives the scroll area a surface, so a drag that starts in a gap
            // between two blocks can move the list as well.
            Fill(scroller, {1.0f, 1.0f, 1.0f, 0.0f}, true);
            scroller.GetGameObject().AddComponent<RectMask2D>();
            auto& scrollGroup = scroller.GetGameObject().AddComponent<CanvasGroup>();
            auto& scroll = scroller.GetGameObject().AddComponent<ScrollRect>();
            scroll.SetHorizontal(false);

            RectTransform& content = Child("Content", scroller);
            content.SetAnchorMin({0.0f, 1.0f});
            content.SetAnchorMax({1.0f, 1.0f});
            // The size fitter sets the height to what the blocks need. With the pivot at the top
            // the content grows downwards, and its upper edge keeps its place when blocks appear
            // or change their height.
            content.SetPivot({0.5f, 1.0f});
            content.SetSizeDelta({0.0f, 0.0f});
            auto& column = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
            // Left, right, top and bottom: the column has no side margins, so blocks that want
            // them inset their own panel or cards by 50. The 240 at the foot lets the last block
            // be scrolled well up from the lower edge.
            column.SetPadding({0, 0, 40, 240});
            column.SetSpacing(40.0f);
            column.SetChildControlWidth(true);
            column.SetChildControlHeight(true);
            column.SetChildForceExpandWidth(true);
            column.SetChildForceExpandHeight(false);
            content.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
                ContentSizeFitter::FitMode::PreferredSize);
            scroll.SetContent(&content);

            // Behind the upcoming row and the first cards; 550 shorter when there is no row.
            RectTransform& bandFrame = Child("CardsBackgroundFrame", content);
            // Keeps the band out of the column: it takes no place, adds no height and stays where
            // it is anchored. As the first child of the content it is painted behind the blocks.
            bandFrame.GetGameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
            bandFrame.SetAnchorMin({0.0f, 1.0f});
            bandFrame.SetAnchorMax({1.0f, 1.0f});
            bandFrame.SetPivot({0.5f, 1.0f});
            bandFrame.SetSizeDelta({0.0f, 1250.0f});
            bandFrame.SetAnchoredPosition({0.0f, 0.0f});
            RectTransform& band = Child("CardsBackground", bandFrame);
            band.SetAnchorMin({0.0f, 0.0f});
            band.SetAnchorMax({1.0f, 1.0f});
            band.SetPivot({0.5f, 1.0f});
            // The band stretches with its frame, so the size delta is what it lacks or exceeds in
            // height. Its pivot is at the top, hence just the lower edge moves: a delta of 0 gives
            // 1250, one of -550 gives 700. The list view holds the band and can switch between
            // such heights.
            band.SetSizeDelta({0.0f, -Challenges::Cards::CardChallengeListView::BgBottomOffset});
            band.SetAnchoredPosition({0.0f, 0.0f});
            Fill(band, Band);

            LevelProgressBar(content);

            // The header takes 80, a gap of 20 follows, and the row starts at 100; the 120 added
            // to the card's height leaves 20 below the cards.
            RectTransform& upcoming = Block("UpcomingChallenges", content, UpcomingCardHeight + 120.0f);
            RectTransform& header = Place(Child("Header", upcoming), {0.0f, 1.0f}, {900.0f, 80.0f}, {50.0f, 0.0f});
            Label& heading = Text(header, 48.0f, Ink, TextAnchor::MiddleLeft);
            heading.SetText("Coming soon");
            heading.SetFontStyle(FontStyle::Bold);
            RectTransform& upcomingRow = Child("Row", upcoming);
            upcomingRow.SetAnchorMin({0.0f, 1.0f});
            upcomingRow.SetAnchorMax({1.0f, 1.0f});
            upcomingRow.SetPivot({0.5f, 1.0f});
            upcomingRow.SetSizeDelta({0.0f, UpcomingCardHeight});
            upcomingRow.SetAnchoredPosition({0.0f, -100.0f});
            // Places the cards from the left at their preferred size with 32 between them. Without
            // expansion a single card keeps its width and does not spread over the screen.
            auto& rowLayout = upcomingRow.GetGameObject().AddComponent<HorizontalLayoutGroup>();
            rowLayout.SetPadding({50, 50, 0, 0});
            rowLayout.SetSpacing(32.0f);
            rowLayout.SetChildAlignment(TextAnchor::UpperLeft);
            rowLayout.SetChildControlWidth(true);
            rowLayout.SetChildControlHeight(true);
            rowLayout.SetChildForceExpandWidth(false);
            rowLayout.SetChildForceExpandHeight(false);
            auto& upcomingList = upcoming.GetGameObject().AddComponent<Challenges::Upcoming::UpcomingChallengesCardsListView>();
            upcomingList.contentHolder = Ref<Transform>(upcomingRow);

            RectTransform& placeholder = Block("UpcomingChallengePlaceholder", content, 300.0f);
            Text(Stretch(Child("Text", placeholder)), 48.0f, Muted).SetText("New challenges are on their way");
            // While it is off it has no part in the column, so neither its 300 nor the spacing of
            // 40 shows as a gap.
            placeholder.GetGameObject().SetActive(false);
            auto& offset = content.GetGameObject().AddComponent<VerticalLayoutUpcomingChallengesOffset>();
            offset.upcomingChallengePlaceholder = Ref<GameObject>(placeholder.GetGameObject());

            // Not made with `Block`, since its height depends on the cards: this layout group
            // reports their sum to the column. Three cards of 600 come to 1800 plus two gaps of
            // 48, which is 1896, and the content grows with them.
            RectTransform& open = Child("OpenChallenges", content);
            auto& cards = open.GetGameObject().AddComponent<VerticalLayoutGroup>();
            cards.SetPadding({50, 50, 0, 0});
            cards.SetSpacing(48.0f);
            cards.SetChildControlWidth(true);
            cards.SetChildControlHeight(true);
            cards.SetChildForceExpandWidth(true);
            cards.SetChildForceExpandHeight(false);
            auto& list = open.GetGameObject().AddComponent<Challenges::Cards::CardChallengeListView>();
            list.cardsHolder = Ref<Transform>(open);
            list.scrollRect = Ref<ScrollRect>(scroll);
            list.background = Ref<RectTransform>(band);

            VotingEntry::VotingEntryTemplates::AddEntry(content);

            // The results zone starts here: the completed looks below it.
            RectTransform& divider = Block("ResultsDivider", content, 8.0f);
            // The order of these calls is the order on the screen. A block that is to count as
            // part of the results has to be added after the divider.
            Challenges::Cards::CompletedLooksTemplates::AddShortList(content);
            SeasonStatsBlock(content);
            QuotesBlock(content);

            auto& scrollerView = scroller.GetGameObject().AddComponent<ScrollerView>();
            scrollerView.scrollRect = Ref<ScrollRect>(scroll);
            scrollerView.canvasGroup = Ref<CanvasGroup>(scrollGroup);
            // Ties the zone to an object in the column and not to a fixed offset, so the target
            // moves along when the blocks above it grow or shrink.
            scrollerView.scrollDividerZones.Set(Ref<Transform>(divider), ScrollZones::ResultsZone);

            // The notifiers over the top of the list; a results tap scrolls to the divider.
            auto& infoPanel = BottomMenu::InfoPanel::InfoPanelTemplates::AddPanel(scroller, scroll, divider);

            // The top menu: the crown badge, the level counter's place, the title, the settings button.
            RectTransform& menu = Child("TopMenu", rect);
            // Stretched over the full width and as high as the gap left above the scroll area, so
            // the two meet without overlapping. If the height changes, both follow the same
            // constant.
            menu.SetAnchorMin({0.0f, 1.0f});
            menu.SetAnchorMax({1.0f, 1.0f});
            menu.SetPivot({0.5f, 1.0f});
            menu.SetSizeDelta({0.0f, TopMenuHeight});
            Fill(menu, Color::White(), true);
            RectTransform& crownRect = Place(Child("Crown", menu), {0.0f, 0.5f}, {150.0f, 150.0f}, {40.0f, 0.0f});
            Image& crownImage = Fill(Stretch(Child("CrownImage", crownRect)), Color::White());
            // Hangs over the crown's top right corner: both offsets are positive, so 12 of its 56
            // stick out to the right and above.
            RectTransform& sparkRect = Place(Child("Spark", crownRect), {1.0f, 1.0f}, {56.0f, 56.0f}, {12.0f, 12.0f});
            Fill(sparkRect, {1.0f, 0.9f, 0.45f, 1.0f}).SetSprite(Common::Icons::Spark());
            auto& crown = crownRect.GetGameObject().AddComponent<TopBar::Challenge::CrownChallengeView>();
            crown.crownImage = Ref<Image>(crownImage);
            crown.sparkImage = Ref<GameObject>(sparkRect.GetGameObject());
            crown.goldCrown = Common::Icons::Crown(Gold);
            crown.silverCrown = Common::Icons::Crown(Silver);
            LevelCounter(menu);
            // Shifted right by 100 to sit between its neighbours. On a canvas 1125 wide it reaches
            // from 402.5 to 922.5, while the level counter ends at 365 and the settings button
            // starts at 935.
            Label& title = Text(Place(Child("Title", menu), {0.5f, 0.5f}, {520.0f, 120.0f}, {100.0f, 0.0f}), 68.0f, Ink);
            title.SetText("Challenges");
            title.SetFontStyle(FontStyle::Bold);
            RectTransform& settingsRect = Place(Child("SettingsButton", menu), {1.0f, 0.5f}, {150.0f, 150.0f},
                                                {-40.0f, 0.0f});
            Fill(settingsRect, Accent, true);
            // Draws the button's mark from three bars at heights 26, 0 and -26. They are 12 high,
            // which leaves 14 between them.
            for (int bar = 0; bar < 3; ++bar)
                Fill(Place(Child("Bar", settingsRect), {0.5f, 0.5f}, {80.0f, 12.0f},
                           {0.0f, 26.0f - 26.0f * static_cast<float>(bar)}),
                     Color::White());
            auto& settingsButton = settingsRect.GetGameObject().AddComponent<Button>();
            auto& topMenu = menu.GetGameObject().AddComponent<TopMenuView>();
            topMenu.settingsButton = Ref<Button>(settingsButton);
            // The top menu and the info panel show on the home screen only.
            auto& visibility = root.AddComponent<BottomMenu::NavigationVisibilityComponent>();
            visibility.visibleInStates = {Api::Navigation::NavigationState::Home};
            // The bottom menu is not among the targets, so this component leaves it alone in the
            // other states.
            visibility.targets = {Ref<Component>(topMenu), Ref<Component>(infoPanel)};

            BottomMenu::BottomMenuTemplates::AddMenu(rect);

            // The installer's injected call reads both references, so they have to be set before
            // the objects are injected. The canvas is also the parent for an announcement made
            // from a template.
            auto& installer = root.AddComponent<Challenges::Cards::ChallengeScreenInstaller>();
            installer.canvas = Ref<Canvas>(canvas);
            installer.challengeScrollerView = Ref<ScrollerView>(scrollerView);
        });
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen
