#pragma once

// Drapo/Client: the hub client library.
//
//   HubrixBaseClient / HubrixClient  the connection to the game server's hub and every server
//                                    operation over it (HubrixBaseClient.h says the order of
//                                    reconnections and calls, the events and the ownership)
//   ImageUploader                    one attempt of the streamed look-image upload
//   Dependencies/ISharedServiceLocator  how the library reaches the application's services
//   DoomsdayException                the account boot's end for a rejected stored token
//
// Threads: main thread only; the hub connection's I/O runs on the network thread and its
// messages come back through the main thread's queue. Keep-alive, time-outs and retries run on
// the main thread's frame clock.
//
// Secrets: the access token travels only as the bearer header of the connection's opening
// request; no event text, log line or error text holds it, and the trace texts leave token
// members out.

#include "Drapo/Client/Dependencies/ISharedServiceLocator.h"
#include "Drapo/Client/DoomsdayException.h"
#include "Drapo/Client/HubrixBaseClient.h"
#include "Drapo/Client/HubrixClient.h"
#include "Drapo/Client/ImageUploader.h"
#include "Drapo/Client/Implementations/DefaultChunkSizeProvider.h"
