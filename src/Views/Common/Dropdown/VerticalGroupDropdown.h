#pragma once

#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/Tweens/Sequence.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/LayoutElement.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::PresentationLayer::Views::Common::Dropdown
{

// A header that expands and collapses a list of options: the layout element's preferred height
// grows to the options' height plus the height it has, or shrinks back to the collapsed height
// recorded by `Initialize`, while the arrow turns; the header cannot be tapped meanwhile. The
// duration is `animationDuration`, or at constant speed the options' height plus the current
// height over `animationSpeed` (taken when the animation starts). A tap flips the state and
// starts the change without waiting; the dress-up filters derive from it and route the tap
// through their screen. Given back to its pool it is collapsed at once (a change still playing is
// ended first).
class VerticalGroupDropdown : public Platform::Engine::Behaviour,
                              public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> headerText;
    Platform::Engine::Ref<Platform::Engine::GameObject> content;
    Platform::Engine::Ref<Platform::Engine::Button> expandButton;
    Platform::Engine::Ref<Platform::Engine::LayoutElement> layoutElement;
    Platform::Engine::Ref<Platform::Engine::GameObject> arrow;
    bool isConstantDuration = false;
    float animationSpeed = 200.0f;
    float animationDuration = 0.5f;
    Platform::Engine::AnimationCurve expandCurve;
    Platform::Engine::AnimationCurve collapseCurve;

    VerticalGroupDropdown();

    Platform::Engine::Label& HeaderText() const;
    Platform::Engine::Transform& ContentContainer() const;
    float AnimateDuration() const;
    bool Expanded() const { return _expanded; }

    void Initialize();
    void OnDestroying() override;
    void OnRelease() override;
    Platform::Task<> Expand();
    Platform::Task<> Collapse();
    Platform::Task<> ChangeToActual();
    virtual void ExpandedClicked(bool isExpand);

protected:
    // The total height of the options.
    virtual float GetOptionsHeight() const = 0;

    void OnDestroy() override;

private:
    Platform::Task<> ChangeState(bool expanded);
    static Platform::Task<> AwaitChange(Platform::Engine::Sequence animation,
                                        Platform::Engine::Ref<Platform::Engine::Button> button);
    void StopListening();

    Platform::Engine::Vector3 _expandRotation{0.0f, 0.0f, 180.0f};
    Platform::Engine::Vector3 _collapsedRotation{0.0f, 0.0f, 0.0f};
    bool _expanded = false;
    float _startPreferredHeight = 0.0f;
    Platform::Rx::Disposable _expandClick;
    Platform::Engine::Sequence _animation;
};

} // namespace Drapo::PresentationLayer::Views::Common::Dropdown
