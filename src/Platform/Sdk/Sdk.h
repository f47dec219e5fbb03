#pragma once

// Platform/Sdk: stand-ins for the mobile SDKs the client is written against, one folder per
// vendor, each with its vendor's shape (static entry points, the SDK's own names) so that the
// system's wrappers adapt them as they would adapt the real SDK.
//
//   Firebase/FirebaseApp     the application object: the device's dependency check (its outcome set
//                            by tests), the log level, and where the stand-ins find their services
//                            (AppOptions: the local game server by default).
//   Firebase/Crashlytics     the crash reporter: user id, breadcrumb log and recorded exceptions,
//                            written to a private file of the data folder instead of a server.
//   Firebase/FirebaseAnalytics  analytics events, user id and properties, kept for whoever checks.
//   Firebase/FirebaseAuth    sign-in: a provider's credential exchanged at the local server for a user
//                            with its provider data and ID token (main thread only).
//   Firebase/FirebaseMessaging  push messaging: the token once registration is on, messages handed
//                            in by tests, both raised on the main thread.
//   Firebase/FirebaseRemoteConfig  remote configuration: the document fetched over HTTP when the
//                            cache is older than asked, activation, values kept in a private file.
//   AppsFlyer/AppsFlyer      the attribution SDK: records what the client hands it, and answers the
//                            conversion-data request through the named scene object's callbacks a
//                            frame later, as a test sets the answer (main thread only).
//   Notifications/NotificationCenter  the local-notification package: channels, scheduled
//                            notifications and cancellations recorded (nothing fires here), and
//                            the notification that opened the application, as a test sets it.
//   Android/AndroidBridge    the engine's bridge to the Android runtime: current activity, the
//                            notification switch (with a failure switch), the settings page
//                            intents started, the device maker.
//   Haptics/Vibration        the haptics plugin: the pop, peek and nope patterns (this machine
//                            has no vibrator; the patterns played are kept for whoever asks).
//   NativePopup/NativePopupPlugin  the system alert and toast plugin, drawn over the game as a
//                            top-most canvas (main thread only, with a running engine).
//   IronSource/IronSource    the ad network's mediation SDK (rewarded video): availability after
//                            a load, placements with their rewards and caps, the fake ad as a
//                            top-most canvas with its close button, the outcome a test switch
//                            picks, rewarded views reported to the network's callback on the
//                            game server (main thread only).
//   IronSource/IronSourceAdQuality  the ad-quality SDK: the start answered on the next frame.
//   Localization/LocalizationManager  the localization package: terms per language from a
//                            built-in sheet and imported CSV sheets (cached in a private file),
//                            the current language kept across runs, plural categories (main
//                            thread only).
//
// Threads: the crash reporter, analytics, the haptics and the application object's options may be
// called from any thread (the logger reports from any thread) and serialise their state under one
// lock; the native popups, the localization package, messaging's handlers and remote
// configuration are main-thread only. Nothing here throws into its caller, except the
// localization package's import, which refuses a text that is not a sheet: an SDK that cannot
// record drops the record, as a real one would.

#include "Platform/Sdk/Android/AndroidBridge.h"
#include "Platform/Sdk/AppsFlyer/AppsFlyer.h"
#include "Platform/Sdk/Firebase/Crashlytics.h"
#include "Platform/Sdk/Firebase/FirebaseAnalytics.h"
#include "Platform/Sdk/Firebase/FirebaseApp.h"
#include "Platform/Sdk/Firebase/FirebaseAuth.h"
#include "Platform/Sdk/Firebase/FirebaseException.h"
#include "Platform/Sdk/Firebase/FirebaseMessaging.h"
#include "Platform/Sdk/Firebase/FirebaseRemoteConfig.h"
#include "Platform/Sdk/Haptics/Vibration.h"
#include "Platform/Sdk/IronSource/IronSource.h"
#include "Platform/Sdk/IronSource/IronSourceAdQuality.h"
#include "Platform/Sdk/Localization/LocalizationManager.h"
#include "Platform/Sdk/NativePopup/NativePopupPlugin.h"
#include "Platform/Sdk/Notifications/NotificationCenter.h"
