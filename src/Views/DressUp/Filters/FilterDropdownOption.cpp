/*
 * Sets up a pooled option row: its name, its check colour and, for an option with colour codes, a
 * swatch. Initialize hides both swatch blocks before SetUpSwatch picks one, so nothing of the
 * row's previous use stays visible. A change that reaches OnValueChanged recolours the check and
 * is reported; ChangeSelectStateWithoutNotify recolours without reporting.
 */
#include "Views/DressUp/Filters/FilterDropdownOption.h"

#include "Platform/Core/Logger.h"
#include "Platform/Engine/ColorUtility.h"
#include "Views/DressUp/Filters/FilterText.h"

#include <optional>
#include <string_view>

namespace Drapo::PresentationLayer::Views::DressUp::Filters
{

namespace
{

constexpr const char* LogTag = "FilterDropdownOption";

// One colour code of the catalogue ("FF0000"); a warning for one that is no colour.
std::optional<Platform::Engine::Color> ParseCode(std::string_view code)
{
    // The catalogue's codes come without the '#' that marks a hexadecimal colour in HTML notation.
    auto color = Platform::Engine::ColorUtility::TryParseHtmlString("#" + std::string(code));
    if (!color)
        Platform::DefaultLogger().LogWarning(LogTag, "The colour code '" + std::string(code) + "' is not a colour");
    return color;
}

// Keeps empty parts: "FF0000;00FF00" gives two parts, and a text without a separator gives itself
// as the one part. The parts are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

void Show(const ColorBlock& block, bool active)
{
    if (auto* object = block.Block.Get())
        object->SetActive(active);
}

} // namespace

void FilterDropdownOption::Construct(std::shared_ptr<Api::Localization::ILocalization> localization)
{
    _localization = std::move(localization);
}

void FilterDropdownOption::Initialize(int optionItemId, const Presenters::DressUp::Filters::FilterTextDto& textDto,
                                      bool isSelected, const std::string& colorCode,
                                      std::function<void(bool, int)> clicked)
{
    _optionId = optionItemId;
    _clicked = std::move(clicked);
    FilterText::Show(CategoryName(), textDto, _localization.get());
    Recolor(isSelected);
    Show(singleBlock, false);
    Show(multiBlock, false);
    if (!colorCode.empty())
        SetUpSwatch(colorCode);
    ToggleDropdownOption::Initialize(isSelected);
}

void FilterDropdownOption::SetUpSwatch(const std::string& colorCode)
{
    const auto parts = Split(colorCode, SplitChar);
    if (parts.size() == 1)
    {
        auto color = ParseCode(parts[0]);
        Platform::Engine::Image* image = singleBlock.Images.empty() ? nullptr : singleBlock.Images[0].Get();
        // Without a valid code and an image the block stays hidden, as Initialize left it.
        if (color && image)
        {
            image->SetColor(*color);
            Show(singleBlock, true);
        }
        return;
    }
    bool any = false;
    // Pairs code and image by index up to the shorter list: with three codes and two images the
    // third code is not even parsed, so it is not logged either.
    for (std::size_t i = 0; i < multiBlock.Images.size() && i < parts.size(); ++i)
    {
        auto color = ParseCode(parts[i]);
        if (auto* image = multiBlock.Images[i].Get(); color && image)
        {
            image->SetColor(*color);
            any = true;
        }
    }
    // One coloured image is enough to show the block; if no code could be applied, it stays
    // hidden.
    Show(multiBlock, any);
}

void FilterDropdownOption::OnValueChanged(bool isOn)
{
    Recolor(isOn);
    if (_clicked)
        _clicked(isOn, _optionId);
}

void FilterDropdownOption::ChangeSelectStateWithoutNotify(bool isOn)
{
    ToggleDropdownOption::ChangeSelectStateWithoutNotify(isOn);
    // Nothing is reported on this path, so the recolour that OnValueChanged does is made here.
    Recolor(isOn);
}

void FilterDropdownOption::OnRelease()
{
    // A row given back reports nothing to the dropdown it left.
    Destroy();
    // The callback captures the section's `this`, which may be gone before the row is used again.
    _clicked = nullptr;
}

void FilterDropdownOption::Recolor(bool isOn)
{
    if (auto* image = toggleImage.Get())
        image->SetColor(isOn ? toggleSelectedColor : toggleUnselectedColor);
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Filters
