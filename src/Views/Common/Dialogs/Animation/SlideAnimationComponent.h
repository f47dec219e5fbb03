#pragma once

#include "Platform/Core/Logger.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/Vector2.h"
#include "Views/Common/Dialogs/Animation/IDialogAnimationComponent.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Common::Dialogs::Animation
{

// The slides of a panel's anchored position, 0.4 s each way with the library's default ease.
// Every show and hide first ends the panel's running tweens (an interrupted slide's task ends
// then). The show places the panel at its start, activates its object and slides in; the hide
// slides out and leaves the object active. The three directions differ only in their positions.
class SlideAnimationComponent : public IDialogAnimationComponent
{
public:
    static constexpr float Duration = 0.4f;

    Platform::Task<> HideExternal(std::string dialogTag) override;
    Platform::Task<> ShowExternal() override;

protected:
    SlideAnimationComponent(Platform::Engine::RectTransform& panel,
                            std::shared_ptr<Platform::ILogger> logger);

    virtual Platform::Engine::Vector2 ShowStart(Platform::Engine::Vector2 size) const = 0;
    // The anchored position shown, from where the panel stands.
    virtual Platform::Engine::Vector2 ShownAt(Platform::Engine::Vector2 current,
                                              Platform::Engine::Vector2 size) const = 0;
    virtual Platform::Engine::Vector2 HiddenAt(Platform::Engine::Vector2 current,
                                               Platform::Engine::Vector2 size) const = 0;

private:
    Platform::Task<> SlideTo(Platform::Engine::Vector2 end);
    static Platform::Task<> HideCatching(Platform::Task<> slide, std::shared_ptr<Platform::ILogger> logger,
                                         std::string dialogTag);

    Platform::Engine::Ref<Platform::Engine::RectTransform> _panel;
    std::shared_ptr<Platform::ILogger> _logger;
};

// From the bottom: shown at y = the panel's height, hidden at y = 0.
class BottomAppearAnimationComponent final : public SlideAnimationComponent
{
public:
    BottomAppearAnimationComponent(Platform::Engine::RectTransform& panel,
                                   std::shared_ptr<Platform::ILogger> logger)
        : SlideAnimationComponent(panel, std::move(logger))
    {
    }

protected:
    Platform::Engine::Vector2 ShowStart(Platform::Engine::Vector2) const override { return {0.0f, 0.0f}; }
    Platform::Engine::Vector2 ShownAt(Platform::Engine::Vector2 current,
                                      Platform::Engine::Vector2 size) const override
    {
        return {current.x, size.y};
    }
    Platform::Engine::Vector2 HiddenAt(Platform::Engine::Vector2 current,
                                       Platform::Engine::Vector2) const override
    {
        return {current.x, 0.0f};
    }
};

// From the left: shown at x = 0, hidden at x = minus the panel's width.
class LeftAppearAnimationComponent final : public SlideAnimationComponent
{
public:
    LeftAppearAnimationComponent(Platform::Engine::RectTransform& panel,
                                 std::shared_ptr<Platform::ILogger> logger)
        : SlideAnimationComponent(panel, std::move(logger))
    {
    }

protected:
    Platform::Engine::Vector2 ShowStart(Platform::Engine::Vector2 size) const override
    {
        return {-size.x, 0.0f};
    }
    Platform::Engine::Vector2 ShownAt(Platform::Engine::Vector2 current,
                                      Platform::Engine::Vector2) const override
    {
        return {0.0f, current.y};
    }
    Platform::Engine::Vector2 HiddenAt(Platform::Engine::Vector2 current,
                                       Platform::Engine::Vector2 size) const override
    {
        return {-size.x, current.y};
    }
};

// From the right: shown at x = 0, hidden at x = the panel's width.
class RightAppearAnimationComponent final : public SlideAnimationComponent
{
public:
    RightAppearAnimationComponent(Platform::Engine::RectTransform& panel,
                                  std::shared_ptr<Platform::ILogger> logger)
        : SlideAnimationComponent(panel, std::move(logger))
    {
    }

protected:
    Platform::Engine::Vector2 ShowStart(Platform::Engine::Vector2 size) const override
    {
        return {size.x, 0.0f};
    }
    Platform::Engine::Vector2 ShownAt(Platform::Engine::Vector2 current,
                                      Platform::Engine::Vector2) const override
    {
        return {0.0f, current.y};
    }
    Platform::Engine::Vector2 HiddenAt(Platform::Engine::Vector2 current,
                                       Platform::Engine::Vector2 size) const override
    {
        return {size.x, current.y};
    }
};

} // namespace Drapo::PresentationLayer::Views::Common::Dialogs::Animation
