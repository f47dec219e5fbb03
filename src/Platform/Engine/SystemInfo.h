#pragma once

namespace Platform::Engine
{

// The graphics interfaces the engine tells apart (values as the engine numbers them).
enum class GraphicsDeviceType
{
    Null = 4, // no graphics interface: frames are composed by the software renderer
    OpenGLES2 = 8,
    OpenGLES3 = 11,
    Metal = 16,
    OpenGLCore = 17,
    Vulkan = 21,
};

// Facts about the machine that the game's set-up reads. Safe on any thread.
class SystemInfo
{
public:
    // Null: every frame is drawn by the software renderer (never OpenGL ES 2.0).
    static GraphicsDeviceType GetGraphicsDeviceType() { return GraphicsDeviceType::Null; }
    // The machine's memory in megabytes (MiB), 0 where the system does not tell.
    static int SystemMemorySize();
};

} // namespace Platform::Engine
