#pragma once

// The small game engine. This part holds the modules that stand on the core vocabulary alone:
// stored settings (`PlayerPrefs`, one `PlayerPrefsStore` per data folder), the application's
// static facts (`Application`: data and streaming-assets folders, version, platform), the device's
// facts (`Device`: derived identifier, model, OS, memory, free disk, reachability), pictures as
// data (`Texture2D`, `ImageConversion`, `Sprite`), the labels' font measures (`Font`) and their
// rich-text tags (`RichText`). Objects, components, scenes and the frame loop sit on top of them.
//
// Threads: engine objects belong to the main thread. The exceptions say so where they are
// declared: the stored settings, `Application` and `Device` may be called from any thread (loggers
// use them), and picture decoding and encoding are pure functions. Fonts are main-thread only.
//
// Ownership: textures are shared by the sprites made on them; a texture's `Destroy` frees its
// pixels at once and every holder then sees it as destroyed. The process-wide stored settings
// are opened by the engine at start (tests open them on a temporary folder) and closed at its end.
//
// Errors: failures are the platform's exceptions, never SDL's or SQLite's codes: `IOException`
// for the disk and the database, `FormatException` for pictures that are not, are damaged or pass
// the decoding limits, argument exceptions for misuse of sizes and rectangles. Bad data from the
// disk never crashes: a damaged settings database is set aside with an error line and replaced.

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Color32.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/Font.h"
#include "Platform/Engine/ImageConversion.h"
#include "Platform/Engine/NetworkReachability.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/PlayerPrefsStore.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/RectInt.h"
#include "Platform/Engine/RichText.h"
#include "Platform/Engine/RichTextRun.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector4.h"
