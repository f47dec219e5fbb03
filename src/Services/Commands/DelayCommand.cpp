#include "Services/Commands/DelayCommand.h"

#include "Platform/Tasks/Waits.h"

namespace Drapo::ApplicationLayer::Commands
{

Platform::Task<> DelayCommand::ExecuteInternal()
{
    // The wait's own task: nothing of this command is needed once it has started.
    const auto milliseconds = static_cast<int>(_seconds * 1000.0f);
    return Platform::Delay(milliseconds, Platform::DelayType::Scaled);
}

} // namespace Drapo::ApplicationLayer::Commands
