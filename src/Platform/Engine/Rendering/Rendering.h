#pragma once

// Drawing: the sprite world (Sprites/: renderers ordered by sorting order, masks acting on
// sorting-order ranges), the cameras that see it by layer, and the canvases over it, composed
// into one frame by one software path.
//
// A frame (the engine's draw phase, after the layout pass): the frame renderer composes the
// screen's cameras' view of the sprite world on the CPU in premultiplied RGBA (masks are a test
// per pixel there), puts it into the frame's surface, and draws the canvas layers over it with
// SDL's software renderer (images, raw images and labels, cut by rect masks and scroll viewports,
// faded by canvas groups). A headless run stops there; the window presents the surface. So a
// headless screenshot holds exactly what a player sees, and the same world gives the same pixels
// every run. A camera with a target texture draws only when asked, into that texture, which is
// read back into a texture (Texture2D::ReadPixels), scaled and encoded like any other.
//
// Ownership: the host (EngineHost, or a test) owns the frame renderer and the window, made after
// the engine and ended before it. Renderers, masks and cameras are components of their objects;
// the renderer keeps SDL copies of the pictures it drew and the rendered runs of labels, and
// drops them when they change or go unused. Main thread only.

#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/EngineHost.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Rendering/LayerMask.h"
#include "Platform/Engine/Rendering/RenderTexture.h"
#include "Platform/Engine/Rendering/ScreenCapture.h"
#include "Platform/Engine/Rendering/Window.h"
#include "Platform/Engine/Sprites/SpriteMask.h"
#include "Platform/Engine/Sprites/SpriteMaskInteraction.h"
#include "Platform/Engine/Sprites/SpriteRenderer.h"
