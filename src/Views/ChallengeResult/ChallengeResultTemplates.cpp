/*
 * Builds the widget trees of the result dialog and of one look row in code and hands them out as
 * typed templates. The helpers each build one subtree, put its component on the subtree's root and
 * store references to the parts that component drives later. The dialog's builder places bands at
 * fixed offsets from the top of a scrolling content, fills them through these helpers and adds the
 * dialog component last, when the parts it refers to exist. No challenge data is set here: the
 * components' own show methods bring it, so the place images, the border and the spinner start
 * plain or hidden.
 */
#include "Views/ChallengeResult/ChallengeResultTemplates.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/ContentSizeFitter.h"
#include "Platform/Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Engine/UI/LayoutElement.h"
#include "Platform/Engine/UI/RectMask2D.h"
#include "Views/Common/Icons.h"
#include "Views/Common/TemplateParts.h"

namespace Drapo::PresentationLayer::Views::ChallengeResult
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;
using Common::Icons;

namespace
{

const Color Backdrop{0.16f, 0.07f, 0.2f, 0.85f};
const Color Panel{0.99f, 0.95f, 0.97f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
const Color Accent{0.86f, 0.25f, 0.52f, 1.0f};
const Color Gold{1.0f, 0.78f, 0.22f, 1.0f};
const Color Silver{0.72f, 0.75f, 0.82f, 1.0f};
const Color Bronze{0.8f, 0.5f, 0.28f, 1.0f};
const Color Rose{0.86f, 0.45f, 0.62f, 1.0f};
const Color Frame{0.93f, 0.86f, 0.9f, 1.0f};
const Color Done{0.3f, 0.72f, 0.45f, 1.0f};

// Height of the scrolled content in layout units. It has to reach past the lowest band: the
// buttons start at 1420 and are 160 high, so they end at 1580 and 220 units stay free below them.
constexpr float ContentHeight = 1800.0f;

// The part of a scroll area's content at a fixed height from its top, across its width.
RectTransform& Band(const char* name, RectTransform& content, float top, float height)
{
    // Both vertical anchors sit on the content's top edge, so the height is taken as given, while
    // the horizontal ones span the width and a width delta of 0 means exactly as wide as the
    // content. The y axis points up, hence the minus: a band with top 170 and height 400 covers
    // 170 to 570 below the top. Bands do not push each other, so a change in one means working out
    // the offsets of those below it again.
    RectTransform& band = Child(name, content);
    band.SetAnchorMin({0.0f, 1.0f});
    band.SetAnchorMax({1.0f, 1.0f});
    band.SetPivot({0.5f, 1.0f});
    band.SetSizeDelta({0.0f, height});
    band.SetAnchoredPosition({0.0f, -top});
    return band;
}

// Builds the place badge: 300 wide and centred 220 left of the band's middle, it covers -370 to
// -70, clear of the star group, which begins at 20. This function's name hides the helper of the
// same name that the using directive brings in, so calls to that helper are qualified throughout
// the file.
PlaceLabel& Place(RectTransform& band)
{
    RectTransform& rect = Common::TemplateParts::Place(Child("Place", band), {0.5f, 0.5f}, {300.0f, 300.0f},
                                                       {-220.0f, 0.0f});
    auto& place = rect.GetGameObject().AddComponent<PlaceLabel>();
    // Crown and laurels start as plain white fills; PlaceLabel::SetPlace gives them their sprites
    // and the colour of the place.
    Image& crown = Fill(Common::TemplateParts::Place(Child("Crown", rect), {0.5f, 1.0f}, {120.0f, 90.0f}, {0.0f, 0.0f}),
                        Color::White());
    Image& left = Fill(Common::TemplateParts::Place(Child("LaurelLeft", rect), {0.0f, 0.5f}, {70.0f, 170.0f},
                                                    {10.0f, -20.0f}),
                       Color::White());
    Image& right = Fill(Common::TemplateParts::Place(Child("LaurelRight", rect), {1.0f, 0.5f}, {70.0f, 170.0f},
                                                     {-10.0f, -20.0f}),
                        Color::White());
    Label& number = Text(Common::TemplateParts::Place(Child("Number", rect), {0.5f, 0.5f}, {160.0f, 160.0f},
                                                      {0.0f, -20.0f}),
                         120.0f, Ink);
    number.SetWordWrapping(false);
    place.userPlace = Ref<Label>(number);
    place.laurels = {Ref<Image>(left), Ref<Image>(right)};
    place.crown = Ref<Image>(crown);
    place.stylesData = ChallengeResultTemplates::PlaceStyles();
    return place;
}

// The group is 360 wide and centred 200 right of the middle, so it covers 20 to 380. The total is
// a label stretched over the star picture, with a single bonus line below it.
BigStarComponent& BigStar(RectTransform& band)
{
    RectTransform& rect = Common::TemplateParts::Place(Child("BigStar", band), {0.5f, 0.5f}, {360.0f, 300.0f},
                                                       {200.0f, 0.0f});
    auto& star = rect.GetGameObject().AddComponent<BigStarComponent>();
    RectTransform& starRect = Common::TemplateParts::Place(Child("Star", rect), {0.5f, 1.0f}, {200.0f, 200.0f},
                                                           {0.0f, 0.0f});
    Fill(starRect, Gold).SetSprite(Icons::Spark());
    Label& total = Text(Stretch(Child("Total", starRect)), 64.0f, Ink);
    total.SetWordWrapping(false);
    star.totalValueLabel = Ref<Label>(total);

    RectTransform& bonusRect = Common::TemplateParts::Place(Child("Bonus", rect), {0.5f, 0.0f}, {360.0f, 80.0f},
                                                            {0.0f, 0.0f});
    auto& bonus = bonusRect.GetGameObject().AddComponent<SmallStarComponent>();
    // The title is aligned to its right edge and the value to its left one, so the two read as one
    // phrase; their widths, 200 and 140, take 340 of the line's 360 units.
    Label& title = Text(Common::TemplateParts::Place(Child("Title", bonusRect), {0.0f, 0.5f}, {200.0f, 80.0f},
                                                     {0.0f, 0.0f}),
                        40.0f, Ink, TextAnchor::MiddleRight);
    Label& value = Text(Common::TemplateParts::Place(Child("Value", bonusRect), {1.0f, 0.5f}, {140.0f, 80.0f},
                                                     {0.0f, 0.0f}),
                        40.0f, Accent, TextAnchor::MiddleLeft);
    bonus.title = Ref<Label>(title);
    bonus.value = Ref<Label>(value);
    // One small star is wired, so BigStarComponent::Show displays the first bonus at most, while
    // its total still sums them all.
    star.bonusStars = {Ref<SmallStarComponent>(bonus)};
    return star;
}

LooksView& Looks(RectTransform& band)
{
    RectTransform& scroller = Stretch(Child("Looks", band));
    auto [scroll, content] = SidewaysScroller(scroller);
    // The content hangs from the middle of the strip by its left edge: a snap position is the
    // distance from the middle to the centre of the row shown there.
    content.SetAnchorMin({0.5f, 0.0f});
    content.SetAnchorMax({0.5f, 1.0f});
    // The group only positions the rows: with control and expansion off they keep their own size
    // of 220 by 380, and successive rows start 220 + 24 = 244 units apart. LooksView relies on
    // this even step when it snaps to an index.
    auto& row = content.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(ChallengeResultTemplates::LookSpacing);
    row.SetChildAlignment(TextAnchor::MiddleLeft);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    // The fitter widens the content to its rows, spacing and padding, so the strip can be scrolled
    // to its ends: three rows take 3 × 220 + 2 × 24 = 708 units plus the left and right padding,
    // which LooksView::Show sets.
    content.GetGameObject().AddComponent<ContentSizeFitter>().SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&content);
    auto& looks = scroller.GetGameObject().AddComponent<LooksView>();
    looks.parent = Ref<RectTransform>(content);
    looks.layoutGroup = Ref<HorizontalLayoutGroup>(row);
    looks.scroll = Ref<ScrollRect>(scroll);
    return looks;
}

// A band of zero height: it draws nothing, marks a vertical position in the content and scrolls
// along with it.
RectTransform& Marker(const char* name, RectTransform& content, float top)
{
    return Band(name, content, top, 0.0f);
}

} // namespace

