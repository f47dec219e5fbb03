// drapo: the game client. Opens a window (or runs headless) with the root scene and runs the
// engine until it quits; see EngineHostOptions for the command line. The composition root's
// entry point lives as long as the run and receives the engine and the parsed options.

#include "CompositionRoot/EntryPoint.h"
#include "Platform/Engine/Rendering/EngineHost.h"

int main(int argc, char** argv)
{
    Drapo::CompositionRoot::EntryPoint root;
    return Platform::Engine::EngineHost::Main(
        argc, argv,
        [&root](Platform::Engine::Engine& engine, const Platform::Engine::EngineHostOptions& options)
        { root.Start(engine, options); });
}
