#pragma once

// Process-wide state (the default logger's handler, static locators, the command container, the
// local time zone) is put back after every test by the resets registered here. A room's test
// support registers its reset once, with a static `GlobalReset` object.

#include <functional>

namespace Support
{

void RegisterGlobalReset(std::function<void()> reset);
void RunGlobalResets();

struct GlobalReset
{
    explicit GlobalReset(std::function<void()> reset) { RegisterGlobalReset(std::move(reset)); }
};

} // namespace Support
