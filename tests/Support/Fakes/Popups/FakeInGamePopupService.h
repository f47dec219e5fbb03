#pragma once

#include "Api/Popups/IInGamePopupService.h"
#include "Support/Fakes/CallLog.h"

#include <string>
#include <vector>

namespace Support::Fakes
{

// The in-game alerts and confirmations without a view: each request is kept, with its buttons,
// for the test to press (`Accept`, `Cancel` on the latest confirmation). Calls are logged with
// their texts: "ShowConfirm('title', 'message', 'accept', 'cancel')", "ShowAlert('title',
// 'message', 'button')".
class FakeInGamePopupService : public Drapo::Api::Popups::IInGamePopupService
{
public:
    struct Confirm
    {
        std::string title;
        std::string message;
        Drapo::Api::Popups::PopupButtonDTO accept;
        Drapo::Api::Popups::PopupButtonDTO cancel;
    };

    void ShowConfirm(std::string title, std::string message, Drapo::Api::Popups::PopupButtonDTO accept,
                     Drapo::Api::Popups::PopupButtonDTO cancel) override
    {
        calls.Record("ShowConfirm", "'" + title + "'", "'" + message + "'", "'" + accept.Title + "'",
                     "'" + cancel.Title + "'");
        confirms.push_back({std::move(title), std::move(message), std::move(accept), std::move(cancel)});
    }
    void ShowAlert(std::string title, std::string message, std::string buttonTitle) override
    {
        calls.Record("ShowAlert", "'" + title + "'", "'" + message + "'", "'" + buttonTitle + "'");
    }
    Platform::Task<> ShowConfirmAsync(std::string title, std::string message, Drapo::Api::Popups::PopupButtonDTO accept,
                                      Drapo::Api::Popups::PopupButtonDTO cancel) override
    {
        ShowConfirm(std::move(title), std::move(message), std::move(accept), std::move(cancel));
        return Platform::Task<>::CompletedTask();
    }
    Platform::Task<> ShowAlertAsync(std::string title, std::string message, std::string buttonTitle) override
    {
        ShowAlert(std::move(title), std::move(message), std::move(buttonTitle));
        return Platform::Task<>::CompletedTask();
    }

    // The buttons of the latest confirmation.
    void Accept() const
    {
        if (confirms.back().accept.Callback)
            confirms.back().accept.Callback();
    }
    void Cancel() const
    {
        if (confirms.back().cancel.Callback)
            confirms.back().cancel.Callback();
    }

    std::vector<Confirm> confirms;
    CallLog calls;
};

} // namespace Support::Fakes
