#pragma once

// Platform/Sdk: stand-ins for the mobile SDKs the client is written against, one folder per
// vendor, each with its vendor's shape (static entry points, the SDK's own names) so that the
// system's wrappers adapt them as they would adapt the real SDK.
//
//   Firebase/Crashlytics     the crash reporter: user id, breadcrumb log and recorded exceptions,
//                            written to a private file of the data folder instead of a server.
//   Haptics/Vibration        the haptics plugin: the pop, peek and nope patterns (this machine
//                            has no vibrator; the patterns played are kept for whoever asks).
//   NativePopup/NativePopupPlugin  the system alert and toast plugin, drawn over the game as a
//                            top-most canvas (main thread only, with a running engine).
//   Localization/LocalizationManager  the localization package: terms per language from a
//                            built-in sheet and imported CSV sheets (cached in a private file),
//                            the current language kept across runs, plural categories (main
//                            thread only).
//
// Threads: every entry point but those of the native popups and of the localization package may
// be called from any thread (the logger reports from any thread); each stand-in serialises its own
// state under one lock. Nothing here throws into its caller, except the localization package's
// import, which refuses a text that is not a sheet: an SDK that cannot record drops the record, as
// a real one would.

#include "Platform/Sdk/Firebase/Crashlytics.h"
#include "Platform/Sdk/Haptics/Vibration.h"
#include "Platform/Sdk/Localization/LocalizationManager.h"
#include "Platform/Sdk/NativePopup/NativePopupPlugin.h"
