#pragma once

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"
#include "Views/Common/Tweeners/Lerps/IPathPoint.h"

#include <memory>
#include <optional>
#include <vector>

namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
{

// A smooth curve through points, sampled by progress: every segment between two neighbouring
// points takes an equal share of t, whatever its length. The inner points have two handles along
// the line through their neighbours, `smoothness` times half of it on each side (0 gives a
// polyline); the end segments are quadratic pieces with the one handle of their inner end, inner
// segments cubic. Each piece clamps its own t, so t below 0 gives the first point and above 1 the
// last. Rotations blend point to point without handles. No point gives the origin and the
// identity; one point gives that point. Single precision throughout.
class Path
{
public:
    float smoothness = 0.0f;

    std::vector<std::shared_ptr<IPathPoint>>& Points() { return _points; }
    const std::vector<std::shared_ptr<IPathPoint>>& Points() const { return _points; }
    void SetPoints(std::vector<std::shared_ptr<IPathPoint>> points) { _points = std::move(points); }

    Platform::Engine::Vector3 GetPosition(float t) const;
    Platform::Engine::Quaternion GetRotation(float t) const;

    static Platform::Engine::Vector3 QuadBezier(const Platform::Engine::Vector3& p0,
                                                const Platform::Engine::Vector3& p1,
                                                const Platform::Engine::Vector3& p2, float t);
    static Platform::Engine::Vector3 CubeBezier(const Platform::Engine::Vector3& p0,
                                                const Platform::Engine::Vector3& p1,
                                                const Platform::Engine::Vector3& p2,
                                                const Platform::Engine::Vector3& p3, float t);

private:
    Platform::Engine::Vector3 PointAt(std::size_t index) const;
    std::optional<Platform::Engine::Vector3> GetLeftTanPoint(std::size_t index) const;
    std::optional<Platform::Engine::Vector3> GetRightTanPoint(std::size_t index) const;

    std::vector<std::shared_ptr<IPathPoint>> _points;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
