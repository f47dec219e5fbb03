#pragma once

// The level dialogs' tests: a container with the presenter builder, a recording level-up queue,
// haptics and the reward views' services, views made through it under the canvas, and headless
// frames compared with their golden pictures.

#include "Api/Levels/ILevelUpService.h"
#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/Device/IVibrationService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Instantiator.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Support/GoldenFrame/GoldenFrame.h"
#include "Support/RewardViewTestSupport.h"
#include "Support/ViewTestSupport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ViewTests
{

using Drapo::Shared::Models::Balance::Currency;
using Drapo::Shared::Models::Rewards::Responses::RewardModel;

class RecordingLevelUps final : public Drapo::ApplicationLayer::Levels::ILevelUpService
{
public:
    bool SuppressAutoLevelUp() const override { return false; }
    void SetSuppressAutoLevelUp(bool) override {}
    Platform::Rx::Observable<Drapo::ApplicationLayer::UserServices::LevelChange> LevelUp() const override
    {
        return Platform::Rx::Observable<Drapo::ApplicationLayer::UserServices::LevelChange>::Never();
    }
    void TryAutoLevelUp() override {}
    void TryShowLevelUp() override {}
    void RemoveClaimedReward(int level) override
    {
        removed.push_back(level);
        if (onRemoved)
            onRemoved();
    }
    void AddNewLevel(int, Platform::Nullable<std::vector<Drapo::Shared::Models::Rewards::Responses::UserRewardModel>>)
        override
    {
    }

    std::vector<int> removed;
    std::function<void()> onRemoved;
};

class CountingTouches final : public Framework::Device::IVibrationService
{
public:
    bool Active() override { return true; }
    void SetActive(bool) override {}
    void LightTouch() override { ++touches; }
    void MediumVibration() override {}
    void NopeVibration() override {}
    int touches = 0;
};

class LevelViewTest : public ViewTest
{
protected:
    LevelViewTest()
    {
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        container.Bind<Drapo::ApplicationLayer::Levels::ILevelUpService>().FromInstance(levelUps);
        container.Bind<Framework::Device::IVibrationService>().FromInstance(touches);
        rewards.BindInto(container);
    }
    ~LevelViewTest() override { renderer.reset(); }

    template <typename T> T& Make(const TypedTemplate<T>& original)
    {
        return Instantiator(container).InstantiateTemplateForComponent(original, &Root());
    }

    // Whether the frame as drawn now is the golden picture `name` (a few of the text's edge
    // pixels may round apart).
    testing::AssertionResult LooksLike(const std::string& name)
    {
        loop.Step();
        return Support::MatchesGolden(*renderer->CaptureFrame(), name,
                                      {.maxChannelDifference = 8, .maxDifferingPixels = 40});
    }

    Platform::DI::DiContainer container;
    RewardViewServices rewards;
    std::shared_ptr<RecordingLevelUps> levelUps = std::make_shared<RecordingLevelUps>();
    std::shared_ptr<CountingTouches> touches = std::make_shared<CountingTouches>();
    std::unique_ptr<FrameRenderer> renderer = std::make_unique<FrameRenderer>(loop.Engine());
};

} // namespace ViewTests
