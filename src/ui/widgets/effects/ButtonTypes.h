#pragma once

namespace Vorl::Widgets {

// The feature buttons of the room's side panel.
enum class ButtonTypes {
  tasks = 0,
  multipleGifts = 1,
  magicbox = 2,
  magicvorl = 3,
  ads = 4,
  albums = 5,
  messanger = 6,
  stickerBooster = 7,
  leaguepass = 8,
  supervip = 9,
  offersBlock = 10,
  vorlPass = 11,
  submenu = 12,
  eventContest = 13,
  fruitRoulette = 14,
};

}  // namespace Vorl::Widgets
