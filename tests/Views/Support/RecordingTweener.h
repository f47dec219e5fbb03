/*
 * Stands in for a real tweener in view tests: it logs each call, and its animation is a
 * cancellable delay. Tweeners given the same log show their calls in one common order.
 */
#pragma once

#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Platform/Tasks/Waits.h"
#include "Views/Common/Tweeners/BaseTweener.h"

#include <memory>
#include <string>
#include <vector>

namespace ViewTests
{

// Writes "<name>.<call>" for each call (with "@<game ms>" when `stampTimes`) and plays a delay of
// `seconds` as its animation.
class RecordingTweener final : public Drapo::PresentationLayer::Views::Common::Tweeners::BaseTweener
{
public:
    RecordingTweener(std::shared_ptr<std::vector<std::string>> log, std::string name, float seconds)
        : _log(std::move(log)), _name(std::move(name)), _seconds(seconds)
    {
    }

    bool stampTimes = false;

    void Init() override { Write("Init"); }
    void ResetTween() override { Write("Reset"); }
    // Logged even when nothing is playing; a running delay ends early.
    void Stop() override
    {
        Write("Stop");
        _cancel.Cancel();
    }

protected:
    Platform::Task<> RunInternal() override { return Play("Run"); }
    Platform::Task<> InverseInternal() override { return Play("Inverse"); }

private:
    void Write(const std::string& call)
    {
        std::string entry = _name + "." + call;
        // A tick is 100 ns, so 2,500,000 ticks give "@250"; parts of a millisecond are dropped.
        // Needs a current FrameDriver.
        if (stampTimes)
            entry += "@" + std::to_string(Platform::FrameDriver::Current()->Time().Ticks() / 10000);
        _log->push_back(entry);
    }
    Platform::Task<> Play(const std::string& call)
    {
        Write(call);
        // A cancelled source stays cancelled, so without a new one any play after Stop would end
        // at once.
        _cancel = Platform::CancellationTokenSource();
        return Swallow(Platform::Delay(Platform::TimeSpan::FromSeconds(_seconds), _cancel.Token()));
    }
    // Turns cancellation into normal completion, so whoever awaits the animation carries on after
    // Stop.
    static Platform::Task<> Swallow(Platform::Task<> wait)
    {
        try
        {
            co_await wait;
        }
        catch (const Platform::OperationCanceledException&)
        {
        }
    }

    std::shared_ptr<std::vector<std::string>> _log;
    std::string _name;
    float _seconds;
    Platform::CancellationTokenSource _cancel;
};

} // namespace ViewTests
