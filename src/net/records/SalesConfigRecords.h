#pragma once
// The sales block of the options (double-points finish times, coin, magic-vorl, stickers and
// speakers-room sales), the coins-bonus promotion and the sale slides.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/utils/text/DateTime.h"
#include "engine/loop/Routine.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Network::Events {
struct MagicVorlSaleStart;
}

namespace Vorl::Config {

// What a timed sale keeps while it runs: one finish routine per sale, however many options loads
// bring the same sale again, and the handlers its `onFinished` raises once the packs were
// refreshed. Records of the same sale share it.
struct SaleFinishState {
  Utils::Event<> onFinished;
  bool finished = false;
};

// The finish of a coins, coins-xN or stickers sale: times are 64-bit Unix seconds (a 32-bit time
// ends in 2038), the deadline is compared with the server clock.
struct TimedSale {
  // Unix seconds.
  int64_t _finishTime = 0;
  // The local date-time of `_finishTime`; the minimum date-time until Initialize.
  Utils::DateTime finishTime{};
  // Raised once, when the sale has ended and the coin packs were refreshed.
  Utils::Event<>& onFinished() { return _state->onFinished; }

  // Sets `finishTime` and starts the finish routine, unless a routine for this very sale (kind
  // and finish time) already runs: then this record joins it.
  void Initialize(const char* kind);
  // True while the finish time is later than the server clock; never before Initialize.
  bool isActive() const;

 private:
  std::shared_ptr<SaleFinishState> _state = std::make_shared<SaleFinishState>();
  bool _initialized = false;
};

struct CoinsSale : TimedSale {
  // A coin pack on sale gives count * (100 + percent) / 100.
  int32_t percent = 0;
  // Readers compare it with "blackfriday".
  std::string type;

  void Initialize() { TimedSale::Initialize("coins"); }
};
VORL_RECORD(CoinsSale, VORL_FIELD_AS(_finishTime, "finish_time"), VORL_FIELD(percent), VORL_FIELD(type))

struct CoinsXNSale : TimedSale {
  int32_t percent = 0;

  void Initialize() { TimedSale::Initialize("coinsXN"); }
};
VORL_RECORD(CoinsXNSale, VORL_FIELD_AS(_finishTime, "finish_time"), VORL_FIELD(percent))

struct StickersSale : TimedSale {
  // The sticker multiplier the album features show.
  int32_t coefficient = 0;
  std::string imageUrlTemplate;

  void Initialize() { TimedSale::Initialize("stickers"); }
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

  // Takes the five members of the start event.
  void Update(const Network::Events::MagicVorlSaleStart& data);
};
VORL_RECORD(MagicVorl::MagicVorlPackData, VORL_FIELD(sku), VORL_FIELD(count), VORL_FIELD(packId), VORL_FIELD(freeCoins))
VORL_RECORD(MagicVorl, VORL_FIELD_AS(timeDisable, "time_disable"), VORL_FIELD(title),
            VORL_FIELD_AS(description, "body_text"), VORL_FIELD_AS(imageTemplate, "image"), VORL_FIELD(packs))

struct PercentSaleEvent {
  // Seconds left.
  uint64_t remainTime = 0;
  uint32_t percent = 0;

  PercentSaleEvent() = default;
  PercentSaleEvent(uint64_t remain, uint32_t value) : remainTime(remain), percent(value) {}
};
VORL_RECORD(PercentSaleEvent, VORL_FIELD_AS(remainTime, "remain_time"), VORL_FIELD(percent))

struct SalesConfig {
  float selfGiftSendingCoefficient = 0;
  // Unix seconds of the ends of the double league, clan-league and contest points sales.
  int64_t leagueX2FinishTime = 0;
  int64_t clanLeagueX2FinishTime = 0;
  int64_t contestX2FinishTime = 0;
  std::shared_ptr<CoinsSale> coinsSale;
  std::shared_ptr<CoinsXNSale> coinsXNSale;
  std::shared_ptr<MagicVorl> magicVorl;
  std::shared_ptr<StickersSale> stickers;
  std::shared_ptr<PercentSaleEvent> speakersRoomPercentSale;

  // Right after the options' sales are stored: a missing coins or coins-xN sale becomes an empty
  // one that is never active; present sales start their finish routines.
  void Initialize();
  // Stored only while the "speakers_room" module has a record.
  void UpdatePercentSale(const PercentSaleEvent& newData);
  void UpdateMagicVorlConfig(const Network::Events::MagicVorlSaleStart& data);
  void UpdateLeagueX2FinishTime(int64_t finishTime) { leagueX2FinishTime = finishTime; }
  void UpdateClanLeagueX2FinishTime(int64_t finishTime) { clanLeagueX2FinishTime = finishTime; }
  void UpdateContestX2FinishTime(int64_t finishTime) { contestX2FinishTime = finishTime; }
  void UpdateStickersSaleConfig(std::shared_ptr<StickersSale> sale);

  // Factors of the points a sent gift carries.
  // petStorageSaleNx: whether the pets' storage xN sale runs (the pets controller knows).
  float giftsLeaguePointsCoefficient(bool petStorageSaleNx) const;
  float giftsClanLeaguePointsCoefficient() const;
  float giftsContestPointsCoefficient() const;
  float giftsSuperLeaguePointsCoefficient() const { return 1; }
  float selfGiftsLeaguePointsCoefficient(bool petStorageSaleNx) const;
  float selfGiftsClanLeaguePointsCoefficient() const { return giftsClanLeaguePointsCoefficient(); }
  float selfGiftsContestPointsCoefficient() const;
  float selfGiftsSuperLeaguePointsCoefficient() const { return selfGiftSendingCoefficient; }

  // The double-points sales run while the server clock is before their finish times.
  bool isLeagueX2SaleActive() const;
  bool isClanLeagueX2SaleActive() const;
  bool isContestX2SaleActive() const;

  // Pets on, with a pets record that has a storage; and its combined sale flag.
  static bool _isPetStorageEnabled();
  static bool _isCombinedSaleEnabled();
  float CheckXnSale(bool petStorageSaleNx) const;
  static float CheckCombinedXnSale();
};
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

    std::shared_ptr<Bonuses> bonuses;
    std::string closeColor;
    std::string textColor;
    std::string backgroundUrlTemplate;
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

// Module "sale_slides"; the sale-slides controller builds it from its answer and push too.
struct SaleSlidesConfig {
  // Image address template with "{type}" and "{resolution}".
  std::string template_;
  std::vector<SaleSlide> sales;
  uint32_t delayTime = 0;

  SaleSlidesConfig() = default;
  SaleSlidesConfig(std::string urlTemplate, std::vector<SaleSlide> slides)
      : template_(std::move(urlTemplate)), sales(std::move(slides)) {}

  // "{type}" by `type`, then "{resolution}" by the nearest density bucket not larger than the screen.
  std::string GetSaleSlideImageUrl(const std::string& type) const;
};
VORL_RECORD(SaleSlidesConfig, VORL_FIELD_AS(template_, "template"), VORL_FIELD(sales), VORL_FIELD(delayTime))

}  // namespace Vorl::Config
