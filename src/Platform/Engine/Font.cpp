#include "Platform/Engine/Font.h"

#include "Platform/Engine/Detail/TextStorage.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"

#include <SDL_ttf.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace Platform::Engine
{

namespace
{

constexpr const char* DefaultFontDirectory = "/usr/share/fonts/truetype/dejavu";

const char* FileName(FontStyle style)
{
    return style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

class FontCache
{
public:
    ~FontCache() { CloseAll(); }

    TTF_Font* Get(FontStyle style, int size)
    {
        auto key = std::make_pair(style, size);
        if (auto it = _fonts.find(key); it != _fonts.end())
            return it->second;
        if (!_initialized)
        {
            if (TTF_Init() != 0)
                throw IOException(std::string("The font library could not start: ") + TTF_GetError());
            _initialized = true;
        }
        std::string path = (std::filesystem::path(Font::FontDirectory()) / FileName(style)).string();
        TTF_Font* font = TTF_OpenFont(path.c_str(), size);
        if (font == nullptr)
            throw IOException("The font " + path + " could not be opened: " + TTF_GetError());
        // Light hinting keeps advances close to the outline's, so widths grow smoothly with size.
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        _fonts.emplace(key, font);
        return font;
    }

    void CloseAll()
    {
        for (auto& [key, font] : _fonts)
            TTF_CloseFont(font);
        _fonts.clear();
        if (_initialized)
            TTF_Quit();
        _initialized = false;
    }

private:
    std::map<std::pair<FontStyle, int>, TTF_Font*> _fonts;
    bool _initialized = false;
};

FontCache& Cache()
{
    static FontCache cache;
    return cache;
}

// The whole size the face is opened at, and the factor from its measures to `size`.
std::pair<int, float> OpenSize(float size)
{
    int whole = std::max(1, static_cast<int>(std::lround(size)));
    return {whole, size / static_cast<float>(whole)};
}

} // namespace

std::string Font::FontDirectory()
{
    const char* folder = std::getenv("DRAPO_FONT_DIR");
    return folder != nullptr && *folder != '\0' ? folder : DefaultFontDirectory;
}

FontMetrics Font::Metrics(float size, FontStyle style)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (!(size > 0) || !std::isfinite(size))
        return {};
    auto [whole, scale] = OpenSize(size);
    TTF_Font* font = Cache().Get(style, whole);
    return {static_cast<float>(TTF_FontAscent(font)) * scale,
            static_cast<float>(TTF_FontDescent(font)) * scale,
            static_cast<float>(TTF_FontLineSkip(font)) * scale};
}

float Font::MeasureWidth(std::string_view utf8Text, float size, FontStyle style)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (utf8Text.empty() || !(size > 0) || !std::isfinite(size))
        return 0.0f;
    auto [whole, scale] = OpenSize(size);
    TTF_Font* font = Cache().Get(style, whole);
    std::string text(utf8Text); // the library reads up to a terminating NUL
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0)
        return 0.0f;
    return static_cast<float>(width) * scale;
}

TextBitmap Font::Render(std::string_view utf8Text, float size, FontStyle style)
{
    TextBitmap bitmap;
    Detail::RenderText(utf8Text, size, style, bitmap);
    return bitmap;
}

void Detail::RenderText(std::string_view utf8Text, float size, FontStyle style, TextBitmap& bitmap)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    bitmap.width = 0;
    bitmap.height = 0;
    bitmap.ascent = 0.0f;
    bitmap.coverage.clear();
    if (utf8Text.empty() || !(size > 0) || !std::isfinite(size))
        return;
    const int whole = OpenSize(size).first;
    TTF_Font* font = Cache().Get(style, whole);
    std::string text(utf8Text); // the library reads up to a terminating NUL
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr)
        return; // nothing to draw (a text of no width)
    struct SurfaceEnd
    {
        SDL_Surface* surface;
        ~SurfaceEnd() { SDL_FreeSurface(surface); }
    } end{surface};
    if (surface->format->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0)
        return;
    bitmap.width = surface->w;
    bitmap.height = surface->h;
    bitmap.ascent = static_cast<float>(TTF_FontAscent(font));
    const size_t pixels = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h);
    // A bitmap drawn again (a label's changed text) gets some room to spare when it grows, so
    // that the next text of about its size fits.
    if (bitmap.coverage.capacity() != 0 && bitmap.coverage.capacity() < pixels)
        bitmap.coverage.reserve(pixels + pixels / 4);
    bitmap.coverage.resize(pixels);
    const Uint32 alphaMask = surface->format->Amask;
    const Uint8 alphaShift = surface->format->Ashift;
    for (int y = 0; y < surface->h; ++y)
    {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                            static_cast<size_t>(y) * static_cast<size_t>(surface->pitch));
        std::uint8_t* out = bitmap.coverage.data() + static_cast<size_t>(y) * static_cast<size_t>(surface->w);
        for (int x = 0; x < surface->w; ++x)
            out[x] = static_cast<std::uint8_t>((row[x] & alphaMask) >> alphaShift);
    }
    SDL_UnlockSurface(surface);
}

void Font::CloseAll()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Cache().CloseAll();
}

} // namespace Platform::Engine
