// drapo: the game client. Opens a window (or runs headless) with the root scene and runs the
// engine until it quits; see EngineHostOptions for the command line.

#include "Platform/Engine/Rendering/EngineHost.h"

int main(int argc, char** argv)
{
    return Platform::Engine::EngineHost::Main(argc, argv);
}
