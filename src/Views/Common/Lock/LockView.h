#pragma once

#include "Api/Localization/ILocalization.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/UI/Label.h"
#include "Views/Common/Tweeners/TweenGroup.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::Common::Lock
{

// The level-lock badge on a locked card or selector item: its graphics take the model's colour,
// its label the level (shown only above 0) and its hint the translated "Common/UnlocksAt" with
// the level; a tap replays its tween group. The hint is translated again whenever the player's
// language changes. Other views call SetLevel, Lock and Unlock.
class LockView : public Platform::Engine::Behaviour
{
public:
    struct LockViewModel
    {
        Platform::Engine::Color Color = Platform::Engine::Color::White();
        std::int32_t Level = 0;
    };

    LockViewModel lockModel;
    std::vector<Platform::Engine::Ref<Platform::Engine::Graphic>> graphics;
    Platform::Engine::Ref<Platform::Engine::Label> text;
    Platform::Engine::Ref<Platform::Engine::Label> hintText;
    Platform::Engine::Ref<Platform::Engine::Button> button;
    Platform::Engine::Ref<Tweeners::TweenGroup> tweenGroup;

    void Construct(std::shared_ptr<Api::Localization::ILocalization> localization);
    using InjectMethod = Platform::DI::Method<&LockView::Construct>;

    void SetLevel(int level);
    void Lock();
    void Unlock();
    // Takes the model and shows it.
    void UpdateModel(const LockViewModel& model);

protected:
    void Awake() override;

private:
    std::shared_ptr<Api::Localization::ILocalization> _localization;
};

} // namespace Drapo::PresentationLayer::Views::Common::Lock
