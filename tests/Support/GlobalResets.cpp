/*
 * Keeps one process-wide list of resets and runs it from the last registered to the first, then
 * puts the platform's own settings back.
 */
#include "Support/GlobalResets.h"

#include <vector>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/SecretRedaction.h"

namespace Support
{

namespace
{
std::vector<std::function<void()>>& Resets()
{
    // Built on first use, so static objects in other source files can register before `main`.
    static std::vector<std::function<void()>> resets;
    return resets;
}
} // namespace

void RegisterGlobalReset(std::function<void()> reset)
{
    Resets().push_back(std::move(reset));
}

void RunGlobalResets()
{
    // Later rooms first: they sit on the earlier ones.
    auto& resets = Resets();
    for (auto it = resets.rbegin(); it != resets.rend(); ++it)
        (*it)();
    Platform::ResetDefaultLogger();
    Platform::SecretRedaction::Reset();
    Platform::SetLocalTimeZone(nullptr);
}

} // namespace Support
