#pragma once
// Records of the sticker albums that the wire catalogue carries whole; they keep their JSON
// until the albums feature declares them.

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Albums {

#define VORL_ALBUMS_RAW_(Name) \
  struct Name {                \
    Records::RawJson json;     \
  };                           \
  VORL_RAW_RECORD(Name)

VORL_ALBUMS_RAW_(AlbumsConfig)
VORL_ALBUMS_RAW_(StickersBoosters)
VORL_ALBUMS_RAW_(StickerWithRarity)
VORL_ALBUMS_RAW_(CollectionStickerCollected)
// An album collection (not the gift collection of a profile).
VORL_ALBUMS_RAW_(Collection)
VORL_ALBUMS_RAW_(StickerAction)

#undef VORL_ALBUMS_RAW_

}  // namespace Vorl::Albums
