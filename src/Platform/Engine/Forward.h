#pragma once

// Forward declarations of the engine's types, for headers that only name them.

namespace Platform::Engine
{
class Application;
class Device;
class Font;
class ImageConversion;
class PlayerPrefs;
class PlayerPrefsStore;
class RichText;
class Sprite;
class Texture2D;
struct Color32;
struct Rect;
struct RectInt;
struct RichTextRun;
struct TextStyle;
struct Vector2;
struct Vector4;
enum class FilterMode;
enum class FontStyle;
enum class NetworkReachability;
enum class RuntimePlatform;
enum class TextureFormat;
enum class TextureWrapMode;
} // namespace Platform::Engine
