#pragma once

// The label cache's way of making a text's runs and bitmaps again in storage it had before, so
// that a label whose text changes (a countdown's, once a second) allocates nothing when the new
// text fits where the old one was. Only the label and the canvas renderer use it.

#include "Platform/Engine/Font.h"
#include "Platform/Engine/RichTextRun.h"

#include <string_view>
#include <vector>

namespace Platform::Engine::Detail
{

// RichText::Parse into `storage` (emptied first; its capacity is kept).
std::vector<RichTextRun> ParseRichText(std::string_view text, std::vector<RichTextRun> storage);

// Font::Render into `bitmap`, whose coverage keeps its capacity (an empty bitmap when nothing is drawn).
void RenderText(std::string_view utf8Text, float size, FontStyle style, TextBitmap& bitmap);

} // namespace Platform::Engine::Detail
