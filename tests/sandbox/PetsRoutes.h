#pragma once
// The sandbox's collection pets: the pets module's location (two floors: one with a full pet and
// a producing one, one with a temporary pet and an empty slot), the player's gallery with two
// equal pets to merge, the food stock, storage and pass checkpoints, and the routes
// "api/collectionPets/..." with "api/tutorial/petsTutorialStep". A route refuses an unknown pet,
// a pet outside its slot, a slot of another kind or an occupied one, short food and unequal
// merges, as a server does. The pushes "petCollection.addResource",
// "petCollection.updateCheckpointVorlPassPoints" and "petCollection.activateLeaguePointsXn".
// The timed pets offer ("pets_offer") sells a fox with food for the store's money; once the
// payment server has verified its purchase, the world gives the fox and the food.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;
class SessionSocket;

struct PetsWorld {
  uint64_t ownUserId = 4242;
  // The pets module's record as the options load sends it; its slots hold the placed pets.
  nlohmann::json module;
  // The gallery: every pet the player owns, placed or not.
  nlohmann::json pets = nlohmann::json::array();
  // Another player's pets location, answered by "getLocation".
  uint64_t otherUserId = 777;
  nlohmann::json otherLocation;
  // The pets rating "top" answers, in the server's order: the own player is not in it, the third
  // is in the player's black list.
  nlohmann::json top = nlohmann::json::array();
  // The pets a reward granted, handed out by the next "rewarded" answer.
  nlohmann::json rewardedPets = nlohmann::json::array();
  // The safe's openings the server took.
  int storagesOpened = 0;
  // Coin packs of the pets shop sold.
  int foodPacksBought = 0;
  // Answers a merge with success and no new pet.
  bool mergeWithoutNewPet = false;
  // The next merged pet's id number.
  int nextPetNumber = 100;
  std::vector<std::string> tutorialSteps, fed, merged, placed, removed;
  // The "pets_offer" module's record, sent enabled while `offerOn`; its content's sku is
  // `kPetOfferSku`, priced by the store.
  nlohmann::json offer;
  bool offerOn = false;
  int offerPurchases = 0;
  std::vector<std::string> refusals;
  // The popups' rewards "giveMoney" granted, by popup type.
  std::vector<int> popupRewardsGiven;

  // The server's two popups after a change of the pets: a rebalance that gives 300 coins and a
  // conversion that gives 25 league points. Each is granted once, then gone from the record.
  void AddPopups();
  // The visitor leaves at these Unix seconds, in its slot and in the list of pets alike.
  void SetVisitorDeadTime(uint64_t deadTime);

  // `nextTick` values are read on the client's local clock, which starts near 0; the visitor's
  // `deadTime` is on the server's, five minutes after `serverNow` (the options' server time).
  static PetsWorld Default(uint64_t serverNow);
  uint64_t food() const;
};

inline constexpr const char* kPetOfferSku = "pets_offer_fox";
// The pets shop's store pack of food with a pet box.
inline constexpr const char* kPetFoodPackSku = "pets_food_pack";
inline constexpr double kPetOfferPrice = 4.99;

void InstallPetsRoutes(Sandbox& server, SessionSocket& socket, PetsWorld& world);
// What the server gives for a verified purchase of one of the offer's packs: its pets waiting to be
// collected as rewarded ("api/collectionPets/rewarded" hands them to the gallery) and its food into
// the stock. False for an sku the offer does not sell, which gives nothing here.
bool CreditPetOffer(PetsWorld& world, const std::string& sku);
// Puts the world's pets record into an options snapshot's "pets" module, and its offer into the
// "pets_offer" module (enabled only while the offer is on).
void PutPetsIntoOptions(nlohmann::ordered_json& snapshot, const PetsWorld& world);

namespace PetsPushes {
void AddResource(SessionSocket& socket, uint64_t foodCount);
void UpdateCheckpointPoints(SessionSocket& socket, uint64_t points);
void ActivateLeaguePointsXn(SessionSocket& socket, const nlohmann::json& petStorage);
}  // namespace PetsPushes

}  // namespace sandbox
