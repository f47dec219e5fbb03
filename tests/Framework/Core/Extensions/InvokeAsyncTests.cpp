#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Framework/Core/Extensions/AsyncExtensions.h"
#include "Framework/Core/Extensions/DelegateExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/Tasks.h"
#include "Support/Tasks/FrameLoop.h"

using Drapo::ApplicationLayer::Extensions::AsyncExtensions;
using Framework::Core::Extensions::AsyncEvent;
using Framework::Core::Extensions::DelegateExtensions;
using Platform::Task;

namespace
{

using Log = std::vector<std::string>;
using LogPtr = std::shared_ptr<Log>;

// Writes its start, waits `milliseconds`, then fails (when `fail`) or writes its end.
Task<> Handler(std::string name, int argument, int milliseconds, bool fail, LogPtr log)
{
    log->push_back(name + " start " + std::to_string(argument));
    co_await Platform::Delay(milliseconds);
    if (fail)
        throw Platform::InvalidOperationException(name + " failed");
    log->push_back(name + " end");
}

std::string Message(const std::exception_ptr& error)
{
    return Platform::VisitException(error,
                                    [](const std::exception& e) { return Platform::ExceptionMessage(e); });
}

class InvokeAsync : public Support::FrameLoopTest
{
protected:
    LogPtr log = std::make_shared<Log>();
};

} // namespace

TEST_F(InvokeAsync, AnEmptyEventCompletesAtOnce)
{
    AsyncEvent<int> withArgument;
    AsyncEvent<> withoutArgument;
    EXPECT_TRUE(AsyncExtensions::InvokeAsync(withArgument, 1).IsCompletedSuccessfully());
    EXPECT_TRUE(DelegateExtensions::InvokeAsync(withoutArgument).IsCompletedSuccessfully());

    // A removed handler is not called.
    auto handle = withoutArgument.Subscribe([log = log] { return Handler("gone", 0, 0, false, log); });
    handle.Dispose();
    EXPECT_TRUE(withoutArgument.IsEmpty());
    EXPECT_TRUE(DelegateExtensions::InvokeAsync(withoutArgument).IsCompletedSuccessfully());
    EXPECT_TRUE(log->empty());
}

TEST_F(InvokeAsync, HandlersStartInOrderAndTheResultWaitsForAllOfThem)
{
    AsyncEvent<> event;
    event.Subscribe([log = log] { return Handler("a", 0, 100, false, log); }).LivesAsLongAsItsSource();
    event.Subscribe([log = log] { return Handler("b", 0, 30, false, log); }).LivesAsLongAsItsSource();
    auto raised = DelegateExtensions::InvokeAsync(event);
    EXPECT_EQ(*log, (Log{"a start 0", "b start 0"}));
    Frames(3);
    EXPECT_FALSE(raised.IsCompleted()) << "b ended, a has not";
    Frames(4);
    EXPECT_TRUE(raised.IsCompletedSuccessfully());
    EXPECT_EQ(*log, (Log{"a start 0", "b start 0", "b end", "a end"}));
}

TEST_F(InvokeAsync, TheFirstFailureEndsTheResultWhileTheOtherHandlerRunsOn)
{
    AsyncEvent<int> event;
    event.Subscribe([log = log](int argument) { return Handler("a", argument, 30, true, log); })
        .LivesAsLongAsItsSource();
    event.Subscribe([log = log](int argument) { return Handler("b", argument, 100, false, log); })
        .LivesAsLongAsItsSource();
    auto raised = AsyncExtensions::InvokeAsync(event, 7);
    EXPECT_EQ(*log, (Log{"a start 7", "b start 7"}));
    Frames(2);
    ASSERT_TRUE(raised.IsFaulted()) << "the result fails with the first handler, at 32 ms";
    EXPECT_EQ(Message(raised.Exception()), "a failed");
    Frames(5);
    EXPECT_EQ(*log, (Log{"a start 7", "b start 7", "b end"}));
}

TEST_F(InvokeAsync, AHandlerThatThrowsWhenCalledStopsTheLaterOnes)
{
    AsyncEvent<int> event;
    event.Subscribe([log = log](int argument) { return Handler("a", argument, 30, false, log); })
        .LivesAsLongAsItsSource();
    event
        .Subscribe([](int) -> Task<> { throw Platform::InvalidOperationException("not a task"); })
        .LivesAsLongAsItsSource();
    event.Subscribe([log = log](int argument) { return Handler("c", argument, 30, false, log); })
        .LivesAsLongAsItsSource();
    auto raised = AsyncExtensions::InvokeAsync(event, 1);
    ASSERT_TRUE(raised.IsFaulted());
    EXPECT_EQ(Message(raised.Exception()), "not a task");
    Frames(2);
    EXPECT_EQ(*log, (Log{"a start 1", "a end"})) << "c is never called; a runs on";
}