std::shared_ptr<const ResultPlaceVisualData> ChallengeResultTemplates::PlaceStyles()
{
    auto styles = std::make_shared<ResultPlaceVisualData>();
    // Index 0 serves the places after the third and has no crown, which makes SetPlace switch the
    // crown image off. The crowns are made white so that the image's colour alone decides whether
    // they look gold, silver or bronze.
    styles->styles[0] = {Rose, Icons::Disc(), std::nullopt};
    styles->styles[1] = {Gold, Icons::Spark(), Icons::Crown(Color::White())};
    styles->styles[2] = {Silver, Icons::Spark(), Icons::Crown(Color::White())};
    styles->styles[3] = {Bronze, Icons::Spark(), Icons::Crown(Color::White())};
    return styles;
}

TypedTemplate<LookView> ChallengeResultTemplates::Look()
{
    return TypedTemplate<LookView>(Template::WithTransform<RectTransform>(
        "LookView",
        [](GameObject& root)
        {
            RectTransform& rect = RectOf(root);
            // Anchors that coincide make the size delta the actual size, so the rect measures 220
            // by 380 without waiting for a layout pass. LooksView::Show depends on that: it reads
            // a row's width as soon as the pool hands the row over.
            rect.SetAnchorMin({0.0f, 0.5f});
            rect.SetAnchorMax({0.0f, 0.5f});
            rect.SetPivot({0.0f, 0.5f});
            rect.SetSizeDelta(LookSize);
            auto& element = root.AddComponent<LayoutElement>();
            element.SetPreferredWidth(LookSize.x);
            element.SetPreferredHeight(LookSize.y);
            Fill(rect, Frame, true);
            auto& button = root.AddComponent<Button>();

            // The border is a full accent-coloured block with a smaller block in the row's own
            // colour on top: 16 units less on each axis gives 204 by 364, which leaves a ring 8
            // units wide. It is made before the picture and the labels so that they are drawn over
            // it, and stays off until LookView::Show meets the player's look.
            RectTransform& borderRect = Stretch(Child("Border", rect));
            Fill(borderRect, Accent);
            RectTransform& inner = Stretch(Child("Inner", borderRect));
            inner.SetSizeDelta({-16.0f, -16.0f});
            Fill(inner, Frame);
            borderRect.GetGameObject().SetActive(false);

            RectTransform& pictureRect = Common::TemplateParts::Place(Child("Girl", rect), {0.5f, 1.0f},
                                                                      {200.0f, 270.0f}, {0.0f, -10.0f});
            Image& girl = Fill(pictureRect, Color::White());
            // The picture is fitted into 200 by 270 without distortion, so a square one shows at
            // 200 by 200.
            girl.SetPreserveAspect(true);
            Label& score = Text(Common::TemplateParts::Place(Child("Score", rect), {0.5f, 0.0f}, {200.0f, 50.0f},
                                                             {0.0f, 50.0f}),
                                36.0f, Accent);
            score.SetWordWrapping(false);
            Label& name = Text(Common::TemplateParts::Place(Child("Name", rect), {0.5f, 0.0f}, {210.0f, 50.0f},
                                                            {0.0f, 4.0f}),
                               30.0f, Ink);
            name.SetWordWrapping(false);

            // LookView::Awake hooks the tap through `button`, so that reference has to be set
            // before Awake runs; the others are checked at each use.
            auto& view = root.AddComponent<LookView>();
            view.girl = Ref<Image>(girl);
            view.score = Ref<Label>(score);
            view.nameLabel = Ref<Label>(name);
            view.border = Ref<GameObject>(borderRect.GetGameObject());
            view.button = Ref<Button>(button);
        }));
}

