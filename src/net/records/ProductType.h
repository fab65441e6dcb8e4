/*
 * Defines the product numbers shared by the records that hold an amount of a product, and
 * registers their names for the mapping.
 */
#pragma once

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

// The kind of a product; travels as its number, and numbers without a name here are kept.
enum class ProductType : int {
  // The default of ProductBasic and RewardProduct, so a record whose type was never set reads as
  // this.
  Unknown = 0,
  Coins = 1,
  Music = 2,
  Chance = 3,
  Kick = 4,
  KickSave = 5,
  ChangeRoom = 6,
  UnitedPack = 7,
  CoinsSale = 8,
  Sale = 9,
  PrivateRoom = 10,
  Video = 11,
  ChangeDirection = 12,
  PassMove = 13,
  WheelOfFortune = 14,
  Premium = 15,
  LeaguePoints = 16,
  // The numbering has gaps from here on, so each value is written out. 17 has no name, yet the
  // fixed underlying type int lets the enum hold it; a switch over the type must therefore expect
  // unnamed values.
  SilverKey = 21,
  CollectionGifts = 22,
  GoldKey = 23,
  Robber = 26,
  ContestPoints = 28,
  ClanPoints = 29,
  SuperPremium = 38,
  SuperLeaguePoints = 40,
  VorlPassPoints = 43,
  EnergyDiamonds = 51,
  SlotSpins = 52,
  Food = 57,
  EventCurrency = 63,
  HelixTry = 64,
  CarromToken = 68,
  EnergyStg = 70,
  RewardTrackOceanPoint = 76,
  RewardTrackSpacePoint = 77,
  Crystals = 78,
  CoinsBonusSale = 1000,
  AlbumsSticker = 1004,
  PrivateMessagePhoto = 1005,
  PrivateVoiceRoom = 1006,
  MiniGames = 1007,
  PersonalDialogBg = 1008,
  PersonalVorlAnimation = 1009,
  MoveCenterAnimation = 1010,
  ChanceIncrease = 1011,
  VoiceRecording = 1012,
  Flirtation = 1013,
  Wedding = 1014,
};
// Repeats the enumerators above by name, so a product added to the enum needs its entry here too.
VORL_ENUM_NAMES(ProductType, Unknown, Coins, Music, Chance, Kick, KickSave, ChangeRoom, UnitedPack, CoinsSale, Sale,
                PrivateRoom, Video, ChangeDirection, PassMove, WheelOfFortune, Premium, LeaguePoints, SilverKey,
                CollectionGifts, GoldKey, Robber, ContestPoints, ClanPoints, SuperPremium, SuperLeaguePoints,
                VorlPassPoints, EnergyDiamonds, SlotSpins, Food, EventCurrency, HelixTry, CarromToken, EnergyStg,
                RewardTrackOceanPoint, RewardTrackSpacePoint, Crystals, CoinsBonusSale, AlbumsSticker,
                PrivateMessagePhoto, PrivateVoiceRoom, MiniGames, PersonalDialogBg, PersonalVorlAnimation,
                MoveCenterAnimation, ChanceIncrease, VoiceRecording, Flirtation, Wedding)

}  // namespace Vorl
