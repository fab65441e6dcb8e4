#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/utils/common/ValidateComponent.h"
#include "core/utils/text/DateTime.h"
#include "net/records/SalesConfigRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Widgets {
class HorizontalPager;
class TimerBase;
}  // namespace Vorl::Widgets

namespace Vorl::UI {

// The slide types of the lobby's sale strip; a tap on a slide opens what its type names (the
// main lobby view handles the press).
struct SaleSlidesTypes {
  static constexpr const char* collection = "collection";
  static constexpr const char* league = "league";
  static constexpr const char* coins = "coins";
  static constexpr const char* contest = "event";
  static constexpr const char* magicBox = "magicbox";
  static constexpr const char* magicVorl = "magic_vorl_sale";
  static constexpr const char* album = "album";
  static constexpr const char* stickerBooster = "sticker_boosters";
  static constexpr const char* leaguePass = "league_pass";
  static constexpr const char* superVip = "super_premium";
  static constexpr const char* offersBlock = "offers_block";
  static constexpr const char* vorlPass = "vorl_pass";
  static constexpr const char* advertisement = "advertisement";
  static constexpr const char* vorlPassContest = "vorl_pass_event_coins_x2";
  static constexpr const char* tripleOffer = "triple_offer";
  static constexpr const char* eventContest = "event_contest";
  static constexpr const char* vorlPassRebalance = "vorl_pass_rebalance";
  static constexpr const char* winStreak = "win_streak";
  static constexpr const char* rewardTrack = "reward_track";
};

// One slide of the strip: its picture, title, countdown and markers.
class SaleSlidesItem : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  std::string saleType;
  RemoteRawImage* _remoteRawImage = nullptr;
  // The item's own button, else the named one.
  engine::Button* _button = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _titleWithImage);
  Vorl::Widgets::TimerBase* _timer = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _saleSticker);
  VORL_OPTIONAL_PART(engine::SceneObject, _saleAdsX2);

  void Init(const Config::SaleSlide& sale, std::function<void(const Config::SaleSlide&)> onSaleSlidePressed);
  // An offers slide while no offer is active has nothing to show.
  bool CheckForRemove() const;
  void SetEndTimer(Vorl::Utils::DateTime time);
  const Config::SaleSlide& sale() const { return _sale; }

 protected:
  void OnCreated() override { BindParts(); }
  void Start() override { BindParts(); }
  void OnShown() override;
  void OnHidden() override;
  void OnDestroying() override { OnHidden(); }

 private:
  void BindParts();
  void SetupTimerAndMarkers();
  void CheckAdsMarker();
  void RegisterFlyAwayTarget(bool shown);
  bool _followsOptions = false;
  Config::SaleSlide _sale;
  std::function<void(const Config::SaleSlide&)> _onPressed;
  bool _buttonBound = false;
  VORL_NAMED_OPTIONAL_PART(engine::Button, _buttonPart, "_button");
};

// The strip of sale slides under the lobby's header; its items are made on demand and kept
// between initialisations.
class SaleSlidesScroll : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  engine::SceneObject* _itemTemplate = nullptr;
  engine::SceneObject* _eventContestItemTemplate = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _saleContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _back);
  VORL_OPTIONAL_PART(engine::SceneObject, _backDefault);
  Vorl::Utils::Event<Config::SaleSlide> onSaleSlidePressed;

  Vorl::Widgets::HorizontalPager* pager() const { return _pager; }
  void Initialize();
  void UpdateOfferTimer();
  const std::vector<SaleSlidesItem*>& items() const { return _saleSlides; }

 protected:
  void OnCreated() override { BindParts(); }
  void Start() override { BindParts(); }

 private:
  void BindParts();
  std::vector<SaleSlidesItem*> _saleSlides;
  Vorl::Widgets::HorizontalPager* _pager = nullptr;
};

}  // namespace Vorl::UI
