#pragma once

// The result dialog's and the enlarged looks' tests: their services, the dialog registry with
// the result dialog and the three enlarged look dialogs, pictures for a group of ten, and a
// finished challenge's response (ResultViewServices.h).

#include "ChallengeResult/ResultViewServices.h"
#include "Support/RewardViewTestSupport.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ViewTests
{

class ResultViewsTest : public RewardViewTest, protected ResultViewServices
{
protected:
    ResultViewsTest() : ResultViewServices(container, rewards) { loop.Step(); }

    ChallengeResultDialog& Show(std::shared_ptr<UserChallengeResponse> response)
    {
        auto shown = adapter->ShowChallengeResultDialog(
            std::make_shared<ChallengeResultDialogModel>(ChallengeResultDialogModel{std::move(response)}));
        EXPECT_GE(SecondsUntil(shown), 0.39) << "the dialog slides in";
        loop.Frames(5, 16);
        return Dialog();
    }
    ChallengeResultDialog& Dialog()
    {
        auto got = dialogues->Get<ChallengeResultDialog>();
        EXPECT_TRUE(got.IsCompletedSuccessfully());
        return *got.Result().Get();
    }
    static std::vector<std::string> Names(const LooksView& looks)
    {
        std::vector<std::string> names;
        for (const auto& row : looks.Rows())
            names.push_back(row->nameLabel->Text());
        return names;
    }
};

} // namespace ViewTests
