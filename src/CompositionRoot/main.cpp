// drapo: the game client. Opens a window (or runs headless), shows the start-up scene, which loads
// the root scene, and runs the engine until it quits; see EngineHostOptions for the command line.

#include "CompositionRoot/RootScene.h"
#include "Platform/Engine/Rendering/EngineHost.h"

int main(int argc, char** argv)
{
    Drapo::CompositionRoot::RootScene root;
    return Platform::Engine::EngineHost::Main(
        argc, argv,
        [&root](Platform::Engine::Engine& engine, const Platform::Engine::EngineHostOptions& options)
        { root.Start(engine, options); });
}
