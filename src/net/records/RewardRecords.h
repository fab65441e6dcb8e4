#pragma once
// Reward bundles: the bundle tasks, the season pass, VIP levels, reward tracks and event boxes pay
// (`PrizesBasic`), and the prize of a place in a league, clan league or contest (`Basic::Prizes`).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "net/records/PetRecords.h"
#include "net/records/ProfileConfigRecords.h"
#include "net/records/GoodsRecords.h"
#include "net/records/ProductBasic.h"
#include "net/records/ProfileCarriedRecords.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl {

struct PrizesBasic {
  std::vector<ProductBasic> products;
  std::vector<ExpiredGood> goods;
  EffectsList effects;
  std::vector<int32_t> messageStickers;
  std::vector<int32_t> bottles;
  // Absent when the bundle has no emoticon.
  std::optional<int32_t> emoticon;
  std::shared_ptr<PetBox> petBox = std::make_shared<PetBox>();
  std::vector<PieceItem> pieceItems;
  std::vector<Pet> pets;

  PrizesBasic() = default;
  // A bundle of the given effects only; the list's image template is not taken over.
  explicit PrizesBasic(const EffectsList& effectList);
  // New lists of the other's elements; the pet box is shared with the other.
  PrizesBasic(const PrizesBasic& other);
  PrizesBasic& operator=(const PrizesBasic& other);
  PrizesBasic(PrizesBasic&&) = default;
  PrizesBasic& operator=(PrizesBasic&&) = default;
};
VORL_RECORD(PrizesBasic, VORL_FIELD(products), VORL_FIELD(goods), VORL_FIELD(effects),
            VORL_FIELD_AS(messageStickers, "stickers"), VORL_FIELD(bottles), VORL_FIELD(emoticon), VORL_FIELD(petBox),
            VORL_FIELD(pieceItems), VORL_FIELD(pets))

}  // namespace Vorl

namespace Vorl::Basic {

// The prize of a place in a league, clan league or contest.
struct Prizes {
  // Gifts the prize presents as new gifts.
  std::vector<int32_t> newGifts;
  std::vector<RewardProduct> products;
  int32_t place = 0;
  // Goods with a lifetime counted from receipt.
  std::vector<EstimatedGood> goods;
  EffectsList effects;
  std::shared_ptr<PetBox> petBox;
  // Shown by the league reward dialog; none: no benefit.
  BenefitType benefitId = BenefitType::none;

  Prizes() = default;
  // The two prizes' goods, new gifts and products, the first one's first; the place of the first
  // present one. Effects, pet box and benefit are not merged.
  Prizes(const Prizes* a, const Prizes* b);

  // Effects, pet box and benefit do not count.
  bool isEmpty() const { return newGifts.empty() && products.empty() && place == 0 && goods.empty(); }
};
VORL_RECORD(Prizes, VORL_FIELD_AS(newGifts, "new_gifts"), VORL_FIELD(products), VORL_FIELD(place), VORL_FIELD(goods),
            VORL_FIELD(effects), VORL_FIELD(petBox), VORL_FIELD(benefitId))

}  // namespace Vorl::Basic
