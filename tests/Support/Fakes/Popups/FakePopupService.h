#pragma once

#include "Api/Popups/IPopupService.h"
#include "Support/Fakes/CallLog.h"

#include <memory>
#include <string>
#include <vector>

namespace Support::Fakes
{

// The popup hub with no view listening (every show answers null) until `listening` is set; then
// each show answers a new callback, kept in `callbacks` with the executor of its buttons in
// `executors` (the same index), for the test to press `Action` or `Close`. The models shown are
// kept in order; `settings` are the defaults until set. Calls are logged with their texts:
// "Show(blocker 'description' 'explanation' 'button' yellow)", "Show(float 'description' 'button'
// top black)", "ShowGameProcessing('description' 'explanation' 'button' yellow)",
// "ShowChallengeOver(…)" as the game-processing one, "Reset()".
class FakePopupService : public Drapo::Api::Popups::IPopupService
{
public:
    using PopupBlockerModel = Drapo::Api::Popups::PopupBlockerModel;
    using PopupModel = Drapo::Api::Popups::PopupModel;
    using PopupCallback = Drapo::Api::Popups::PopupCallback;
    using CallBackExecutor = Drapo::Api::Popups::CallBackExecutor;

    std::shared_ptr<const Drapo::Api::Popups::PopupSettings> Settings() const override { return settings; }
    std::shared_ptr<PopupCallback> Show(PopupModel model) override
    {
        calls.Record("Show", "float '" + model.Description() + "' '" + model.ButtonLabel() + "' " +
                                 (model.GetEmergence() == PopupModel::Emergence::Top ? "top " : "bottom ") +
                                 ColorOf(model.Color()));
        floats.push_back(std::move(model));
        return Answer();
    }
    std::shared_ptr<PopupCallback> Show(PopupBlockerModel model) override
    {
        calls.Record("Show", "blocker " + Texts(model));
        blockers.push_back(std::move(model));
        return Answer();
    }
    std::shared_ptr<PopupCallback> ShowGameProcessing(PopupBlockerModel model) override
    {
        calls.Record("ShowGameProcessing", Texts(model));
        gameProcessing.push_back(std::move(model));
        return Answer();
    }
    std::shared_ptr<PopupCallback> ShowChallengeOver(PopupBlockerModel model) override
    {
        calls.Record("ShowChallengeOver", Texts(model));
        challengeOver.push_back(std::move(model));
        return Answer();
    }
    void Reset() override { calls.Record("Reset"); }

    // The buttons of the latest popup.
    void PressAction() const { executors.back()->Action()(); }
    void PressClose() const { executors.back()->Close()(); }

    bool listening = false;
    std::shared_ptr<Drapo::Api::Popups::PopupSettings> settings = std::make_shared<Drapo::Api::Popups::PopupSettings>();
    std::vector<PopupBlockerModel> blockers;
    std::vector<PopupModel> floats;
    std::vector<PopupBlockerModel> gameProcessing;
    std::vector<PopupBlockerModel> challengeOver;
    // The callbacks answered and their executors, in order (the last are the latest popup's).
    std::vector<std::shared_ptr<PopupCallback>> callbacks;
    std::vector<std::shared_ptr<CallBackExecutor>> executors;
    CallLog calls;

private:
    static std::string ColorOf(PopupBlockerModel::PopupColor color)
    {
        return color == PopupBlockerModel::PopupColor::Yellow ? "yellow" : "black";
    }
    static std::string Texts(const PopupBlockerModel& model)
    {
        return "'" + model.Description() + "' '" + model.Explanation() + "' '" + model.ButtonLabel() + "' " +
               ColorOf(model.Color());
    }

    std::shared_ptr<PopupCallback> Answer()
    {
        if (!listening)
            return nullptr;
        std::shared_ptr<CallBackExecutor> executor;
        callbacks.push_back(PopupCallback::GetCallback(executor));
        executors.push_back(std::move(executor));
        return callbacks.back();
    }
};

} // namespace Support::Fakes
