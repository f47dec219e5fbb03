#pragma once

#include <functional>
#include <string>

namespace Drapo::Api::Popups
{

// A button of an in-game confirmation: its caption (already localized) and what it does, if
// anything (an empty callback does nothing).
struct PopupButtonDTO
{
    std::string Title;
    std::function<void()> Callback;
};

} // namespace Drapo::Api::Popups
