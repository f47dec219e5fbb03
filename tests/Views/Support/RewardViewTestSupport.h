#pragma once

// The reward views' tests: the reward views' services (RewardViewServices.h) and a fixture over a
// container with headless frames compared with their golden pictures.

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Support/GoldenFrame/GoldenFrame.h"
#include "Support/RewardViewServices.h"
#include "Support/ViewTestSupport.h"

#include <memory>
#include <string>

namespace ViewTests
{

// A container with the presenter builder and the reward views' services, views made through it
// under the canvas, and frames compared with golden pictures.
class RewardViewTest : public ViewTest
{
protected:
    RewardViewTest()
    {
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        rewards.BindInto(container);
    }
    ~RewardViewTest() override { renderer.reset(); }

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
                                      {.maxChannelDifference = 8, .maxDifferingPixels = 60});
    }

    Platform::DI::DiContainer container;
    RewardViewServices rewards;
    std::unique_ptr<FrameRenderer> renderer = std::make_unique<FrameRenderer>(loop.Engine());
};

} // namespace ViewTests
