#pragma once

#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/UI/Selectable.h"
#include "Platform/Engine/UI/UIEvent.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform::Engine
{

// The base of a choice among options: the options, the index of the chosen one, and the caption
// (a label and an image) that shows it. Choosing another index raises `OnValueChanged`; the index
// is kept inside the options, and with no options there is nothing to choose. How the list of
// options is shown is left to derived controls.
class Dropdown : public Selectable
{
public:
    struct OptionData
    {
        std::string text;
        std::optional<Sprite> image;
    };

    const std::vector<OptionData>& Options() const { return _options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int Value() const { return _value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    UIEvent<int>& OnValueChanged() { return _onValueChanged; }

    Label* CaptionText() const { return _captionText.Get(); }
    void SetCaptionText(Label* value);
    Image* CaptionImage() const { return _captionImage.Get(); }
    void SetCaptionImage(Image* value);
    // Shows the chosen option in the caption (the texts are shown as given).
    void RefreshShownValue();

private:
    void Set(int value, bool notify);

    std::vector<OptionData> _options;
    int _value = 0;
    Ref<Label> _captionText;
    Ref<Image> _captionImage;
    UIEvent<int> _onValueChanged{this};
};

} // namespace Platform::Engine
