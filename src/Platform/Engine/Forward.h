/*
 * Lets a header hold pointers and references to engine types without pulling in their definitions;
 * code that creates one, reads its members or needs its size must include the full header.
 */
#pragma once

// Forward declarations of the engine's types, for headers that only name them.

#include <cstdint>

namespace Platform::Engine
{
class AnimationCurve;
class Application;
class AsyncOperation;
class Behaviour;
class Component;
class Device;
class Engine;
class Font;
class GameObject;
class ImageConversion;
class InitializationOptions;
class Instantiator;
class IWallClock;
class Object;
class OnlineServices;
class PlayerPrefs;
class PlayerPrefsStore;
class Resources;
class RichText;
class Scene;
class SceneManager;
class Sequence;
class Sprite;
class Template;
class Texture2D;
class Transform;
class TransformTweens;
class Tween;
class Tweens;
class VirtualWallClock;
class WallClock;
template <typename T> class Ref;
template <typename T> class Tweener;
template <typename T> class TypedTemplate;
struct Color;
struct Color32;
struct EngineOptions;
struct Keyframe;
struct PlatformEvent;
struct Quaternion;
struct Rect;
struct RectInt;
struct RichTextRun;
struct SceneBuildEntry;
struct SceneSetup;
struct TextStyle;
struct Vector2;
struct Vector3;
struct Vector4;
// An enum declared ahead must have the same underlying type as its definition: std::uint8_t here,
// int for those that name none. Changing it in one place only breaks the build wherever both are
// seen.
enum class Ease : std::uint8_t;
enum class FilterMode;
enum class FontStyle;
enum class FramePhase;
enum class LoopType : std::uint8_t;
enum class NetworkReachability;
enum class PlatformEventType;
enum class RotateMode : std::uint8_t;
enum class RuntimePlatform;
enum class ServicesInitializationState;
enum class TextureFormat;
enum class TextureWrapMode;
} // namespace Platform::Engine
