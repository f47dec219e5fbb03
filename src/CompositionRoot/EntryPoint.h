#pragma once

// The composition root of one run. `main` makes the entry point and hands its `Start` to the
// engine host, which calls it once, with the running engine and the parsed command line, before
// the first frame; the entry point keeps what its installers need (LaunchOptions) until the run
// ends. The installers, the root scene's container and the boot come with their own work and
// start from here. Main thread only.

#include "CompositionRoot/LaunchOptions.h"
#include "Platform/Engine/Forward.h"

#include <optional>

namespace Drapo::CompositionRoot
{

class EntryPoint
{
public:
    void Start(Platform::Engine::Engine& engine, const Platform::Engine::EngineHostOptions& options);

    // Null until started.
    const LaunchOptions* Options() const { return _options ? &*_options : nullptr; }

private:
    std::optional<LaunchOptions> _options;
};

} // namespace Drapo::CompositionRoot
