// The popup hub: a callback ends once through either button; the models tell every change; the hub
// hands each request to its listener and the listener's callback to the raiser; its installer
// binds one hub behind both of its contracts.

#include "Platform/Core/Exceptions.h"
#include "Platform/DI/DiContainer.h"
#include "Services/Popup/PopupService.h"
#include "Services/Popup/PopupServicesInstaller.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Drapo::Api::Popups;
using Drapo::ApplicationLayer::Popup::PopupService;
using Drapo::ApplicationLayer::Popup::PopupServicesInstaller;
using Color = PopupBaseModel::PopupColor;

// Each case builds a fresh callback, registers two handlers per button, plays its steps and
// compares the whole list of calls. Comparing the list, not a count, checks the order of the
// handlers and that a later press added nothing.
TEST(PopupCallbackTest, OnlyTheFirstPressOfEitherButtonIsHeardAndADroppedHandlerHearsNothing)
{
    struct Case
    {
        const char* name;
        // "action", "close", "dispose" (the callback's), "drop" (the first handler's handle).
        std::vector<std::string> steps;
        // The calls expected, in order, as button name and handler number. An empty list means
        // that no handler may run.
        std::vector<std::string> heard;
    };
    // In the first case the first press gives "action 1" and "action 2". The close and the second
    // action that follow add nothing, because the first press has already ended the callback for
    // both buttons.
    const Case cases[] = {
        {"action, then close", {"action", "close", "action"}, {"action 1", "action 2"}},
        {"close, then action", {"close", "action"}, {"close 1", "close 2"}},
        {"a dropped handle", {"drop", "close"}, {"close 2"}},
        {"a disposed callback", {"dispose", "action", "close"}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // GetCallback fills this pointer through its reference parameter. The executor is the side
        // that presses the buttons, the returned callback the side that listens.
        std::shared_ptr<CallBackExecutor> executor;
        auto callback = PopupCallback::GetCallback(executor);
        ASSERT_NE(executor, nullptr);
        // The handlers write into this list by reference, so it has to live through the last press
        // of the case.
        std::vector<std::string> heard;
        std::vector<Platform::Disposable> handles;
        // The lambdas copy `which` because the loop variable is gone after its turn, long before a
        // button is pressed.
        for (const std::string which : {"1", "2"})
        {
            handles.push_back(callback->OnAction([&heard, which] { heard.push_back("action " + which); }));
            handles.push_back(callback->OnClose([&heard, which] { heard.push_back("close " + which); }));
        }
        for (const auto& step : c.steps)
        {
            if (step == "action")
                executor->Action()();
            else if (step == "close")
                executor->Close()();
            else if (step == "dispose")
                callback->Dispose();
            else
            {
                // Handles are stored as action then close for each handler, so 0 and 1 belong to
                // handler 1, and 2 and 3 to handler 2. After the drop a close press reaches "close
                // 2" alone.
                handles[0].Dispose();
                handles[1].Dispose();
            }
        }
        EXPECT_EQ(heard, c.heard);
    }

    // The executor keeps the handlers: a raiser that drops its callback is still heard through them.
    std::shared_ptr<CallBackExecutor> executor;
    int heard = 0;
    // The callback pointer is a temporary that is gone after this statement, and no handle is
    // kept. The press below therefore has nothing but the executor through which to find the
    // handler.
    PopupCallback::GetCallback(executor)->OnClose([&heard] { ++heard; }).LivesAsLongAsItsSource();
    executor->Close()();
    EXPECT_EQ(heard, 1);
}

// The setters run one at a time with a check after each, so a setter that tells its change twice,
// or not at all, fails at its own step.
TEST(PopupModelTest, EverySetTellsTheChangeOnceEvenWithTheSameValueAndACopyKeepsNoListener)
{
    PopupModel floating("Update", "Go", PopupModel::Emergence::Top, Color::Yellow);
    PopupBlockerModel blocking("Offline", "Check", "Retry", Color::Black);
    int floatChanges = 0;
    int blockerChanges = 0;
    auto f = floating.ModelChanged([&] { ++floatChanges; });
    auto b = blocking.ModelChanged([&] { ++blockerChanges; });

    // The first three values equal those given to the constructor. A setter that skipped equal
    // values would leave the counter behind, so this fixes that setting the same value still tells
    // a change.
    const std::vector<std::function<void()>> floatSets = {
        [&] { floating.SetDescription("Update"); },
        [&] { floating.SetButtonLabel("Go"); },
        [&] { floating.SetColor(Color::Yellow); },
        [&] { floating.SetEmergence(PopupModel::Emergence::Bottom); },
    };
    const std::vector<std::function<void()>> blockerSets = {
        [&] { blocking.SetDescription("Still offline"); },
        [&] { blocking.SetButtonLabel("Retry"); },
        [&] { blocking.SetColor(Color::Yellow); },
        [&] { blocking.SetExplanation("Check"); },
    };
    for (std::size_t i = 0; i < floatSets.size(); ++i)
    {
        floatSets[i]();
        // After the set at index 0 the counter must be 1, after index 3 it must be 4.
        EXPECT_EQ(floatChanges, static_cast<int>(i) + 1);
    }
    for (std::size_t i = 0; i < blockerSets.size(); ++i)
    {
        blockerSets[i]();
        EXPECT_EQ(blockerChanges, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(floating.GetEmergence(), PopupModel::Emergence::Bottom);
    EXPECT_EQ(blocking.Description(), "Still offline");
    EXPECT_EQ(blocking.Color(), Color::Yellow);

    // The copy is taken while the original still has its listener and its counter stands at 4. If
    // the copy shared the listener, the next set would make it 5.
    PopupBlockerModel copy = blocking;
    copy.SetExplanation("Copied");
    EXPECT_EQ(blockerChanges, 4) << "the copy has no listener of the original";
    EXPECT_EQ(blocking.Explanation(), "Check");
    f.Dispose();
    b.Dispose();
}

// The hub is tried in three states: with no listener, with one answering listener per request
// kind, and with a blocker listener that throws.
TEST(PopupServiceTest, EachRequestReachesItsListenerWhoseCallbackTheRaiserGets)
{
    auto settings = std::make_shared<PopupSettings>();
    PopupService hub(settings);
    EXPECT_EQ(hub.Settings(), settings);

    // Nobody listens: nothing is shown, no callback.
    EXPECT_EQ(hub.Show(PopupModel("a", "", PopupModel::Emergence::Top, Color::Yellow)), nullptr);
    EXPECT_EQ(hub.Show(PopupBlockerModel("b", "", "", Color::Yellow)), nullptr);
    EXPECT_EQ(hub.ShowGameProcessing(PopupBlockerModel("c", "", "", Color::Yellow)), nullptr);
    EXPECT_EQ(hub.ShowChallengeOver(PopupBlockerModel("d", "", "", Color::Yellow)), nullptr);
    EXPECT_NO_THROW(hub.Reset());

    std::vector<std::string> requests;
    std::vector<std::shared_ptr<CallBackExecutor>> executors;
    // Plays the listener for all four kinds: it notes the request and makes a callback whose
    // executor stays in the list. The empty slot is added first because GetCallback fills it by
    // reference.
    auto answer = [&](const std::string& kind, const PopupBaseModel& model)
    {
        requests.push_back(kind + " " + model.Description());
        executors.emplace_back();
        return PopupCallback::GetCallback(executors.back());
    };
    std::vector<Platform::Disposable> handles;
    handles.push_back(
        hub.ShowFloatNotification([&](std::shared_ptr<PopupModel> m) { return answer("float", *m); }));
    handles.push_back(hub.ShowBlockerNotification([&](std::shared_ptr<PopupBlockerModel> m)
                                                  { return answer("blocker", *m); }));
    handles.push_back(hub.ShowGameProcessingNotification([&](std::shared_ptr<PopupBlockerModel> m)
                                                         { return answer("processing", *m); }));
    handles.push_back(hub.ShowChallengeOverNotification([&](std::shared_ptr<PopupBlockerModel> m)
                                                        { return answer("over", *m); }));
    handles.push_back(hub.OnReset([&] { requests.push_back("reset"); }));

    auto callback = hub.ShowGameProcessing(PopupBlockerModel("pause", "", "", Color::Yellow));
    int closes = 0;
    callback->OnClose([&] { ++closes; }).LivesAsLongAsItsSource();
    // The last executor belongs to the "pause" request, as no other request has been raised since.
    // Pressing it must run the handler that was set on the pointer the hub returned.
    executors.back()->Close()();
    EXPECT_EQ(closes, 1) << "the raiser holds the listener's callback";
    // Show is overloaded by model type. The kinds recorded below prove the routing: a PopupModel
    // gives "float a", a PopupBlockerModel gives "blocker b".
    EXPECT_NE(hub.Show(PopupModel("a", "", PopupModel::Emergence::Top, Color::Yellow)), nullptr);
    EXPECT_NE(hub.Show(PopupBlockerModel("b", "", "", Color::Yellow)), nullptr);
    EXPECT_NE(hub.ShowChallengeOver(PopupBlockerModel("d", "", "", Color::Yellow)), nullptr);
    hub.Reset();
    EXPECT_EQ(requests,
              (std::vector<std::string>{"processing pause", "float a", "blocker b", "over d", "reset"}));

    // A listener's failure reaches the raiser; a stopped listener hears nothing more.
    auto failing =
        hub.ShowBlockerNotification([](std::shared_ptr<PopupBlockerModel>) -> std::shared_ptr<PopupCallback>
                                    { throw Platform::InvalidOperationException("no template"); });
    EXPECT_THROW(hub.Show(PopupBlockerModel("b", "", "", Color::Yellow)),
                 Platform::InvalidOperationException);
    // With the failing listener and then the other handles disposed, the hub must be back in its
    // first state, where Show returns null.
    failing.Dispose();
    for (auto& handle : handles)
        handle.Dispose();
    EXPECT_EQ(hub.Show(PopupBlockerModel("b", "", "", Color::Yellow)), nullptr);
}

TEST(PopupServicesInstallerTest, BindsOneHubBehindBothContractsWithTheDefaultTimesUnlessGivenSettings)
{
    for (const bool given : {false, true})
    {
        SCOPED_TRACE(given);
        Platform::DI::DiContainer container;
        PopupServicesInstaller installer;
        if (given)
        {
            // The settings have to be in place before Install runs. One value differs from the
            // defaults, so the checks below can tell the given object (maximum 6) from a default
            // one (maximum 4).
            installer.settings = std::make_shared<PopupSettings>();
            installer.settings->MaxFloatPopupTime = 6.0f;
        }
        container.Install(installer);
        auto hub = container.Resolve<IPopupService>();
        // The cast reaches the second contract from the hub itself. Two bindings that each made
        // their own hub would give different pointers here, and listeners would then miss the
        // requests raised on the other one.
        EXPECT_EQ(std::dynamic_pointer_cast<IPopupServiceCallbacks>(hub),
                  container.Resolve<IPopupServiceCallbacks>());
        // Compares pointers, not values: the hub must use the very settings object that the
        // container hands to others.
        EXPECT_EQ(hub->Settings(), container.Resolve<PopupSettings>());
        EXPECT_FLOAT_EQ(hub->Settings()->MinFloatPopupTime, 2.0f);
        EXPECT_FLOAT_EQ(hub->Settings()->MaxFloatPopupTime, given ? 6.0f : 4.0f);
        EXPECT_FLOAT_EQ(hub->Settings()->FloatPopupIndent, 4.0f);
    }
}

} // namespace
