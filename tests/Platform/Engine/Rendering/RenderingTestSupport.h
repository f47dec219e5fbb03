#pragma once

// Frames for the drawing tests: a running engine on the virtual clock with a frame renderer at
// the default 450 × 974 screen, and helpers for pictures of plain colours and for reading the
// frame's pixels (bottom-left origin, as the screen counts them). Pixels are compared within ±2
// per channel: the software renderer's blending rounds. Every line logged at error level fails
// the test.

#include "Platform/Engine/Engine.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

namespace Platform::Engine
{
inline std::ostream& operator<<(std::ostream& out, const Color32& c)
{
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
} // namespace Platform::Engine

namespace RenderingTests
{

using namespace Platform::Engine;

constexpr Color32 Black{0, 0, 0, 255};
constexpr Color32 White{255, 255, 255, 255};
constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Green{0, 255, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};

inline testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 2)
{
    auto off = [tolerance](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a))
        return testing::AssertionFailure() << actual << " is not " << expected;
    return testing::AssertionSuccess();
}

// A point-sampled texture of one colour (crisp edges: no filtering across a sprite's border).
inline std::shared_ptr<Texture2D> SolidTexture(int width, int height, Color32 color)
{
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->SetPixels32(
        std::vector<Color32>(static_cast<size_t>(width) * static_cast<size_t>(height), color));
    texture->SetFilterMode(FilterMode::Point);
    return texture;
}

// A sprite of the whole texture with its pivot at the bottom-left corner.
inline Sprite WholeSprite(std::shared_ptr<Texture2D> texture, float pixelsPerUnit = 100.0f,
                          Vector4 border = {})
{
    const Rect rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return Sprite::Create(std::move(texture), rect, {0, 0}, pixelsPerUnit, border);
}

inline Sprite SolidSprite(Color32 color, int width, int height)
{
    return WholeSprite(SolidTexture(width, height, color));
}

class FrameTest : public Support::EngineLoopTest
{
protected:
    Support::LogCapture logs;
    std::unique_ptr<FrameRenderer> renderer;

    // One band thread, as every test runs (CI runs tests in parallel); the band tests ask for more.
    void SetUp() override
    {
        renderer = std::make_unique<FrameRenderer>(loop.Engine(), FrameRendererOptions{1});
    }

    void TearDown() override
    {
        renderer.reset();
        for (const auto& line : logs.Lines())
        {
            EXPECT_NE(line.type, Platform::LogType::Error) << line.text;
            EXPECT_NE(line.type, Platform::LogType::Exception) << line.text;
        }
    }

    // Runs a frame (its layout and drawing) and returns what it drew.
    std::shared_ptr<Texture2D> Frame()
    {
        Step();
        return renderer->CaptureFrame();
    }
};

} // namespace RenderingTests
