#pragma once

#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/UI/Graphic.h"

#include <memory>

namespace Platform::Engine
{

// A texture drawn in its rectangle as it is (no sprite, no slicing): the views' downloaded
// pictures and render results. `UvRect` is the part of the texture shown, in normalised texture
// coordinates. The image shares the texture with whoever else holds it.
class RawImage final : public Graphic
{
public:
    Detail::CanvasRole GetCanvasRole() const override { return Detail::CanvasRole::RawImage; }
    const std::shared_ptr<Texture2D>& Texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture2D> value);
    ::Platform::Engine::Rect UvRect() const { return _uvRect; }
    void SetUvRect(const ::Platform::Engine::Rect& value);

    // Sets the rectangle to the shown part's size in texture pixels (nothing without a texture);
    // the anchors close on their minimum.
    void SetNativeSize();

private:
    std::shared_ptr<Texture2D> _texture;
    ::Platform::Engine::Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Platform::Engine
