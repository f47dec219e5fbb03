#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Rendering/LayerMask.h"
#include "Platform/Engine/Vector3.h"

#include <memory>

namespace Platform::Engine
{

// An orthographic view of the sprite world, looking along +z from its object's position, turned
// by its rotation (its scale is ignored). Its picture is `OrthographicSize` world units from its
// centre to its top edge, as wide as the picture's aspect gives. It draws the enabled sprite
// renderers (and uses the masks) of the layers in its culling mask.
//
// A camera without a target texture draws on the screen in every frame, under the canvases:
// the screen's cameras in ascending depth (equal depths in the order they were enabled), each
// clearing first by its clear flags. A camera with a target texture draws only when asked
// (`Render`), into that texture, where its pixels can be read back (Texture2D::ReadPixels).
// Main thread only.
class Camera final : public Behaviour
{
public:
    // What a camera does to its picture before it draws (values as the engine numbers them).
    enum class ClearFlags
    {
        SolidColor = 2, // fills it with the background colour
        Nothing = 4,    // keeps what was there (what an earlier camera drew)
    };

    ~Camera() override;

    static constexpr const char* MainCameraTag = "MainCamera";
    // The camera of the first active object tagged "MainCamera", or null.
    static Camera* Main();

    float OrthographicSize() const { return _orthographicSize; }
    // Positive and finite, else ArgumentOutOfRangeException.
    void SetOrthographicSize(float value);
    // Opaque blue-grey unless set; a transparent colour gives a transparent picture (to read back
    // with its alpha), and black on the screen.
    ::Platform::Engine::Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const ::Platform::Engine::Color& value) { _backgroundColor = value; }
    ClearFlags GetClearFlags() const { return _clearFlags; }
    void SetClearFlags(ClearFlags value) { _clearFlags = value; }
    // The layers drawn: bit `1 << layer` for each (LayerMask); every layer unless set. Code that
    // narrows it for one picture keeps the old mask and sets it back after.
    int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int value) { _cullingMask = value; }
    float Depth() const { return _depth; }
    void SetDepth(float value) { _depth = value; }

    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> value) { _targetTexture = std::move(value); }

    // The picture's size in pixels: the target texture's, else the screen's.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // Where a world point falls in the picture: x and y in pixels from its bottom-left corner,
    // z its distance in world units in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& world) const;

    // Draws the sprite world into the target texture now (InvalidOperationException without
    // one: a screen camera draws with the frame).
    void Render();

    // When the camera was last enabled (the order of equal depths).
    std::uint64_t EnableSequence() const { return _enableSequence; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = 5.0f;
    ::Platform::Engine::Color _backgroundColor{0.192f, 0.302f, 0.475f, 1.0f};
    ClearFlags _clearFlags = ClearFlags::SolidColor;
    int _cullingMask = LayerMask::Everything;
    float _depth = 0.0f;
    std::shared_ptr<RenderTexture> _targetTexture;
    std::uint64_t _enableSequence = 0;
};

} // namespace Platform::Engine
