/*
 * Assembles the full-description card from plain game objects and hands its view the references it
 * works through. The builder goes from the root inwards: the scroll area, its tall content, the
 * panel, then the panel's parts. Later children are drawn over earlier ones, so the order of
 * creation is also the order of painting. Text rows are placed by hand from the picture's height:
 * a change to its ratio moves all that lies below it except the timer, which is measured from the
 * panel's foot.
 */
#include "Views/ChallengeScreen/Cards/FullDescriptionCardTemplates.h"

#include "Platform/Engine/Font.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/AspectRatioFitter.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/RectMask2D.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Views/Common/Icons.h"
#include "Views/Common/TemplateParts.h"
#include "Views/Gifts/GiftTemplates.h"

namespace Drapo::Challenges::Cards
{

using namespace Platform::Engine;
using namespace PresentationLayer::Views::Common::TemplateParts;
using PresentationLayer::Views::Common::Tweeners::TweenGroup;

namespace
{

const Color Paper{0.99f, 0.96f, 0.98f, 1.0f};
const Color PictureBackdrop{0.9f, 0.86f, 0.9f, 1.0f};
const Color Accent{0.86f, 0.25f, 0.52f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
const Color Muted{0.55f, 0.45f, 0.52f, 1.0f};

// A row of the card's text column, its top `top` below the card's top.
RectTransform& Row(const char* name, RectTransform& card, float top, float height)
{
    // The row hangs from the panel's top centre, so a positive `top` has to be negated to go down.
    // At 1045 - 80 = 965 wide it keeps 40 free on both sides.
    return Place(Child(name, card), {0.5f, 1.0f}, {FullDescriptionCardTemplates::CardWidth - 80.0f, height},
                 {0.0f, -top});
}

} // namespace

TypedTemplate<ChallengeFullDescriptionCardView> FullDescriptionCardTemplates::Card()
{
    return TypedTemplate<ChallengeFullDescriptionCardView>(Template::WithTransform<RectTransform>(
        "ChallengeFullDescriptionCardView",
        [](GameObject& root)
        {
            RectTransform& rect = Stretch(RectOf(root));

            RectTransform& scrollArea = Stretch(Child("Scroll", rect));
            auto& scroll = scrollArea.GetGameObject().AddComponent<ScrollRect>();
            scroll.SetHorizontal(false);
            scroll.SetVertical(true);

            RectTransform& content = Child("Content", scrollArea);
            content.SetAnchorMin({0.0f, 1.0f});
            content.SetAnchorMax({1.0f, 1.0f});
            content.SetPivot({0.5f, 1.0f});
            // On a screen 2436 high the 4872 of content leave 2436 to scroll. The panel's foot
            // lies at 60 + 2316 = 2376, so at the end of the scroll it has passed the top edge. A
            // vertical position of 0.6 means 0.4 * 2436, about 974 units scrolled.
            content.SetSizeDelta({0.0f, ContentHeight});
            content.SetAnchoredPosition({0.0f, 0.0f});
            scroll.SetContent(&content);

            RectTransform& card = Place(Child("Card", content), {0.5f, 1.0f}, {CardWidth, CardHeight}, {0.0f, -TopMargin});
            Fill(card, Paper, true);

            const float pictureHeight = CardWidth / 1.3141f;
            RectTransform& frame = Place(Child("PictureFrame", card), {0.5f, 1.0f}, {CardWidth, pictureHeight}, {0.0f, 0.0f});
            Fill(frame, PictureBackdrop);
            // The fitter makes the picture cover the frame and spill over it, and this mask cuts
            // the spill. A square picture becomes 1045 by 1045 in a frame about 795 high, losing
            // some 125 at the top and at the bottom.
            frame.GetGameObject().AddComponent<RectMask2D>();
            RectTransform& pictureRect = Stretch(Child("Picture", frame));
            auto& pictureGroup = pictureRect.GetGameObject().AddComponent<CanvasGroup>();
            pictureGroup.SetAlpha(0.0f);
            Image& picture = Fill(pictureRect, Color::White());
            auto& fitter = pictureRect.GetGameObject().AddComponent<AspectRatioFitter>();
            fitter.SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
            // The same ratio as the frame's, so the picture fits without a spill until another
            // ratio is set. Change the two together.
            fitter.SetAspectRatio(1.3141f);
            TweenGroup& reveal = FadeGroup("ImageShow", card, pictureGroup, 0.0f, 1.0f, 0.25f);

            Button& close = CaptionedButton("HardCloseButton", card, {1.0f, 1.0f}, {120.0f, 120.0f}, {-24.0f, -24.0f},
                                            "X", Ink, 60.0f);

            Label& title = Text(Row("Title", card, pictureHeight + 40.0f, 110.0f), 72.0f, Ink, TextAnchor::MiddleLeft);
            title.SetFontStyle(FontStyle::Bold);
            title.SetWordWrapping(false);
            title.SetOverflowMode(TextOverflowModes::Masking);
            Label& body = Text(Row("Description", card, pictureHeight + 170.0f, 300.0f), 44.0f, Ink,
                               TextAnchor::UpperLeft);
            body.SetWordWrapping(true);

            RectTransform& entrance = Row("Entrance", card, pictureHeight + 500.0f, 100.0f);
            Text(Stretch(Child("Caption", entrance)), 48.0f, Muted, TextAnchor::MiddleLeft).SetText("Entrance");
            Label& price = Text(Stretch(Child("Price", entrance)), 56.0f, Accent, TextAnchor::MiddleRight);
            // The view's price format starts with sprite 0, which is the first icon of this list;
            // a different first icon would change what stands before the number.
            price.SetSpriteSheet({PresentationLayer::Views::Common::Icons::Spark()});
            price.SetFontStyle(FontStyle::Bold);

            RectTransform& heading = Row("RewardsTitle", card, pictureHeight + 630.0f, 90.0f);
            Label& headingText = Text(heading, 56.0f, Ink, TextAnchor::MiddleLeft);
            headingText.SetFontStyle(FontStyle::Bold);
            headingText.SetText("Rewards");

            // The grid lays its first row on the centre of its rectangle.
            RectTransform& rewards =
                Place(Child("Rewards", card), {0.5f, 1.0f}, {CardWidth, 500.0f}, {0.0f, -(pictureHeight + 1020.0f)});
            // With the pivot in the middle, the position above names the centre: about 795 + 1020
            // = 1815 below the panel's top. The 500 high rectangle then runs from 1565 to 2065,
            // starting 50 under the heading.
            rewards.SetPivot({0.5f, 0.5f});
            auto& grid = PresentationLayer::Views::Gifts::GiftTemplates::AddFullCardGrid(rewards);
            // Close together at scale 1, a card's width apart at the top's scale of 4.
            grid.gridVector = {72.0f, 90.0f};

            // Runs from 2186 to 2276, which leaves 40 to the panel's foot.
            RectTransform& timerRect = Row("ScheduleTime", card, CardHeight - 130.0f, 90.0f);
            Label& timerLabel = Text(timerRect, 48.0f, Muted, TextAnchor::MiddleCenter);
            timerLabel.SetWordWrapping(false);
            auto& timer = timerRect.GetGameObject().AddComponent<ChallengeCardTimerView>();
            timer.timerText = Ref<Label>(timerLabel);

            auto& view = root.AddComponent<ChallengeFullDescriptionCardView>();
            view.challengeImage = Ref<Image>(picture);
            view.aspectRatioFitter = Ref<AspectRatioFitter>(fitter);
            view.imageTween = Ref<TweenGroup>(reveal);
            view.scheduleTime = Ref<ChallengeCardTimerView>(timer);
            view.topMainTitle = Ref<Label>(title);
            view.description = Ref<Label>(body);
            // The whole row is handed over, so switching it off takes the caption and the price
            // away together.
            view.entrancePart = Ref<GameObject>(entrance.GetGameObject());
            view.entrancePrice = Ref<Label>(price);
            view.rewardsTitle = Ref<GameObject>(heading.GetGameObject());
            view.gridView = Ref<PresentationLayer::Views::Gifts::FullCardGiftGridView>(grid);
            view.scrollRect = Ref<ScrollRect>(scroll);
            view.hardCloseButton = Ref<Button>(close);
            view.panel = Ref<RectTransform>(card);
        }));
}

} // namespace Drapo::Challenges::Cards
