/*
 * Keeps the caption in step with the options and the chosen index: changing any of them ends in
 * RefreshShownValue. Set stands behind both value setters and is the one place that raises the
 * change event.
 */
#include "Platform/Engine/UI/Dropdown.h"

#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"

#include <algorithm>

namespace Platform::Engine
{

void Dropdown::SetOptions(std::vector<OptionData> options)
{
    _options = std::move(options);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const auto& text : texts)
        _options.push_back(OptionData{text, std::nullopt});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options)
{
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions()
{
    _options.clear();
    // The index returns to 0 without raising the event.
    _value = 0;
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Label* value)
{
    _captionText = Ref<Label>(value);
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* value)
{
    _captionImage = Ref<Image>(value);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue()
{
    // With no options even index 0 matches nothing; the caption then gets an empty text and a
    // disabled image.
    const OptionData* shown = _value >= 0 && static_cast<std::size_t>(_value) < _options.size()
                                  ? &_options[static_cast<std::size_t>(_value)]
                                  : nullptr;
    if (Label* caption = _captionText.Get())
        caption->SetText(shown != nullptr ? shown->text : std::string());
    if (Image* image = _captionImage.Get())
    {
        image->SetSprite(shown != nullptr ? shown->image : std::nullopt);
        image->SetEnabled(shown != nullptr && shown->image.has_value());
    }
}

void Dropdown::Set(int value, bool notify)
{
    if (_options.empty())
        return;
    // With three options, 7 becomes 2 and -1 becomes 0. Comparing after the clamp means that
    // asking for 7 while 2 is chosen raises nothing.
    const int clamped = std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
    if (clamped == _value)
        return;
    _value = clamped;
    // Done before the event, so listeners already find the new caption.
    RefreshShownValue();
    if (notify)
        _onValueChanged.Invoke(_value);
}

} // namespace Platform::Engine