TypedTemplate<ChallengeResultDialog> ChallengeResultTemplates::Dialog()
{
    return TypedTemplate<ChallengeResultDialog>(Template::WithTransform<RectTransform>(
        "ChallengeResultDialog",
        [](GameObject& root)
        {
            RectTransform& rect = Stretch(RectOf(root));
            Fill(Stretch(Child("Dim", rect)), Backdrop, true);
            // The panel is 200 units shorter than the root, so the dim backdrop, made first and
            // therefore behind it, stays visible beyond it.
            RectTransform& view = Stretch(Child("View", rect));
            view.SetSizeDelta({0.0f, -200.0f});
            Fill(view, Panel, true);

            // The vertical scroll area over the whole view.
            RectTransform& scroller = Stretch(Child("Scroll", view));
            scroller.GetGameObject().AddComponent<RectMask2D>();
            auto& scroll = scroller.GetGameObject().AddComponent<ScrollRect>();
            // This area moves vertically only; the strip of looks nested in it has its own
            // sideways scroller.
            scroll.SetHorizontal(false);
            RectTransform& content = Child("Content", scroller);
            content.SetAnchorMin({0.0f, 1.0f});
            content.SetAnchorMax({1.0f, 1.0f});
            content.SetPivot({0.5f, 1.0f});
            content.SetSizeDelta({0.0f, ContentHeight});
            scroll.SetContent(&content);

            // Distances from the top: title 40 to 150, card 170 to 570, score 610 to 930, looks
            // 970 to 1370, buttons 1420 to 1580. The markers at 0 and 1400 enclose everything but
            // the buttons, so a band that grows must still end above 1400 to stay in the shared
            // shot.
            RectTransform& high = Marker("HighPoint", content, 0.0f);
            Label& title = Text(Band("Title", content, 40.0f, 110.0f), 48.0f, Ink);
            title.SetWordWrapping(false);
            RectTransform& cardBand = Band("CardBand", content, 170.0f, 400.0f);
            RectTransform& cardRect = Common::TemplateParts::Place(Child("Card", cardBand), {0.5f, 0.5f},
                                                                   {900.0f, 400.0f}, {0.0f, 0.0f});
            Image& cardImage = Fill(cardRect, Frame);
            auto& card = cardRect.GetGameObject().AddComponent<ChallengeImageCard>();
            card.cardImage = Ref<Image>(cardImage);

            RectTransform& scoreBand = Band("ScoreBand", content, 610.0f, 320.0f);
            PlaceLabel& place = Place(scoreBand);
            BigStarComponent& star = BigStar(scoreBand);

            // The band is 20 units higher than a row, which leaves 10 above and 10 below the
            // vertically centred rows.
            RectTransform& looksBand = Band("LooksBand", content, 970.0f, ChallengeResultTemplates::LookSize.y + 20.0f);
            LooksView& looks = Looks(looksBand);
            RectTransform& low = Marker("LowPoint", content, 1400.0f);

            RectTransform& buttons = Band("Buttons", content, 1420.0f, 160.0f);
            // The share button gets a parent with its own canvas group, so it can fade without
            // affecting OK and Gift beside it.
            RectTransform& shareRect = Common::TemplateParts::Place(Child("ShareGroup", buttons), {0.0f, 0.5f},
                                                                    {260.0f, 130.0f}, {60.0f, 0.0f});
            auto& shareGroup = shareRect.GetGameObject().AddComponent<CanvasGroup>();
            Button& share = CaptionedButton("Share", shareRect, {0.5f, 0.5f}, {260.0f, 130.0f}, {0.0f, 0.0f}, "Share",
                                            Ink, 44.0f);
            Button& ok = CaptionedButton("Ok", buttons, {0.5f, 0.5f}, {300.0f, 130.0f}, {0.0f, 0.0f}, "OK", Done, 52.0f);
            Button& gift = CaptionedButton("Gift", buttons, {1.0f, 0.5f}, {260.0f, 130.0f}, {-60.0f, 0.0f}, "Gift",
                                           Accent, 44.0f);

            // Close and the spinner hang from the view, not from the scrolled content, so they
            // keep their place while the content moves; being made after the scroll area, they are
            // drawn over it.
            Button& close = CaptionedButton("Close", view, {1.0f, 1.0f}, {100.0f, 100.0f}, {-20.0f, -20.0f}, "X", Ink,
                                            52.0f);
            RectTransform& spinnerRect = Common::TemplateParts::Place(Child("Spinner", view), {0.5f, 0.5f},
                                                                      {96.0f, 96.0f}, {0.0f, 0.0f});
            Fill(spinnerRect, Accent).SetSprite(Icons::Renew());
            auto& spinner = spinnerRect.GetGameObject().AddComponent<Loading::Loader>();
            spinnerRect.GetGameObject().SetActive(false);

            auto& dialog = root.AddComponent<ChallengeResultDialog>();
            dialog.closeButton = Ref<Button>(close);
            dialog.challengeName = Ref<Label>(title);
            dialog.starComponent = Ref<BigStarComponent>(star);
            dialog.looksView = Ref<LooksView>(looks);
            dialog.imageCard = Ref<ChallengeImageCard>(card);
            dialog.shareButton = Ref<Button>(share);
            dialog.shareCanvasGroup = Ref<CanvasGroup>(shareGroup);
            dialog.okButton = Ref<Button>(ok);
            dialog.placeLabel = Ref<PlaceLabel>(place);
            dialog.loader = Ref<Loading::Loader>(spinner);
            dialog.getRewardButton = Ref<Button>(gift);
            dialog.scrollRect = Ref<ScrollRect>(scroll);
            dialog.lowPoint = Ref<RectTransform>(low);
            dialog.highPoint = Ref<RectTransform>(high);
        }));
}

} // namespace Drapo::PresentationLayer::Views::ChallengeResult
