#pragma once

// Framework/Configs: configuration files by location. A location turns a file name and an
// extension into an address: a file of the streaming assets (the one in use: the remote
// configuration's fallback file "Configs/Android.FallbackConfig.json"), a file of the data
// folder, or a server address. `Config` reads the address with the web request and deserializes
// it with its policy.
//
// Files of the application's own folders are read as files, never through the URL policy; a
// server address goes through the HTTP client and its policy. Main thread only; a failed read
// fails the task (WebRequestException, or JsonException for text that does not fit), and
// nothing here logs or retries.

#include "Framework/Configs/Config.h"
#include "Framework/Configs/Location/DocumentLocation.h"
#include "Framework/Configs/Location/ILocation.h"
#include "Framework/Configs/Location/LocalLocation.h"
#include "Framework/Configs/Location/RemoteLocation.h"
#include "Framework/Configs/Location/StreamingAssetsLocation.h"
