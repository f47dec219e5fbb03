#pragma once

#include "Api/Popups/PopupButtonDTO.h"

#include <string>

namespace Framework::InGamePopup
{

using Drapo::Api::Popups::PopupButtonDTO;

// What an alert shows: texts already localized.
struct AlertPopupDTO
{
    std::string Title;
    std::string Message;
    std::string ButtonTitle;
};

// What a confirmation shows; both buttons are required (their callbacks may be empty).
struct ConfirmPopupDTO
{
    std::string Title;
    std::string Message;
    PopupButtonDTO Cancel;
    PopupButtonDTO Accept;
};

} // namespace Framework::InGamePopup
