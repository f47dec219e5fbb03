#pragma once

#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"

#include <vector>

namespace Drapo::PresentationLayer::Views::DressUp::Animations
{

// The shown / hidden state of one animated object, shared by every animation component on it.
// A new one is neither.
class AnimationHelper final : public Platform::Engine::Behaviour
{
public:
    bool Showed() const { return _showed; }
    bool Hidden() const { return _hidden; }
    void Show()
    {
        _showed = true;
        _hidden = false;
    }
    void Hide()
    {
        _hidden = true;
        _showed = false;
    }

private:
    bool _showed = false;
    bool _hidden = false;
};

// A show / hide animation of the dress-up screen's panels. `Show` animates only when the object
// is not shown already, `Hide` only when it is not hidden already; the state is the object's
// `AnimationHelper` (added when the object has none), so of several components on one object
// only the first one called animates. Main thread only.
class BaseAnimationComponent : public Platform::Engine::Behaviour
{
public:
    void Construct() { Helper(); }
    using InjectMethod = Platform::DI::Method<&BaseAnimationComponent::Construct>;

    void Show()
    {
        AnimationHelper& helper = Helper();
        if (helper.Showed())
            return;
        helper.Show();
        ShowExternal();
    }
    void Hide()
    {
        AnimationHelper& helper = Helper();
        if (helper.Hidden())
            return;
        helper.Hide();
        HideExternal();
    }

    virtual void ShowExternal() = 0;
    virtual void HideExternal() = 0;

protected:
    BaseAnimationComponent() = default;

    AnimationHelper& Helper()
    {
        if (auto* helper = _animationHelper.Get())
            return *helper;
        auto* helper = GetGameObject().GetComponent<AnimationHelper>();
        if (helper == nullptr)
            helper = &GetGameObject().AddComponent<AnimationHelper>();
        _animationHelper = Platform::Engine::Ref<AnimationHelper>(*helper);
        return *helper;
    }

private:
    Platform::Engine::Ref<AnimationHelper> _animationHelper;
};

// What a change to one view type does to the panels: first every component of `hide` hides,
// then every one of `show` shows, in list order.
struct AnimationItems
{
    std::vector<Platform::Engine::Ref<BaseAnimationComponent>> show;
    std::vector<Platform::Engine::Ref<BaseAnimationComponent>> hide;

    void Apply() const
    {
        for (const auto& component : hide)
            if (auto* live = component.Get())
                live->Hide();
        for (const auto& component : show)
            if (auto* live = component.Get())
                live->Show();
    }
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Animations
