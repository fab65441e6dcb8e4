/*
 * Copies reward bundles without the effects template and merges two place prizes into one.
 */
#include "net/records/RewardRecords.h"
#include "core/mapping/RecordImpl.h"

namespace Vorl {

namespace {

// Copies list by list, so a list added to EffectsList is lost here until it gets its own line.
EffectsList CopyEffectsWithoutTemplate(const EffectsList& source) {
  EffectsList list;
  list.roomEnterEffects = source.roomEnterEffects;
  list.roomExitEffects = source.roomExitEffects;
  list.moveToCenterEffects = source.moveToCenterEffects;
  list.playerChooseEffects = source.playerChooseEffects;
  list.CheckTypes();
  return list;
}

}  // namespace

PrizesBasic::PrizesBasic(const EffectsList& effectList) : effects(CopyEffectsWithoutTemplate(effectList)) {}

PrizesBasic::PrizesBasic(const PrizesBasic& other)
    : products(other.products),
      goods(other.goods),
      effects(CopyEffectsWithoutTemplate(other.effects)),
      messageStickers(other.messageStickers),
      bottles(other.bottles),
      emoticon(other.emoticon),
      petBox(other.petBox),
      pieceItems(other.pieceItems),
      pets(other.pets) {}

PrizesBasic& PrizesBasic::operator=(const PrizesBasic& other) {
  // The temporary selects the defaulted move assignment, so this does not call itself; if copying
  // throws, the old contents remain.
  if (this != &other) *this = PrizesBasic(other);
  return *this;
}

VORL_RECORD_IMPL(PrizesBasic)

}  // namespace Vorl

namespace Vorl::Basic {

Prizes::Prizes(const Prizes* a, const Prizes* b) {
  if (!a && !b) return;
  // The first prize decides even with place 0: places 0 and 3 give 0.
  place = a ? a->place : b->place;
  // Duplicates are kept: products of 2 and 3 entries give 5.
  for (const Prizes* p : {a, b}) {
    if (!p) continue;
    goods.insert(goods.end(), p->goods.begin(), p->goods.end());
    newGifts.insert(newGifts.end(), p->newGifts.begin(), p->newGifts.end());
    products.insert(products.end(), p->products.begin(), p->products.end());
  }
}

VORL_RECORD_IMPL(Prizes)

}  // namespace Vorl::Basic
