#pragma once

#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/LayoutElement.h"
#include "Platform/Engine/UI/Toggle.h"
#include "Platform/Rx/Disposable.h"

namespace Drapo::PresentationLayer::Views::Common::Dropdown
{

// One option of a dropdown: a toggle with a caption. It is set without raising the toggle's value
// event; afterwards it hears the player's changes in `OnValueChanged` until `Destroy`. The
// dress-up filters derive from it.
class ToggleDropdownOption : public Platform::Engine::Behaviour,
                             public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> categoryName;
    Platform::Engine::Ref<Platform::Engine::Toggle> toggle;
    Platform::Engine::Ref<Platform::Engine::LayoutElement> layoutElement;

    // The layout element's preferred height.
    float Height() const;
    void Initialize(bool isSelected);
    virtual void ChangeSelectStateWithoutNotify(bool isOn);

protected:
    ToggleDropdownOption() = default;

    Platform::Engine::Label& CategoryName() const;
    // Stops listening to the toggle.
    void Destroy();
    virtual void OnValueChanged(bool isOn) {}

    void OnDestroy() override;

private:
    Platform::Rx::Disposable _valueChanged;
};

} // namespace Drapo::PresentationLayer::Views::Common::Dropdown
