#pragma once

#include "Api/Popups/IPopupService.h"
#include "Support/Fakes/CallLog.h"

#include <memory>
#include <vector>

namespace Support::Fakes
{

// The popup hub with no view listening (every show answers null) until `listening` is set; then
// each show answers a new callback, kept in `callbacks` for the test to end. The models shown are
// kept in order; calls are logged as "Show(blocker)", "Show(float)", "ShowGameProcessing()",
// "Reset()".
class FakePopupService : public Drapo::Api::Popups::IPopupService
{
public:
    using PopupBlockerModel = Drapo::Api::Popups::PopupBlockerModel;
    using PopupModel = Drapo::Api::Popups::PopupModel;
    using PopupCallback = Drapo::Api::Popups::PopupCallback;

    std::shared_ptr<PopupCallback> Show(PopupBlockerModel model) override
    {
        calls.Record("Show", std::string("blocker"));
        blockers.push_back(std::move(model));
        return Answer();
    }
    std::shared_ptr<PopupCallback> Show(PopupModel model) override
    {
        calls.Record("Show", std::string("float"));
        floats.push_back(std::move(model));
        return Answer();
    }
    std::shared_ptr<PopupCallback> ShowGameProcessing(PopupBlockerModel model) override
    {
        calls.Record("ShowGameProcessing");
        gameProcessing.push_back(std::move(model));
        return Answer();
    }
    void Reset() override { calls.Record("Reset"); }

    bool listening = false;
    std::vector<PopupBlockerModel> blockers;
    std::vector<PopupModel> floats;
    std::vector<PopupBlockerModel> gameProcessing;
    // The callbacks answered, in order (the last is the latest popup's).
    std::vector<std::shared_ptr<PopupCallback>> callbacks;
    CallLog calls;

private:
    std::shared_ptr<PopupCallback> Answer()
    {
        if (!listening)
            return nullptr;
        callbacks.push_back(std::make_shared<PopupCallback>());
        return callbacks.back();
    }
};

} // namespace Support::Fakes
