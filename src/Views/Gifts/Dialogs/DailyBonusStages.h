#pragma once

// The daily bonus dialog's stages. Each shows the day's rewards with its own animation set and
// resolves one choice of the player (`DailyBonusInputFlow`) per showing: the boosted stage (the
// boosted rewards with Collect, or with the video card), the simple stage (the plain and the
// boosted rewards with Collect) and the video stage (the plain rewards with the video card). A
// stage answers taps only between the end of its show and its collect or hide, and its choice
// once: later taps find it answered. A stage that goes, or shows again, ends the waiter of a
// choice not made as cancelled. A stage's object is on from its show until `ResetAll`. Main
// thread only.

#include "Api/Rewards/ExtraRewardFlowReactionType.h"
#include "Platform/Core/Disposable.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/Task.h"
#include "Presenters/Bank/DailyGift/DailyBonusStageInfo.h"
#include "Views/Advertising/RewardedVideoWithCardView.h"
#include "Views/Common/Tweeners/TweenGroup.h"
#include "Views/Gifts/Dialogs/CollectButtonTint.h"
#include "Views/Gifts/Dialogs/DailyBonusInputFlow.h"
#include "Views/Gifts/Dialogs/DailyBonusSmallCurrencyItemView.h"
#include "Views/ViewStages/BaseStage.h"
#include "Views/ViewStages/ViewStageAnimations.h"

#include <string>
#include <vector>

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

using DailyBonusStageInfo = ::Sources::Drapo::PresentationLayer::Presenters::Bank::DailyGift::DailyBonusStageInfo;
using DailyBonusStageType = ::Sources::Drapo::PresentationLayer::Presenters::Bank::DailyGift::DailyBonusStageType;

// What the stages share: the pending choice and its answer.
class DailyBonusStage : public ViewStages::BaseStage<DailyBonusInputFlow>
{
protected:
    DailyBonusStage() = default;

    // A new pending choice (the one before, if still pending, ends cancelled) and its task.
    Platform::Task<DailyBonusInputFlow> NewInput();
    // Answers the pending choice; nothing when it was answered or given up.
    void Resolve(DailyBonusInputFlow input);
    void OnDestroy() override;
    // The card's reactions as choices: the video button `Collect`, the skip `Skip`, a closed
    // video `AdsViewed`; others none.
    Platform::Rx::Disposable SubscribeCard(Advertising::RewardedVideoWithCardView& card);
    // Shows the stage and awaits its choice after the show's animation.
    static Platform::Task<DailyBonusInputFlow> ShowAndWait(Platform::Task<> shown, Platform::Task<DailyBonusInputFlow> input);
};

class DailyBonusSimpleStage final : public DailyBonusStage
{
public:
    Platform::Engine::Ref<Platform::Engine::Button> collectButton;
    Platform::Engine::Ref<CollectButtonTint> colorChanger;
    Platform::Engine::Ref<ViewStages::ViewStageAnimations> stageAnimations;
    std::vector<Platform::Engine::Ref<DailyBonusSmallCurrencyItemView>> normalRewards;
    std::vector<Platform::Engine::Ref<DailyBonusSmallCurrencyItemView>> boostedRewards;

    void Initialize();
    void ResetAll();
    Platform::Task<DailyBonusInputFlow> Show(const DailyBonusStageInfo& stageInfo);
    Platform::Task<> Collect();

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    static Platform::Task<> CollectAsync(Platform::Engine::Ref<DailyBonusSimpleStage> self, Platform::Task<> played);

    Platform::Disposable _click;
};

class DailyBonusBoostedStage final : public DailyBonusStage
{
public:
    Platform::Engine::Ref<Platform::Engine::Button> collectButton;
    Platform::Engine::Ref<CollectButtonTint> collectedColorChanger;
    Platform::Engine::Ref<CollectButtonTint> adsColorChanger;
    Platform::Engine::Ref<Advertising::RewardedVideoWithCardView> adsView;
    Platform::Engine::Ref<ViewStages::ViewStageAnimations> noAdsStageAnimations;
    Platform::Engine::Ref<ViewStages::ViewStageAnimations> adsStageAnimations;
    std::vector<Platform::Engine::Ref<DailyBonusSmallCurrencyItemView>> boostedRewards;

    void Initialize();
    void ResetAll();
    Platform::Task<DailyBonusInputFlow> Show(const DailyBonusStageInfo& stageInfo);
    // The video asked for first with the card; then the collect animation.
    Platform::Task<> Collect();
    Platform::Task<> Skip();
    DailyBonusStageType ActiveStageType() const { return _activeStageType; }

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    ViewStages::ViewStageAnimations& ActiveStage() const;
    static Platform::Task<> CollectAsync(Platform::Engine::Ref<DailyBonusBoostedStage> self, Platform::Task<> played);

    DailyBonusStageType _activeStageType = DailyBonusStageType::Boosted;
    Platform::Engine::Ref<ViewStages::ViewStageAnimations> _activeStage;
    Platform::Disposable _click;
    Platform::Rx::Disposable _reaction;
};

class DailyBonusAdsStage final : public DailyBonusStage
{
public:
    Platform::Engine::Ref<Advertising::RewardedVideoWithCardView> adsView;
    Platform::Engine::Ref<CollectButtonTint> colorChanger;
    Platform::Engine::Ref<ViewStages::ViewStageAnimations> stageAnimations;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> flowerTween;
    std::vector<Platform::Engine::Ref<Bank::SmallCurrencyItemView>> items;

    void Initialize();
    void ResetAll();
    Platform::Task<DailyBonusInputFlow> Show(const DailyBonusStageInfo& stageInfo);
    Platform::Task<> Collect();
    Platform::Task<> Hide();
    // The card's ad placement; empty without a card.
    std::string Placement() const;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    ViewStages::ViewStageAnimations& Animations() const;

    Platform::Rx::Disposable _reaction;
};

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
