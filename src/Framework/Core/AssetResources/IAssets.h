#pragma once

namespace Framework::Core::AssetResources
{

// Asks the engine to free the assets that nothing uses any more, at most one unload at a time
// (on low memory and on reboot).
class IAssets
{
public:
    virtual ~IAssets() = default;
    virtual void UnloadUnused() = 0;
};

} // namespace Framework::Core::AssetResources
