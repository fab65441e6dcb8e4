/*
 * Supplies the starting rarity colours and lists the pet records for the mapping.
 */
#include "net/records/PetRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Config {

// The colours a configuration without its own rarity colours starts with.
std::map<PetRarityTypes, engine::Color> PetsConfig::DefaultRarityColors() {
  // Built anew on each call, so every PetsConfig owns its map; rarityColors is not among the
  // mapped fields.
  return {{PetRarityTypes::common, {0.62f, 0.52f, 0.52f, 1}},
          {PetRarityTypes::uncommon, {0.15f, 0.65f, 0.38f, 1}},
          {PetRarityTypes::rare, {0.40f, 0.56f, 0.78f, 1}},
          {PetRarityTypes::epic, {0.67f, 0.18f, 0.98f, 1}},
          {PetRarityTypes::legendary, {0.90f, 0.27f, 0.16f, 1}}};
}

// Holds each type that PetRecords.h declares with VORL_RECORD; the enums are not listed.
VORL_RECORD_IMPL(Production, Pet, PetLocationSlot, PetFloor, PetLocation, TemporaryPet, PetsRatingCheckpoint,
                 PetsRatingInfo, PetsPopupData, PetsPopupInfo, PetsPopups, RarityProb, PetBoxProb, PetOfferInfo,
                 PetOffers, PetsConfig, PetOfferContent, PetOffersConfig)

}  // namespace Vorl::Config
