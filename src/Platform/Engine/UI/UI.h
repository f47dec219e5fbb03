#pragma once

// The engine's UI: rectangles placed in canvases, laid out by groups and fitters, and the
// controls the player operates, kept as state and geometry (drawing them is the renderer's, see
// Rendering/Rendering.h: rect masks and the viewports of scroll views cut what is drawn below
// them).
//
// Geometry: every UI object has a RectTransform; a root Canvas maps the screen's pixels to world
// space and scales its reference resolution (1125 × 2436) to the screen's width, so a screen point
// and a world point share x and y, and RectTransformUtility converts between the screen and a
// rectangle.
//
// Order of events in a frame: the event system's Update (with the behaviours' updates) delivers
// the frame's pointer events to the controls, which change their state and raise their events
// inside those calls; scroll views move, spring back and report in LateUpdate; the render phase
// runs the layout pass (the canvases rescale, the marked layouts rebuild), so a change made in a
// frame is laid out before that frame is drawn. `Canvas::ForceUpdateCanvases` and
// `LayoutRebuilder::ForceRebuildLayoutImmediate` lay out at once.
//
// Ownership and threads: the components belong to their objects like all others; references
// between them (a control's target graphic, a scroll view's content) are weak handles that read
// as gone once the other side is destroyed. Events are UIEvent members with disposable handles.
// Main thread only.

#include "Platform/Engine/UI/AspectRatioFitter.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/ContentSizeFitter.h"
#include "Platform/Engine/UI/Dropdown.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/UI/GridLayoutGroup.h"
#include "Platform/Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Engine/UI/ICanvasRaycastFilter.h"
#include "Platform/Engine/UI/ILayoutController.h"
#include "Platform/Engine/UI/ILayoutElement.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/InputField.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/LayoutElement.h"
#include "Platform/Engine/UI/LayoutGroup.h"
#include "Platform/Engine/UI/LayoutRebuilder.h"
#include "Platform/Engine/UI/LayoutUtility.h"
#include "Platform/Engine/UI/RawImage.h"
#include "Platform/Engine/UI/RectMask2D.h"
#include "Platform/Engine/UI/RectOffset.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/RectTransformUtility.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/Selectable.h"
#include "Platform/Engine/UI/Slider.h"
#include "Platform/Engine/UI/TextAnchor.h"
#include "Platform/Engine/UI/TextOverflowModes.h"
#include "Platform/Engine/UI/Toggle.h"
#include "Platform/Engine/UI/UIBehaviour.h"
#include "Platform/Engine/UI/UIEvent.h"
