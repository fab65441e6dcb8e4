/*
 * Plain records filled from the server's configuration, each followed by a mapping line that ties
 * its members to wire keys. `SalesConfig` gathers the sales as optional pointers next to a few
 * bare finish times, while `CoinBonusSale` and `SaleSlide` stand apart from it. There is no logic
 * here: deciding whether a sale still runs is left to the readers, who compare the times
 * themselves.
 */
#pragma once
// The sales block of the options (double-points finish times, coin, magic-vorl, stickers and
// speakers-room sales), the coins-bonus promotion and the sale slides.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// With a percent of 50, a pack of 200 coins gives 200 * 150 / 100 = 300; a percent of 0 leaves the
// pack as it is.
struct CoinsSale {
  // Unix seconds.
  int32_t _finishTime = 0;
  // A coin pack on sale gives count * (100 + percent) / 100.
  int32_t percent = 0;
  // Readers compare it with "blackfriday".
  std::string type;
};
// `VORL_FIELD_AS` spells the wire key out, so that member can be renamed freely; a plain
// `VORL_FIELD` takes the member's name as the key, so renaming it changes what is read.
VORL_RECORD(CoinsSale, VORL_FIELD_AS(_finishTime, "finish_time"), VORL_FIELD(percent), VORL_FIELD(type))

struct CoinsXNSale {
  int32_t _finishTime = 0;
  int32_t percent = 0;
};
VORL_RECORD(CoinsXNSale, VORL_FIELD_AS(_finishTime, "finish_time"), VORL_FIELD(percent))

struct StickersSale {
  int32_t _finishTime = 0;
  // The sticker multiplier the album features show.
  int32_t coefficient = 0;
  std::string imageUrlTemplate;
};
VORL_RECORD(StickersSale, VORL_FIELD_AS(_finishTime, "finish_time"), VORL_FIELD(coefficient),
            VORL_FIELD_AS(imageUrlTemplate, "image_url"))

struct MagicVorl {
  struct MagicVorlPackData {
    std::string sku;
    int32_t count = 0;
    int32_t packId = 0;
    int32_t freeCoins = 0;
  };

  // End of the sale, Unix seconds.
  int64_t timeDisable = 0;
  std::string title;
  std::string description;
  std::string imageTemplate;
  std::vector<MagicVorlPackData> packs;
};
// The pack's keys are camel case (`packId`, `freeCoins`), unlike the snake-case keys of the sale
// around it.
VORL_RECORD(MagicVorl::MagicVorlPackData, VORL_FIELD(sku), VORL_FIELD(count), VORL_FIELD(packId), VORL_FIELD(freeCoins))
VORL_RECORD(MagicVorl, VORL_FIELD_AS(timeDisable, "time_disable"), VORL_FIELD(title),
            VORL_FIELD_AS(description, "body_text"), VORL_FIELD_AS(imageTemplate, "image"), VORL_FIELD(packs))

struct PercentSaleEvent {
  // Seconds left.
  uint64_t remainTime = 0;
  uint32_t percent = 0;

  // Needed because the constructor below suppresses the implicit one, and a record is created
  // empty before it is filled.
  PercentSaleEvent() = default;
  PercentSaleEvent(uint64_t remain, uint32_t value) : remainTime(remain), percent(value) {}
};
// `remain_time` is a duration, where the other sales carry an end moment, so it is only meaningful
// together with the time it was received.
VORL_RECORD(PercentSaleEvent, VORL_FIELD_AS(remainTime, "remain_time"), VORL_FIELD(percent))

