#pragma once

// Framework/Storage: what the client keeps between runs.
//
//   IApplicationStorage / PlayerPrefsStorage   the typed settings on the engine's stored
//                                              settings (no cache: other code reads the same
//                                              keys directly, with the same encodings)
//   LocalStorageKeys                           every key, by kind of value
//   IReinstallProofStorage / ServerStorage     texts the game server keeps per device, which
//                                              survive a reinstall
//   TokenStorage                               the server access token in both stores
//   StorageInstaller                           the bindings, single instances for the run
//
// Threads: main thread only; the asynchronous operations resume on the main thread. Order of
// events: the token store writes and deletes the reinstall-proof copy first and the local one
// after it, so a failed server call leaves the device's settings as they were and the remote
// copy is never older than the local one. Ownership: the container owns the stores; the token
// and server stores' tasks hold their own handles to what they use, so they may outlive the
// store that started them.
//
// Secrets: a token is stored as it is, only under keys made from a prefix, which the settings
// dump never lists; no token reaches a log line or an exception text.

#include "Framework/Storage/IApplicationStorage.h"
#include "Framework/Storage/IIOSKeychain.h"
#include "Framework/Storage/IOSKeychainStorage.h"
#include "Framework/Storage/IReinstallProofStorage.h"
#include "Framework/Storage/LocalStorageKeys.h"
#include "Framework/Storage/NotSupportedIOSKeychain.h"
#include "Framework/Storage/PlayerPrefsStorage.h"
#include "Framework/Storage/ServerStorage.h"
#include "Framework/Storage/StorageInstaller.h"
#include "Framework/Storage/TokenStorage.h"
