/*
 * Ties a toggle to the `OnValueChanged` hook through one listener handle, which `Initialize`
 * renews and `Destroy` drops. State set from code goes through the toggle's silent setter, so it
 * does not come back through the hook.
 */
#include "Views/Common/Dropdown/ToggleDropdownOption.h"

#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Common::Dropdown
{

using Tweeners::Detail::Require;

float ToggleDropdownOption::Height() const
{
    return Require(layoutElement, "layoutElement").PreferredHeight();
}

Platform::Engine::Label& ToggleDropdownOption::CategoryName() const
{
    return Require(categoryName, "categoryName");
}

void ToggleDropdownOption::Initialize(bool isSelected)
{
    Platform::Engine::Toggle& control = Require(toggle, "toggle");
    control.SetIsOnWithoutNotify(isSelected);
    // Drops the listener of an earlier use first; otherwise an option initialized twice would hear
    // each change twice.
    _valueChanged.Dispose();
    // The listener lives until Destroy or the component's end, which dispose its handle: `this`
    // is alive whenever it runs.
    _valueChanged = control.OnValueChanged().AddListener([this](bool isOn) { OnValueChanged(isOn); });
}

void ToggleDropdownOption::Destroy()
{
    _valueChanged.Dispose();
    _valueChanged = {};
}

void ToggleDropdownOption::ChangeSelectStateWithoutNotify(bool isOn)
{
    Require(toggle, "toggle").SetIsOnWithoutNotify(isOn);
}

// Covers an option that ends without an explicit `Destroy`.
void ToggleDropdownOption::OnDestroy()
{
    Destroy();
}

} // namespace Drapo::PresentationLayer::Views::Common::Dropdown
