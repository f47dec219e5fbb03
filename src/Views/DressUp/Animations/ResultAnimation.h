#pragma once

#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Engine/Sprites/SpriteRenderer.h"
#include "Platform/Engine/UI/Image.h"
#include "Views/Common/Dialogs/Animation/IDialogAnimationComponent.h"

#include <memory>
#include <string>

namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Submit
{

// A dialog animation: a look card and a coins card turn and move into place from the pose they
// had when the component was made (every show starts from that pose), and on hiding fly back
// while the background flashes and the dimming fades out. The fade's end sets the dimming image's
// object active again, so it stays active and transparent. A failed hide is a warning under the
// dialog's tag. Main thread only.
class ResultAnimation final : public Platform::Engine::Behaviour,
                              public Common::Dialogs::Animation::IDialogAnimationComponent
{
public:
    static constexpr float HideShowDuration = 0.5f;
    static constexpr float BlinkAnimationDuration = 0.3f;
    static constexpr float FadeDuration = 0.1f;

    Platform::Engine::Ref<Platform::Engine::Image> girlCard;
    Platform::Engine::Ref<Platform::Engine::Image> coinsCard;
    Platform::Engine::Vector3 girlFinalRotation{};
    Platform::Engine::Vector3 coinFinalRotation{};
    Platform::Engine::Vector3 girlFinalPosition{};
    Platform::Engine::Vector3 coinFinalPosition{};
    Platform::Engine::Ref<Platform::Engine::Image> bg;
    Platform::Engine::Ref<Platform::Engine::Image> fade;

    void Construct(std::shared_ptr<Platform::ILogger> logger) { _logger = std::move(logger); }
    using InjectMethod = Platform::DI::Method<&ResultAnimation::Construct>;

    Platform::Task<> ShowExternal() override;
    Platform::Task<> HideExternal(std::string dialogTag) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Platform::Task<> HideCatching(Platform::Task<> moves, std::shared_ptr<Platform::ILogger> logger,
                                         std::string dialogTag);

    std::shared_ptr<Platform::ILogger> _logger;
    Platform::Engine::Vector3 _girlInitPosition{};
    Platform::Engine::Vector3 _coinInitPosition{};
    Platform::Engine::Vector3 _girlInitRotation{};
    Platform::Engine::Vector3 _coinInitRotation{};
    Platform::Engine::Color _initialColor{0.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Submit

namespace Drapo::DressUp::Views::Clothes
{

// Puts the default front and back pictures on their renderers; each renderer is enabled exactly
// when its default picture is set.
class DefaultImageSetter final : public Platform::Engine::Behaviour
{
public:
    std::optional<Platform::Engine::Sprite> defaultFront;
    std::optional<Platform::Engine::Sprite> defaultBack;
    Platform::Engine::Ref<Platform::Engine::SpriteRenderer> front;
    Platform::Engine::Ref<Platform::Engine::SpriteRenderer> back;

    void Wear();
};

} // namespace Drapo::DressUp::Views::Clothes
