#pragma once

// Platform/Text: the system's texts of values.
//
//   JSON (Json.h)            records declared by a member list (JsonRecord.h) read and written in
//                            the declared or the hub's camel-case dialect; the compact writer whose
//                            text equals the server's byte for byte; one error type with the path
//                            of the value that failed; a log serializer that never fails.
//   Enumerations             member tables with names and flags (EnumTraits.h), shared by JSON
//                            and the formatter.
//   Formatting               the runtime's composite format (Formatter.h) over numbers
//                            (NumberFormatter.h) and dates (DateTimeFormatter.h), under the
//                            invariant or the current culture (CultureInfo.h).
//   Small texts              wire dates and durations (IsoDateTime.h), the invariant general
//                            date form read back (DateTimeParser.h), round-trip numbers
//                            (NumberText.h), camel case (CamelCase.h), invariant lower case
//                            (TextCase.h), versions (Version.h).
//   Addresses                the one reader of URI references (UriReference.h) behind URIs (Uri.h)
//                            and the network layer's URLs, the one loopback rule (HostAddress.h)
//                            and percent-encoding in its two forms (PercentEncoding.h).
//
// Threads: everything may run on any thread. The only process-wide state is the current culture
// (an atomic pointer to an immutable table entry) and the per-type name tables built once on
// first use; each thread also keeps one parser with its buffers for small JSON texts (up to
// 64 KiB), lent to one document at a time. Values own their texts; readers and format arguments refer to their caller's data
// for the length of one call.
//
// Errors: bad input raises JsonException (JSON) or FormatException (format strings, versions,
// URIs); nothing of the parser library behind JsonDocument ever escapes the room.

#include "Platform/Text/CamelCase.h"
#include "Platform/Text/CultureInfo.h"
#include "Platform/Text/DateTimeFormatter.h"
#include "Platform/Text/DateTimeParser.h"
#include "Platform/Text/EnumTraits.h"
#include "Platform/Text/Formatter.h"
#include "Platform/Text/Forward.h"
#include "Platform/Text/HostAddress.h"
#include "Platform/Text/IsoDateTime.h"
#include "Platform/Text/Json.h"
#include "Platform/Text/NumberFormatter.h"
#include "Platform/Text/NumberText.h"
#include "Platform/Text/PercentEncoding.h"
#include "Platform/Text/TextCase.h"
#include "Platform/Text/Uri.h"
#include "Platform/Text/UriReference.h"
#include "Platform/Text/Version.h"
