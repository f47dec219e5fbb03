#pragma once

#include "Platform/Engine/Rendering/Camera.h"

namespace Platform::Engine
{

// Narrows a camera's culling mask for one picture and puts the old mask back when the scope
// ends, however it ends (a shot that throws included).
class CullingMaskScope
{
public:
    CullingMaskScope(Camera& camera, int mask) : _camera(camera), _saved(camera.CullingMask())
    {
        camera.SetCullingMask(mask);
    }
    ~CullingMaskScope() { _camera.SetCullingMask(_saved); }
    CullingMaskScope(const CullingMaskScope&) = delete;
    CullingMaskScope& operator=(const CullingMaskScope&) = delete;

private:
    Camera& _camera;
    int _saved;
};

} // namespace Platform::Engine
