#pragma once

// Drapo/Shared: the wire records that the client and the game server exchange, the compressed
// wrapper of the largest payloads and the catalogue checksums.
//
//   Records (Models/...)     plain data in the server's own namespaces, one per header. Each lists
//                            its members for the JSON layer in declared order, which is both their
//                            order on the wire and part of the catalogue checksum. The declared
//                            names travel on REST and inside compressed values, the hub's camel
//                            case on the hub; reading takes either. A member that may be null is
//                            optional in its type; any other member that arrives null fails the
//                            read of its record. A member the text leaves out keeps its default.
//                            Records are values: whoever owns a set decides how it is shared. The
//                            interfaces they implement (IDraftable, IClothes, ...) name their
//                            accessors with "Get", since the records hold members of those names.
//   Compressed<T>            a value carried as the gzip of its declared-name JSON, decoded lazily
//                            and once, bounded in size; a bad payload fails only the read of its
//                            value.
//   Catalogue checksums      IHashValidator and HashValidator: the SHA-256 texts that tell whether
//                            a cached catalogue set still equals the server's.
//   Look rules               ILooksValidator and LooksValidator (made by LooksValidatorFactory):
//                            whether clothes and stickers make a complete outfit.
//
// Threads: records are values without locks, built and read on one thread at a time (the few
// with a lazily built part, `Compressed<T>` and `CategoryModel`, fill it at their first read).
// The checksum service holds no state and the look validator none that changes: both may run on
// any thread.
//
// Errors: bad wire data raises Platform::Text::JsonException (or the decoder's
// InvalidDataException for a compressed payload), never a crash; the few computing members raise
// the platform's exceptions named at their declarations.

#include "Drapo/Shared/Extensions/DIExtensions.h"
#include "Drapo/Shared/Extensions/SHA1HashExtensions.h"
#include "Drapo/Shared/Forward.h"
#include "Drapo/Shared/Models/Compressed.h"
#include "Drapo/Shared/Models/HashedCollection.h"
#include "Drapo/Shared/Services/FailedLooksValidationRules.h"
#include "Drapo/Shared/Services/IHashValidator.h"
#include "Drapo/Shared/Services/ILooksValidator.h"
#include "Drapo/Shared/Services/ILooksValidatorFactory.h"
#include "Drapo/Shared/Services/Implementations/HashValidator.h"
#include "Drapo/Shared/Services/Implementations/LooksValidator.h"
#include "Drapo/Shared/Services/Implementations/LooksValidatorFactory.h"
