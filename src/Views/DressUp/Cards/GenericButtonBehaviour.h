#pragma once

#include "Framework/Core/Views/BaseView.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Rx/Disposable.h"

namespace Drapo::DressUp::Views::Clothes
{

// The base of the views that are one button: a tap on the button of the same object runs
// `Execute`. The handler goes with the view (and only while the button is still there).
class GenericButtonBehaviour : public ::Framework::Core::Views::BaseView
{
public:
    Platform::Engine::Button* Button() const { return _button.Get(); }

    virtual void Execute() = 0;

protected:
    GenericButtonBehaviour() = default;

    void Awake() override
    {
        if (auto* button = GetGameObject().GetComponent<Platform::Engine::Button>())
            _button = Platform::Engine::Ref<Platform::Engine::Button>(*button);
    }
    void Start() override
    {
        // Disposed in OnDestroy: the raw `this` never outlives the handler.
        if (auto* button = _button.Get())
            _click = button->OnClick().AddListener([this] { Execute(); });
    }
    void OnDestroy() override
    {
        if (_button)
            _click.Dispose();
    }

private:
    Platform::Engine::Ref<Platform::Engine::Button> _button;
    Platform::Disposable _click;
};

} // namespace Drapo::DressUp::Views::Clothes
