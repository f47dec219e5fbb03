#pragma once

#include <string>
#include <utility>

namespace Drapo::Api::Popups
{

// The blocking popup's texts (already localized) and its colour.
class PopupBlockerModel
{
public:
    enum class PopupColor
    {
        Black = 0,
        Yellow = 1,
    };

    PopupBlockerModel(std::string description, std::string explanation, std::string buttonLabel,
                      PopupColor color)
        : _description(std::move(description)), _explanation(std::move(explanation)),
          _buttonLabel(std::move(buttonLabel)), _color(color)
    {
    }

    const std::string& Description() const { return _description; }
    const std::string& Explanation() const { return _explanation; }
    const std::string& ButtonLabel() const { return _buttonLabel; }
    PopupColor Color() const { return _color; }

private:
    std::string _description;
    std::string _explanation;
    std::string _buttonLabel;
    PopupColor _color;
};

} // namespace Drapo::Api::Popups
