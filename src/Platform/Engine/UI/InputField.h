#pragma once

#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Selectable.h"
#include "Platform/Engine/UI/UIEvent.h"

#include <string>

namespace Platform::Engine
{

// A text the player edits. Selecting it (a click, or `Select`) activates it; while active and not
// read-only, the text typed in each frame is added and Backspace takes the last character off;
// Return ends the editing, as does the selection moving elsewhere. A read-only field is selected
// and activated the same, but takes no typing.
//
// `OnValueChanged` is raised with the new text on every change, by the player or by `SetText`; a
// listener may replace the text from inside it (a name filter does), which raises the event again
// with the replacement when it differs. The shown label gets the text escaped, so that nothing the
// player types is read as a rich-text tag. The selection event is the selectable's.
class InputField : public Selectable
{
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string value) { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }
    UIEvent<const std::string&>& OnValueChanged() { return _onValueChanged; }

    bool ReadOnly() const { return _readOnly; }
    void SetReadOnly(bool value) { _readOnly = value; }
    // The label the text is shown in, or null.
    Label* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Label* value);

    // Active: taking the typing.
    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void OnDisable() override;
    void Update() override;

private:
    void Set(std::string value, bool notify);
    void UpdateLabel();

    std::string _text;
    bool _readOnly = false;
    bool _focused = false;
    Ref<Label> _textComponent;
    UIEvent<const std::string&> _onValueChanged{this};
};

} // namespace Platform::Engine
