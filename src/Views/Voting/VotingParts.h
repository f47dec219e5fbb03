#pragma once

#include "Api/Localization/ILocalization.h"
#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/Core/Views/BaseView.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Framework/ViewPool/IView.h"
#include "Platform/Core/Disposable.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/Slider.h"
#include "Platform/Tasks/Task.h"
#include "Views/Common/Dialogs/AnimatedPanel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Drapo::PresentationLayer::Views::Voting
{

// The model of a progress segment: it carries nothing.
struct StoryProgressModel
{
};

// One segment of the voting screen's progress bar (pooled, "storyProgressView"): empty in the
// segment colour, filled over a duration, white once its pair is judged.
class StoryProgressView : public ::Framework::Core::Views::BaseView,
                          public ApplicationLayer::ViewPool::IView<StoryProgressModel>,
                          public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    Platform::Engine::Ref<Platform::Engine::Slider> progress;
    Platform::Engine::Ref<Platform::Engine::Graphic> front;
    Platform::Engine::Color progressColor{0.86f, 0.25f, 0.52f, 1.0f};

    void Show(const StoryProgressModel& model) override;
    void SetEmpty();
    void Fill(float duration);
    void Complete();

protected:
    void OnDestroy() override;
};

// The strip above the pairs: the challenge's name and the instruction.
class VotingTitles : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::CanvasGroup> canvasGroup;
    Platform::Engine::Ref<Platform::Engine::Label> challengeNameLabel;
    Platform::Engine::Ref<Platform::Engine::Label> instruction;

    // The name as the server sent it (escaped here).
    void SetChallengeName(const std::string& challengeName);
    void Show();
    void Hide();
};

// The panel shown when the batch earns nothing: its button hides it, and the player goes on
// judging without a reward.
class VotingLimitView : public Common::Dialogs::AnimatedPanel
{
public:
    Platform::Engine::Ref<Platform::Engine::Button> voteButton;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Disposable _vote;
};

// A currency amount after the coin sprite.
class VotingRewardView : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> reward;

    void Show(int value);
};

// The reward label over the pairs: the batch's reward after its currency's sprite, with the outer
// circle when boosted and the inner one when not.
class RewardTitlesView : public Platform::Engine::Behaviour
{
public:
    using RewardModel = Shared::Models::Rewards::Responses::RewardModel;

    Platform::Engine::Ref<Platform::Engine::Label> rewardLabel;
    Platform::Engine::Ref<Platform::Engine::Graphic> innerCircle;
    Platform::Engine::Ref<Platform::Engine::Graphic> outerCircle;

    void Show(const RewardModel& reward, bool boosted);
    void HideReward();
    void UpdateView(const RewardModel& reward, bool boosted);
    // "<sprite={index} tint=1>{amount}"; an absent value writes nothing in its place.
    static std::string GetPriceTitle(std::optional<int> index, std::optional<int> amount);
};

// The challenge card of a batch: it flies in from the right turned -60 degrees with its picture,
// name, dress code and description, and out to the left. `Click` is the card's tap.
class VotingChallengeCardView : public Platform::Engine::Behaviour
{
public:
    static constexpr const char* DresscodeKey = "UI/Dresscode";

    Platform::Engine::Ref<Platform::Engine::Button> cardButton;
    Platform::Engine::Ref<Platform::Engine::Label> label;
    Platform::Engine::Ref<Platform::Engine::Label> dresscodeLabel;
    Platform::Engine::Ref<Platform::Engine::Label> descriptionLabel;
    Platform::Engine::Ref<Platform::Engine::CanvasGroup> challengeBlock;
    Platform::Engine::Ref<Platform::Engine::Transform> cardImage;
    Platform::Engine::Ref<Platform::Engine::Image> image;
    Platform::Engine::Ref<Platform::Engine::Graphic> cast;

    void Construct(std::shared_ptr<Api::Localization::ILocalization> localization);
    using InjectMethod = Platform::DI::Method<&VotingChallengeCardView::Construct>;

    // Remembers the card's resting place and makes its picture's loader (once).
    void Init();
    // Texts as the server sent them (escaped here). Ends when the texts have faded in; cancelled
    // when the card goes.
    Platform::Task<> Show(int challengeId, const std::string& resultChallengeName,
                          const std::vector<std::string>& requirements, const std::string& challengeDescription);
    // Sends the card away; completes at once.
    Platform::Task<> Hide();
    Platform::Engine::UIEvent<>& Click();

    // The card's resting place as `Init` found it.
    Platform::Engine::Vector3 RestingPosition() const { return _initPos; }

protected:
    void OnDestroy() override;

private:
    static Platform::Task<> FinishShow(Platform::Engine::Ref<VotingChallengeCardView> self,
                                       Platform::Task<> textsShown, std::vector<std::string> requirements,
                                       std::string description);
    void StopTweens();

    Platform::Engine::Vector3 _initPos;
    Platform::Engine::Vector3 _initRot;
    std::unique_ptr<ApplicationLayer::ImageLoader> _votingChallengeCard;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    bool _initialized = false;
};

} // namespace Drapo::PresentationLayer::Views::Voting
