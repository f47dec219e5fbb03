#pragma once

#include "Api/Localization/ILocalization.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Image.h"
#include "Presenters/DressUp/Filters/FilterTextDto.h"
#include "Views/Common/Dropdown/ToggleDropdownOption.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Drapo::PresentationLayer::Views::DressUp::Filters
{

// A swatch block of an option: the object shown, and its images coloured one per colour code.
struct ColorBlock
{
    Platform::Engine::Ref<Platform::Engine::GameObject> Block;
    std::vector<Platform::Engine::Ref<Platform::Engine::Image>> Images;
};

// One toggle row of a filter dropdown, with a colour swatch for an option that has codes: one code
// shows the single block, several (separated by `SplitChar`) the multi block, one image per code.
// A code that is no colour colours nothing (it is logged once); parts beyond the images are
// ignored and images beyond the parts keep their colour. A tap by the player reports the option;
// code sets it without reporting anything. Pooled: each use starts with `Initialize`.
class FilterDropdownOption : public Common::Dropdown::ToggleDropdownOption
{
public:
    static constexpr char SplitChar = ';';

    ColorBlock singleBlock;
    ColorBlock multiBlock;
    Platform::Engine::Ref<Platform::Engine::Image> toggleImage;
    Platform::Engine::Color toggleSelectedColor = Platform::Engine::Color::White();
    Platform::Engine::Color toggleUnselectedColor = Platform::Engine::Color::Clear();

    void Construct(std::shared_ptr<Api::Localization::ILocalization> localization);
    using InjectMethod = Platform::DI::Method<&FilterDropdownOption::Construct>;

    void Initialize(int optionItemId, const Presenters::DressUp::Filters::FilterTextDto& textDto, bool isSelected,
                    const std::string& colorCode, std::function<void(bool, int)> clicked);
    void ChangeSelectStateWithoutNotify(bool isOn) override;
    void OnRelease() override;

    int OptionId() const { return _optionId; }

protected:
    void OnValueChanged(bool isOn) override;

private:
    void Recolor(bool isOn);
    void SetUpSwatch(const std::string& colorCode);

    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::function<void(bool, int)> _clicked;
    int _optionId = 0;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Filters
