/*
 * Plays the challenge server in memory, so code that lists, submits, views or uploads can be
 * tested without a network. Each call logs its name first, then keeps any look or upload it
 * received, and last picks its answer from the public members. A test therefore sets the answers
 * before the call and reads the lists and the log after it. Both submission forms feed one list
 * and share one private answer. Failures travel inside the returned task, and only the viewed mark
 * can hand back a task that is still pending.
 */
#pragma once

#include "Api/Server/IServerChallenges.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Support/Fakes/CallLog.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Support::Fakes
{

// The challenges' server calls as a test sets them. A submission (either form) keeps the look it
// received (decompressed) and answers `submitReply`, or fails with `submitError`; the upload keeps
// its request and runs `onUpload` (a test moves its clocks or throws there). The lists and the
// label colours answer empty, the viewed mark null (or fails with `viewedError`, or waits for
// `viewedReply`). Every call is logged.
class FakeServerChallenges : public Drapo::Shared::IServerChallenges
{
public:
    using SubmitModel = Drapo::Shared::Models::Rewards::Requests::SubmitChallengeLookModel;
    using SubmitReply = Drapo::Shared::Models::Events::SubmitChallengeLookEvents;
    using UploadModel = Drapo::Shared::Models::Rewards::Requests::UploadLookModel;

    Platform::Task<Drapo::Shared::Models::Rewards::Responses::ViewedChallengesResponse>
    GetViewedChallenges(std::optional<Drapo::Shared::Models::Rewards::Requests::ViewedChallengesRequest>) override
    {
        calls.Record("GetViewedChallenges");
        return Platform::Task<Drapo::Shared::Models::Rewards::Responses::ViewedChallengesResponse>::FromResult({});
    }
    Platform::Task<Drapo::Shared::Models::Rewards::Responses::AllChallengesResponse>
    GetAllChallenges(std::optional<Drapo::Shared::Models::Rewards::Requests::AllChallengesRequest>) override
    {
        calls.Record("GetAllChallenges");
        return Platform::Task<Drapo::Shared::Models::Rewards::Responses::AllChallengesResponse>::FromResult({});
    }
    Platform::Task<SubmitReply> SubmitLook(std::optional<SubmitModel> request) override
    {
        calls.Record("SubmitLook");
        // A missing request is kept as a default model, so `submitted` grows by one on each call,
        // in either form, and its entries stay in call order.
        submitted.push_back(request.value_or(SubmitModel{}));
        return Answer();
    }
    Platform::Task<SubmitReply>
    SubmitCompressedLook(std::optional<Drapo::Shared::Models::Compressed<SubmitModel>> request) override
    {
        calls.Record("SubmitCompressedLook");
        // Two things can be absent here, the request and the value inside it; both end as a
        // default model in `submitted`.
        auto value = request ? request->Value() : nullptr;
        submitted.push_back(value ? *value : SubmitModel{});
        return Answer();
    }
    Platform::Task<std::optional<Drapo::Shared::Models::Rewards::Responses::UserChallengeResultModel>>
    MarkChallengeViewed(std::optional<Drapo::Shared::Models::Rewards::Requests::ViewUserChallengeRequest> request) override
    {
        // A missing request is logged with -1: id 7 gives "MarkChallengeViewed(7)", no request
        // gives "MarkChallengeViewed(-1)".
        calls.Record("MarkChallengeViewed", request ? request->Id : -1);
        // The error is checked first, so it wins when `viewedReply` is set as well.
        if (viewedError)
            return Platform::Task<std::optional<Drapo::Shared::Models::Rewards::Responses::UserChallengeResultModel>>::
                FromException(viewedError);
        if (viewedReply)
            return viewedReply->Task();
        return Platform::Task<std::optional<Drapo::Shared::Models::Rewards::Responses::UserChallengeResultModel>>::
            FromResult(std::nullopt);
    }
    Platform::Task<std::optional<Drapo::Shared::Models::Rewards::Responses::LabelColorsResponse>>
    GetLabelColors() override
    {
        calls.Record("GetLabelColors");
        return Platform::Task<std::optional<Drapo::Shared::Models::Rewards::Responses::LabelColorsResponse>>::
            FromResult(std::nullopt);
    }
    Platform::Task<> UploadLookImage(UploadModel request, Platform::CancellationToken) override
    {
        calls.Record("UploadLookImage");
        // Kept before the hook runs, so `onUpload` can already read this request, and it stays in
        // the list even if the hook throws.
        uploads.push_back(request);
        try
        {
            if (onUpload)
                onUpload();
        }
        catch (...)
        {
            // A throw from the hook becomes a failed task, so the caller meets it through the task
            // and not as an exception out of the call itself.
            return Platform::Task<>::FromException(std::current_exception());
        }
        return Platform::Task<>::CompletedTask();
    }

    SubmitReply submitReply;
    // Null means that submissions succeed; while set, `submitReply` is ignored.
    std::exception_ptr submitError;
    std::exception_ptr viewedError;
    // When set, the viewed mark waits for it.
    std::shared_ptr<Platform::TaskCompletionSource<std::optional<Drapo::Shared::Models::Rewards::Responses::UserChallengeResultModel>>>
        viewedReply;
    std::function<void()> onUpload;
    std::vector<SubmitModel> submitted;
    std::vector<UploadModel> uploads;
    CallLog calls;

private:
    // Runs after the look is stored, so a failed submission still shows in `submitted`.
    Platform::Task<SubmitReply> Answer()
    {
        if (submitError)
            return Platform::Task<SubmitReply>::FromException(submitError);
        return Platform::Task<SubmitReply>::FromResult(submitReply);
    }
};

} // namespace Support::Fakes
