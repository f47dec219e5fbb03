#include "Platform/Engine/UI/InputField.h"

#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/RichText.h"
#include "Platform/Engine/UI/Label.h"

namespace Platform::Engine
{

namespace
{

// Removes the last UTF-8 character (its continuation bytes with it).
void PopCharacter(std::string& text)
{
    while (!text.empty())
    {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0) != 0x80)
            return;
    }
}

} // namespace

void InputField::SetTextComponent(Label* value)
{
    _textComponent = Ref<Label>(value);
    UpdateLabel();
}

void InputField::ActivateInputField()
{
    if (!IsActiveAndEnabled())
        return;
    _focused = true;
}

void InputField::DeactivateInputField()
{
    _focused = false;
}

void InputField::OnPointerClick(PointerEventData& eventData)
{
    Selectable::OnPointerClick(eventData);
    // Clicking a field that is selected already takes the typing again.
    if (IsInteractable())
        ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData)
{
    Selectable::OnSelect(eventData);
    if (IsInteractable())
        ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData)
{
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnDisable()
{
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update()
{
    if (!_focused || _readOnly || !IsInteractable())
        return;
    std::string edited = _text;
    for (char c : Input::InputString())
    {
        // Control characters come as keys (Backspace, Return), not as text.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            edited += c;
    }
    if (Input::GetKeyDown(KeyCode::Backspace))
        PopCharacter(edited);
    Set(std::move(edited), true);
    if (Input::GetKeyDown(KeyCode::Return))
        DeactivateInputField();
}

void InputField::Set(std::string value, bool notify)
{
    if (_text == value)
        return;
    _text = std::move(value);
    UpdateLabel();
    if (!notify)
        return;
    // A copy: a listener may replace the text while the others still read this one.
    const std::string changed = _text;
    _onValueChanged.Invoke(changed);
}

void InputField::UpdateLabel()
{
    if (Label* label = _textComponent.Get())
        label->SetText(RichText::Escape(_text));
}

} // namespace Platform::Engine
