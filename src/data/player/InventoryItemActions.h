#pragma once
// What the player state asks of the inventory feature below it: equipping and taking off the goods
// that have no request of their own (badges, name and message colours, message frames, room
// backgrounds, mutual-vorl animations), and the colours that VIP levels give to goods.

#include <string>

#include "net/records/GoodsRecords.h"

namespace Vorl {

struct ColorGradient;

class IInventoryItemActions {
 public:
  virtual ~IInventoryItemActions() = default;
  // Changes the own card for the good and tells the server; the caller then switches the card's
  // worn good of that kind.
  virtual void ActivateItem(const ExpiredGood& good) = 0;
  virtual void DeactivateItem(Artifact::Type itemType) = 0;
};

// The colours of the VIP levels' goods; empty (or none) for an id that is no level's.
class IVipItemColors {
 public:
  virtual ~IVipItemColors() = default;
  virtual ColorGradient GetNameColorByItemId(const std::string& id) const = 0;
  virtual const ColorGradient* GetMessageColorByItemId(const std::string& id) const = 0;
};

}  // namespace Vorl
