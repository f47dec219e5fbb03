#pragma once

#include "Api/Popups/PopupBlockerModel.h"

#include <string>
#include <utility>

namespace Drapo::Api::Popups
{

// The float popup's texts (already localized), the screen edge it slides in from and its colour.
class PopupModel
{
public:
    enum class Emergence
    {
        Top = 0,
        Bottom = 1,
    };

    PopupModel(std::string description, std::string buttonLabel, Emergence emergence,
               PopupBlockerModel::PopupColor color)
        : _description(std::move(description)), _buttonLabel(std::move(buttonLabel)), _emergence(emergence),
          _color(color)
    {
    }

    const std::string& Description() const { return _description; }
    const std::string& ButtonLabel() const { return _buttonLabel; }
    Emergence GetEmergence() const { return _emergence; }
    PopupBlockerModel::PopupColor Color() const { return _color; }

private:
    std::string _description;
    std::string _buttonLabel;
    Emergence _emergence;
    PopupBlockerModel::PopupColor _color;
};

} // namespace Drapo::Api::Popups
