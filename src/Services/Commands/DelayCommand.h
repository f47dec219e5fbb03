#pragma once

#include "Framework/Core/Commands/AsyncCommand.h"

namespace Drapo::ApplicationLayer::Commands
{

// A step of a command chain that waits: it completes on the first frame whose scaled game time
// has reached its start plus the duration (seconds × 1000, cut to whole milliseconds), so it
// stands still while the time scale is 0. Made by its caller with the duration and appended as
// an instance (`ContinueWith(source, std::make_shared<DelayCommand>(0.4f))`).
class DelayCommand final : public ::Framework::Core::Commands::AsyncCommand<>
{
public:
    explicit DelayCommand(float seconds) : _seconds(seconds) {}

protected:
    Platform::Task<> ExecuteInternal() override;

private:
    float _seconds;
};

} // namespace Drapo::ApplicationLayer::Commands
