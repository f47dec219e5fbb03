/*
 * Implements the small views of the voting screen: story segments, titles, the limit panel, reward
 * labels and the sliding challenge card. The views share one habit: references are checked before
 * use, and an absent part is mostly just skipped. Tweens are stopped by their target before a new
 * state is set, since a running one would go on writing over it. The challenge card is the most
 * involved: Show moves it in and hands the texts to a coroutine, and Hide moves it out.
 */
#include "Views/Voting/VotingParts.h"

#include "Framework/ApplicationLayer/Extensions/CurrencyExtensions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/RichText.h"
#include "Platform/Tasks/Task.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Views/Voting/VotingTweens.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::Voting
{

using namespace Platform::Engine;

// --- StoryProgressView ---

void StoryProgressView::Show(const StoryProgressModel&)
{
    // The model is not used; showing a segment only resets it.
    SetEmpty();
}

void StoryProgressView::SetEmpty()
{
    if (auto* slider = progress.Get())
    {
        // The kill comes first, or a running fill would overwrite the zero on its next update.
        Platform::Engine::Tweens::Kill(slider);
        slider->SetValue(0.0f);
    }
    if (auto* graphic = front.Get())
        graphic->SetColor(progressColor);
}

void StoryProgressView::Fill(float duration)
{
    auto* slider = progress.Get();
    if (slider == nullptr)
        return;
    Platform::Engine::Tweens::Kill(slider);
    Ref<Slider> target(*slider);
    Platform::Engine::Tweens::To<float>([target] { return target ? target->Value() : 1.0f; },
                                        [target](float value)
                                        {
                                            // The tween can outlive the slider, so both callbacks
                                            // go through a weak reference. The getter then answers
                                            // with the end value, and the setter throws.
                                            auto* live = target.Get();
                                            if (live == nullptr)
                                                throw Platform::ObjectDisposedException("The segment was destroyed.");
                                            live->SetValue(value);
                                        },
                                        1.0f, duration)
        .SetEase(Ease::Linear)
        .SetTarget(slider);
}

// Changes only the colour; the slider's value and a running fill are left alone.
void StoryProgressView::Complete()
{
    if (auto* graphic = front.Get())
        graphic->SetColor(Color::White());
}

void StoryProgressView::OnDestroy()
{
    if (auto* slider = progress.Get())
        Platform::Engine::Tweens::Kill(slider);
}

// --- VotingTitles ---

void VotingTitles::SetChallengeName(const std::string& challengeName)
{
    // Escaping makes markup characters in the name appear as plain text instead of being read as
    // tags.
    if (auto* text = challengeNameLabel.Get())
        text->SetText(RichText::Escape(challengeName));
}

void VotingTitles::Show()
{
    GetGameObject().SetActive(true);
    if (auto* group = canvasGroup.Get())
    {
        Platform::Engine::Tweens::Kill(group);
        // The fade starts from the current alpha, which is 0 after Hide. Showing titles that are
        // already visible therefore does not make them blink.
        Tweens::Fade(*group, 1.0f, 1.0f);
    }
}

void VotingTitles::Hide()
{
    if (auto* group = canvasGroup.Get())
    {
        Platform::Engine::Tweens::Kill(group);
        group->SetAlpha(0.0f);
    }
    GetGameObject().SetActive(false);
}

// --- VotingLimitView ---

void VotingLimitView::Awake()
{
    // The button is the panel's child: it never outlives `this`.
    if (auto* button = voteButton.Get())
        _vote = button->OnClick().AddListener([this] { Hide().Forget(); });
}

void VotingLimitView::OnDestroy()
{
    _vote.Dispose();
}

// --- VotingRewardView ---

void VotingRewardView::Show(int value)
{
    if (auto* text = reward.Get())
        text->SetText("<sprite=0 tint=1>" + std::to_string(value));
}

// --- RewardTitlesView ---

void RewardTitlesView::Show(const RewardModel& reward, bool boosted)
{
    // The contents are set before the object is switched on, so the previous reward is not seen.
    UpdateView(reward, boosted);
    GetGameObject().SetActive(true);
}

void RewardTitlesView::HideReward()
{
    GetGameObject().SetActive(false);
}

void RewardTitlesView::UpdateView(const RewardModel& reward, bool boosted)
{
    // The two circles exclude each other: outer for a boosted reward, inner for a plain one.
    if (auto* inner = innerCircle.Get())
        inner->SetEnabled(!boosted);
    if (auto* outer = outerCircle.Get())
        outer->SetEnabled(boosted);
    std::optional<int> index;
    if (reward.Currency)
        index = ApplicationLayer::Extensions::CurrencyExtensions::GetIndex(*reward.Currency);
    if (auto* text = rewardLabel.Get())
        text->SetText(GetPriceTitle(index, reward.CurrencyAmount));
}

// Index 2 and amount 50 give "<sprite=2 tint=1>50". A missing index or amount adds no characters.
std::string RewardTitlesView::GetPriceTitle(std::optional<int> index, std::optional<int> amount)
{
    return "<sprite=" + (index ? std::to_string(*index) : std::string()) + " tint=1>" +
           (amount ? std::to_string(*amount) : std::string());
}

// --- VotingChallengeCardView ---

namespace
{

// The card enters from 2000 to the right of the origin and leaves to 2000 on the left, raised by
// 100 and tilted by 60 degrees in opposite directions.
constexpr float CardOffset = 2000.0f;
constexpr float CardLift = 100.0f;
constexpr float CardTurn = 60.0f;
constexpr float CardMoveSeconds = 0.5f;
constexpr float CastSeconds = 1.0f;

} // namespace

void VotingChallengeCardView::Construct(std::shared_ptr<Api::Localization::ILocalization> localization)
{
    _localization = std::move(localization);
}

// Records the card's resting pose, which Show and Hide use as their reference. It has to run
// before the first Show moves the card, or the off-screen pose would be taken for the resting one.
// A repeated call records the pose again but keeps the existing loader.
void VotingChallengeCardView::Init()
{
    if (auto* card = cardImage.Get())
    {
        _initPos = card->LocalPosition();
        _initRot = card->LocalEulerAngles();
    }
    _initialized = true;
    if (_votingChallengeCard)
        return;
    _votingChallengeCard = std::make_unique<ApplicationLayer::ImageLoader>();
    if (auto* picture = image.Get())
        _votingChallengeCard->Into(*picture);
    _votingChallengeCard->DisposeOnDestroy(*this);
}

void VotingChallengeCardView::StopTweens()
{
    if (auto* card = cardImage.Get())
        Platform::Engine::Tweens::Kill(card);
    if (auto* graphic = cast.Get())
        Platform::Engine::Tweens::Kill(graphic);
    if (auto* block = challengeBlock.Get())
        Platform::Engine::Tweens::Kill(block);
}

Platform::Task<> VotingChallengeCardView::Show(int challengeId, const std::string& resultChallengeName,
                                               const std::vector<std::string>& requirements,
                                               const std::string& challengeDescription)
{
    if (!_initialized)
        Init();
    if (_votingChallengeCard)
    {
        // A picture that does not arrive leaves the card without one.
        Ref<Image> target = image;
        _votingChallengeCard->WithUrl(ApplicationLayer::API::UrlPathUtils::GetChallengeCardPath(challengeId))
            .WithStartAction(
                [target]
                {
                    // Hiding the image while loading keeps the previous challenge's picture from
                    // appearing under the new name.
                    if (auto* live = target.Get())
                        live->SetEnabled(false);
                })
            .WithDownloadedAction(
                [target](const Sprite&)
                {
                    if (auto* live = target.Get())
                        live->SetEnabled(true);
                })
            .StartLoading();
    }
    // A fade left over from Hide would switch the card off when it completed, even though the card
    // is being shown again.
    StopTweens();
    Transform* card = cardImage.Get();
    if (card != nullptr)
    {
        // With a resting position of (0, -50) the card starts at (2000, 50), then turns and slides
        // back to rest in half a second.
        card->SetLocalPosition({CardOffset, _initPos.y + CardLift, 0.0f});
        card->SetLocalEulerAngles({0.0f, 0.0f, -CardTurn});
    }
    if (auto* text = label.Get())
        text->SetText(RichText::Escape(resultChallengeName));
    GetGameObject().SetActive(true);
    if (card != nullptr)
        card->GetGameObject().SetActive(true);
    if (auto* graphic = cast.Get())
        Tweens::Fade(*graphic, 1.0f, CastSeconds);
    if (card != nullptr)
    {
        TransformTweens::LocalRotate(*card, _initRot, CardMoveSeconds);
        TransformTweens::LocalMove(*card, {_initPos.x, _initPos.y, 0.0f}, CardMoveSeconds);
    }
    // Without a text block there is nothing to wait for, and the texts are written at once.
    Platform::Task<> textsShown = Platform::Task<>::CompletedTask();
    // The returned task follows this half-second fade, not the cast's fade, which takes a full
    // second.
    if (auto* block = challengeBlock.Get())
        textsShown = Tweens::Fade(*block, 1.0f, CardMoveSeconds).AwaitCompletion();
    return FinishShow(Ref<VotingChallengeCardView>(*this), std::move(textsShown), requirements, challengeDescription);
}

// The requirements and description are taken by value because the caller's strings may be gone by
// the time the wait ends. If the view was destroyed meanwhile, the task ends as cancelled.
Platform::Task<> VotingChallengeCardView::FinishShow(Ref<VotingChallengeCardView> self, Platform::Task<> textsShown,
                                                     std::vector<std::string> requirements, std::string description)
{
    co_await textsShown;
    auto* view = self.Get();
    if (view == nullptr)
        throw Platform::OperationCanceledException();
    if (!requirements.empty())
    {
        std::string line;
        // The separator is added only once the line has text: "red" and "silk" become "red, silk".
        for (const auto& requirement : requirements)
            line += (line.empty() ? "" : ", ") + RichText::Escape(requirement);
        // Without a localization service the key itself serves as the title.
        const std::string title = view->_localization ? view->_localization->GetLocalization(DresscodeKey) : DresscodeKey;
        if (auto* text = view->dresscodeLabel.Get())
            text->SetText(title + ": " + line);
    }
    if (auto* text = view->descriptionLabel.Get())
        text->SetText(RichText::Escape(description));
}

// Starts the exit and returns a finished task, so awaiting it does not wait for the card to leave.
Platform::Task<> VotingChallengeCardView::Hide()
{
    StopTweens();
    if (auto* card = cardImage.Get())
    {
        TransformTweens::LocalRotate(*card, {0.0f, 0.0f, CardTurn}, CardMoveSeconds);
        TransformTweens::LocalMove(*card, {-CardOffset, _initPos.y + CardLift, 0.0f}, CardMoveSeconds);
    }
    if (auto* graphic = cast.Get())
    {
        Ref<Transform> card = cardImage;
        // The card is switched off when this one-second fade completes, by which time the
        // half-second move has ended. The callback holds the card weakly, as it may be destroyed
        // first.
        Tweens::Fade(*graphic, 0.0f, CastSeconds)
            .OnComplete(
                [card]
                {
                    if (auto* live = card.Get())
                        live->GetGameObject().SetActive(false);
                });
    }
    else if (auto* card = cardImage.Get())
    {
        // With no cast there is no fade to wait for, so the card goes off immediately.
        card->GetGameObject().SetActive(false);
    }
    return Platform::Task<>::CompletedTask();
}

UIEvent<>& VotingChallengeCardView::Click()
{
    auto* button = cardButton.Get();
    // The method returns a reference and has no empty value to give, so a missing button is an
    // error here rather than being skipped.
    if (button == nullptr)
        throw Platform::InvalidOperationException("The challenge card has no button.");
    return button->OnClick();
}

void VotingChallengeCardView::OnDestroy()
{
    StopTweens();
}

} // namespace Drapo::PresentationLayer::Views::Voting