struct SalesConfig {
  float selfGiftSendingCoefficient = 0;
  // Unix seconds of the ends of the double league, clan-league and contest points sales.
  int32_t leagueX2FinishTime = 0;
  int32_t clanLeagueX2FinishTime = 0;
  int32_t contestX2FinishTime = 0;
  // The sale pointers start null, which tells a sale that was not sent from one whose fields are
  // zero; check them before use.
  std::shared_ptr<CoinsSale> coinsSale;
  std::shared_ptr<CoinsXNSale> coinsXNSale;
  std::shared_ptr<MagicVorl> magicVorl;
  std::shared_ptr<StickersSale> stickers;
  std::shared_ptr<PercentSaleEvent> speakersRoomPercentSale;
};
// Two keys are easy to miss in a search: the speakers-room sale travels as `league_points_bonus`,
// and the clan-league time as `x2_clan_finish_time`.
VORL_RECORD(SalesConfig, VORL_FIELD_AS(selfGiftSendingCoefficient, "self_gift_sending_coefficient"),
            VORL_FIELD_AS(leagueX2FinishTime, "x2_league_finish_time"),
            VORL_FIELD_AS(clanLeagueX2FinishTime, "x2_clan_finish_time"),
            VORL_FIELD_AS(contestX2FinishTime, "x2_contest_finish_time"), VORL_FIELD_AS(coinsSale, "coin_sale"),
            VORL_FIELD_AS(coinsXNSale, "coin_sale_xn"), VORL_FIELD_AS(magicVorl, "magic_vorl_sale"),
            VORL_FIELD_AS(stickers, "stickers_sale"), VORL_FIELD_AS(speakersRoomPercentSale, "league_points_bonus"))

// Bonus goods promised with coin purchases.
struct CoinBonusSale {
  struct Promo {
    struct Bonuses {
      struct Frame {
        int32_t id = 0;
      };
      // Same shape as `Frame` and `Icon`, but a type of its own, so a list of one kind cannot be
      // passed for another.
      struct Hat {
        int32_t id = 0;
      };
      struct Icon {
        int32_t id = 0;
      };
      // Product-type id text to count.
      std::map<std::string, int32_t> products;
      std::vector<Frame> frames;
      std::vector<Hat> hats;
      std::vector<Icon> icons;
      // Gift ids.
      std::vector<int32_t> newGifts;
    };
    struct Offset {
      float x = 0;
      float y = 0;
    };

    // Arrives under the key `products`, and the map inside it has that key too, so the counts sit
    // at `promo.products.products`.
    std::shared_ptr<Bonuses> bonuses;
    std::string closeColor;
    std::string textColor;
    std::string backgroundUrlTemplate;
    // Null when no offset was given, as distinct from an offset of 0, 0.
    std::shared_ptr<Offset> backgroundOffset;
  };

  std::shared_ptr<Promo> promo;
  std::string coinsPanelStickerColor;
  std::string bankBonusesIconsUrlTemplate;
};
VORL_RECORD(CoinBonusSale::Promo::Bonuses::Frame, VORL_FIELD(id))
VORL_RECORD(CoinBonusSale::Promo::Bonuses::Hat, VORL_FIELD(id))
VORL_RECORD(CoinBonusSale::Promo::Bonuses::Icon, VORL_FIELD(id))
VORL_RECORD(CoinBonusSale::Promo::Bonuses, VORL_FIELD(products), VORL_FIELD(frames), VORL_FIELD(hats),
            VORL_FIELD(icons), VORL_FIELD_AS(newGifts, "new_gifts"))
VORL_RECORD(CoinBonusSale::Promo::Offset, VORL_FIELD(x), VORL_FIELD(y))
VORL_RECORD(CoinBonusSale::Promo, VORL_FIELD_AS(bonuses, "products"), VORL_FIELD_AS(closeColor, "close_color"),
            VORL_FIELD_AS(textColor, "text_color"), VORL_FIELD_AS(backgroundUrlTemplate, "background"),
            VORL_FIELD_AS(backgroundOffset, "background_offset"))
VORL_RECORD(CoinBonusSale, VORL_FIELD(promo), VORL_FIELD_AS(coinsPanelStickerColor, "coins_panel_sticker_color"),
            VORL_FIELD_AS(bankBonusesIconsUrlTemplate, "bank_bonuses_icons"))

// One lobby sale slide.
struct SaleSlide {
  std::string type;
  std::string data;
  std::string title;
};
VORL_RECORD(SaleSlide, VORL_FIELD(type), VORL_FIELD(data), VORL_FIELD(title))

}  // namespace Vorl::Config
