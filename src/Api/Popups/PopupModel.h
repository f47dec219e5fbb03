#pragma once

#include "Api/Popups/PopupBaseModel.h"

#include <string>
#include <utility>

namespace Drapo::Api::Popups
{

// The float popup's model: the base's texts and colour, and the screen edge it slides in from.
class PopupModel final : public PopupBaseModel
{
public:
    enum class Emergence
    {
        Top = 0,
        Bottom = 1,
    };

    PopupModel(std::string description, std::string buttonLabel, Emergence emergence, PopupColor color)
        : PopupBaseModel(std::move(description), std::move(buttonLabel), color), _emergence(emergence)
    {
    }
    PopupModel(const PopupModel&) = default;
    PopupModel(PopupModel&&) noexcept = default;
    PopupModel& operator=(const PopupModel&) = default;
    PopupModel& operator=(PopupModel&&) noexcept = default;

    Emergence GetEmergence() const { return _emergence; }
    void SetEmergence(Emergence value)
    {
        _emergence = value;
        OnModelChanged();
    }

private:
    Emergence _emergence;
};

} // namespace Drapo::Api::Popups
