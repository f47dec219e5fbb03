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
#include "Support/Fakes/Device/FakeVibrationService.h"
#include "Support/Fakes/Levels/FakeLevelUpService.h"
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
    std::shared_ptr<Support::Fakes::FakeLevelUpService> levelUps =
        std::make_shared<Support::Fakes::FakeLevelUpService>();
    std::shared_ptr<Support::Fakes::FakeVibrationService> touches =
        std::make_shared<Support::Fakes::FakeVibrationService>();
    std::unique_ptr<FrameRenderer> renderer = std::make_unique<FrameRenderer>(loop.Engine());
};

} // namespace ViewTests
