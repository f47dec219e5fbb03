/*
 * Answers the reward dialogs' calls with finished tasks, so code that awaits a close or a collect
 * goes straight on. Apart from the gift dialog, whose model is kept, the calls that return a task
 * share one helper that records just the name.
 */
#pragma once

#include "Api/Rewards/IRewardDialogs.h"
#include "Support/Fakes/CallLog.h"

#include <vector>

namespace Support::Fakes
{

// The gift and streak dialogs: every call logged ("ShowGiftDialog(header)", "WaitGiftDialogClose()")
// with the gift dialogs' models kept in `giftDialogs`; each call done at once.
class FakeRewardDialogs : public Drapo::Api::Rewards::IRewardDialogs
{
public:
    Platform::Task<> ShowGiftDialog(Drapo::Api::Rewards::GiftDialogModel model) override
    {
        // The header is read before the next line moves the model away; in the other order the log
        // could get an emptied text.
        calls.Record("ShowGiftDialog", model.Header);
        giftDialogs.push_back(std::move(model));
        return Platform::Task<>::CompletedTask();
    }
    Platform::Task<> WaitGiftDialogClose() override { return Note("WaitGiftDialogClose"); }
    Platform::Task<> WaitForCollect() override { return Note("WaitForCollect"); }
    Platform::Task<> ShowStreaksDialog(Drapo::Api::Rewards::StreaksDialogModel) override
    {
        // The streaks model is dropped, so a test can check that the dialog was asked for but not
        // its content.
        return Note("ShowStreaksDialog");
    }
    Platform::Task<> WaitStreaksDialogClose() override { return Note("WaitStreaksDialogClose"); }
    void UpdateLocalUserStreak(std::optional<Drapo::Shared::Models::Rewards::Responses::UserStreakModel>) override
    {
        calls.Record("UpdateLocalUserStreak");
    }

    std::vector<Drapo::Api::Rewards::GiftDialogModel> giftDialogs;
    CallLog calls;

private:
    Platform::Task<> Note(const char* name)
    {
        calls.Record(name);
        return Platform::Task<>::CompletedTask();
    }
};

} // namespace Support::Fakes
