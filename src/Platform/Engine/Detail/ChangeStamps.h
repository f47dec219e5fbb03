#pragma once

// Change stamps, so that what was drawn of a part of the hierarchy can be kept while nothing in
// it changed. An epoch counts the drawn frames (a renderer starts a new one when it freezes a
// frame); every change that can alter what the canvases draw (a placement, the hierarchy, an
// object's activity or components, a behaviour's enabled flag, a drawn value of a UI element)
// writes the present epoch into the transform of the object it is on (its own stamp), and into
// the "below" stamp of that transform and of every parent up to the root. A part drawn at epoch
// B is unchanged while its root's below stamp and its parents' own stamps are older than B.
// Main thread only (as the changes themselves).

#include <cstdint>

namespace Platform::Engine
{
class Component;
class Transform;
} // namespace Platform::Engine

namespace Platform::Engine::Detail
{

class ChangeStamps
{
public:
    // The present epoch: what a change writes.
    static std::uint64_t Epoch();
    // Starts a new epoch and returns it: a frame frozen now is of that epoch, and every change
    // made from now on is stamped at least as new.
    static std::uint64_t Advance();

    // A change of the transform itself or of what its object draws.
    static void Mark(Transform& transform);
    // A change of the component (on its object's transform); nothing before it is on an object.
    static void Mark(const Component& component);

    static std::uint64_t Own(const Transform& transform);
    static std::uint64_t Below(const Transform& transform);
};

} // namespace Platform::Engine::Detail
