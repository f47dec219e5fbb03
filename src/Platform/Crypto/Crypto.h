#pragma once

// The crypto and compression layer: digests (SHA-256, SHA-1, MD5) and their hexadecimal texts,
// Base64 and Base64url, the secure random source and random GUIDs, RSA keys with RS256
// signatures, compact JSON Web Tokens, and gzip.
//
// Threads: nothing here holds mutable state, so every function may run on any thread; keys are
// immutable once read and may be shared between threads. Nothing here touches the main thread.
//
// Ownership: results are plain values (arrays, vectors, strings, `Guid`); keys are copyable
// handles onto one shared, immutable key.
//
// Errors: failures are the platform's exceptions, never OpenSSL's or zlib's structures:
// `CryptographicException` for keys and signing, `InvalidDataException` for gzip data,
// `FormatException` for malformed Base64 and tokens, `ArgumentOutOfRangeException` for an empty
// random range. No error text ever quotes key material, a token or the data being processed.
// OpenSSL's per-thread error queue is left empty after every call, so the TLS layer on the same
// thread never reads a stale entry.

#include "Platform/Crypto/Base64.h"
#include "Platform/Crypto/Digests.h"
#include "Platform/Crypto/Exceptions.h"
#include "Platform/Crypto/Gzip.h"
#include "Platform/Crypto/Jwt.h"
#include "Platform/Crypto/NewGuid.h"
#include "Platform/Crypto/RsaPrivateKey.h"
#include "Platform/Crypto/RsaPublicKey.h"
#include "Platform/Crypto/SecureRandom.h"
