#pragma once

#include "Api/Popups/PopupBaseModel.h"

#include <string>
#include <utility>

namespace Drapo::Api::Popups
{

// The blocking popups' model (blocker, game-processing and challenge-over): the base's texts and
// colour, and an explanation under the description.
class PopupBlockerModel final : public PopupBaseModel
{
public:
    PopupBlockerModel(std::string description, std::string explanation, std::string buttonLabel,
                      PopupColor color)
        : PopupBaseModel(std::move(description), std::move(buttonLabel), color), _explanation(std::move(explanation))
    {
    }
    PopupBlockerModel(const PopupBlockerModel&) = default;
    PopupBlockerModel(PopupBlockerModel&&) noexcept = default;
    PopupBlockerModel& operator=(const PopupBlockerModel&) = default;
    PopupBlockerModel& operator=(PopupBlockerModel&&) noexcept = default;

    const std::string& Explanation() const { return _explanation; }
    void SetExplanation(std::string value)
    {
        _explanation = std::move(value);
        OnModelChanged();
    }

private:
    std::string _explanation;
};

} // namespace Drapo::Api::Popups
