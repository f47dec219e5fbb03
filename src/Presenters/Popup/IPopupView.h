#pragma once

#include "Api/Popups/CallBackExecutor.h"
#include "Api/Popups/PopupBlockerModel.h"
#include "Api/Popups/PopupModel.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::Popup
{

// The popup layer as its presenter drives it: at most one float popup and one blocking popup on
// screen, independent of each other. A show replaces the popup of its slot (the old one slides or
// goes out while the new one comes in); a hide leaves the slot empty. Each step runs on by itself
// (nothing is awaited). Main thread only.
class IPopupView
{
public:
    virtual ~IPopupView() = default;

    virtual void ShowWithCallback(std::shared_ptr<Api::Popups::PopupModel> model,
                                  std::shared_ptr<Api::Popups::CallBackExecutor> executor) = 0;
    virtual void ShowWithCallback(std::shared_ptr<Api::Popups::PopupBlockerModel> model,
                                  std::shared_ptr<Api::Popups::CallBackExecutor> executor) = 0;
    virtual void ShowProcessingWithCallback(std::shared_ptr<Api::Popups::PopupBlockerModel> model,
                                            std::shared_ptr<Api::Popups::CallBackExecutor> executor) = 0;
    virtual void ShowChallengeOverWithCallback(std::shared_ptr<Api::Popups::PopupBlockerModel> model,
                                               std::shared_ptr<Api::Popups::CallBackExecutor> executor) = 0;
    virtual void HideFloat() = 0;
    virtual void HideBlocker() = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::Popup
