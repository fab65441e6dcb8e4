#pragma once
// The season pass's level rows: a row of one level with its premium and free reward cells and the
// progress line between levels, the cell rules (locked, collectable, collected, behind the premium
// pay wall, the advert shortcut to the next level, the sale label), the prize widget that draws
// one reward, and the top-reward panel of the season's best prizes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/records/SeasonPassRecords.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/RequestControls.h"
#include "ui/widgets/paging/ScrollUtilities.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {

struct EffectItem;
struct ExpiredGood;
class LeagueRewardEffect;
namespace Chat {
class ChatMessageFrameView;
}
namespace Widgets {
class StickerPicture;
}
using RewardPtr = std::shared_ptr<Config::VorlPassLevelReward>;

// The picture of a product kind (an emoji glyph) where no remote picture is shown.
const char* VorlPassProductIcon(ProductType id);
// A press on a prize; a press that collects ends with `done` or `failed` (both empty otherwise).
using PrizePressed = std::function<void(int32_t levelId, const RewardPtr& reward, engine::RectTransform* rect,
                                        std::function<void()> done, std::function<void(const std::string&)> failed)>;

// One item of the pass screen's list: a level, or the top-reward panel.
class VorlPassLevelLineData : public Widgets::AScrollElementData {
 public:
  static constexpr const char* kLevelView = "VorlPassLevelView";
  static constexpr const char* kTopRewardView = "VorlPassTopRewardView";
  std::string type() const override { return isTopRewardPanel ? kTopRewardView : kLevelView; }

  bool isTopRewardPanel = false;
  Config::VorlPassLevel levelInfo;
  PrizePressed onPremiumPrizePressed;
  PrizePressed onFreePrizePressed;
  std::function<void()> onAdsButtonPressed;
  // The advert point of the pass is on and a rewarded video can show now.
  bool advertsAvailable = false;
};

// Draws one reward: the first thing it holds, with its title.
class VorlPassPrizeWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The title of what is shown; empty for a custom gift or nothing. With `needRemove` the item
  // shown leaves the reward's list, so repeated calls on a copy step through its items.
  std::string InitPrize(const RewardPtr& reward, bool needRemove, int32_t level, bool isPremium);
  bool isEmpty() const { return _isEmpty; }
  bool stickerShown() const;
  bool messageFrameShown() const;
  // The effect shown, or none.
  const EffectItem* shownEffect() const;
  const std::string& shownIcon() const { return _shownIcon; }
  const std::string& shownCount() const { return _shownCount; }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  void Show(const std::string& icon, uint64_t count);
  std::string ShowGood(const ExpiredGood& good);
  static void LoadPicture(::RemoteRawImage* image, const std::string& url);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _icon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _count);
  // Pictures of the kinds that have one; each optional in a layout, the glyph stands in.
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _good);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _customGift);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _bottleImage);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _petBoxImage);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _remoteImage);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _backgroundImage);
  VORL_DECLARED_OPTIONAL_PART(Widgets::StickerPicture, _messageStickerItemView);
  VORL_DECLARED_OPTIONAL_PART(Chat::ChatMessageFrameView, _chatMessageFrameView);
  VORL_DECLARED_OPTIONAL_PART(LeagueRewardEffect, _effect);
  bool _needRemove = false;
  bool _isEmpty = false;
  std::string _shownIcon;
  std::string _shownCount;
};

// One reward cell of a level row.
class VorlPassLevelSingleWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // A press on a collectable reward is a request: the cell is off from the press until its answer.
  void Setup(const RewardPtr& reward, UI::CallbackRequest pressed, bool isPaywall, int32_t level, bool isPremium,
             std::function<void()> advert, bool adsBtnActive);
  engine::RectTransform* rectTransfrom();
  void SetAdvertsAvailable(bool available) { _advertsAvailable = available; }
  engine::Button* button() const { return _button; }
  engine::Button* adsButton() const { return _adsButton; }
  bool adsButtonShown() const;
  bool saleLabelShown() const;
  bool checkShown() const;
  bool lockShown() const;
  bool lockLabelShown() const;
  VorlPassPrizeWidget* prizeWidget() const { return _prizeWidget; }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  void SetupAdd(bool plates, const engine::Color& bg, const engine::Color& fg, bool check, bool label, bool lockLabel,
                bool lockIcon);
  // The plates' tints; the layout may set its own.
  engine::Color _lockedColorBg{0.37f, 0.64f, 0.75f, 1};
  engine::Color _lockedColorFg{0.53f, 0.77f, 0.87f, 1};
  engine::Color _unlockedColorBg{0.86f, 0.65f, 0.11f, 1};
  engine::Color _unlockedColorFg{1, 0.72f, 0, 1};
  bool _buttonWired = false;
  bool _adsWired = false;
  VorlPassPrizeWidget* _prizeWidget = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _letterBg);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _letterFg);
  VORL_OPTIONAL_PART(engine::SceneObject, _lockIc);
  VORL_OPTIONAL_PART(engine::SceneObject, _checkIc);
  VORL_OPTIONAL_PART(engine::SceneObject, _label);
  VORL_OPTIONAL_PART(engine::SceneObject, _lockLabel);
  VORL_OPTIONAL_PART(engine::SceneObject, _arrowHintFree);
  VORL_OPTIONAL_PART(engine::SceneObject, _mainPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _emptyPanel);
  VORL_OPTIONAL_PART(engine::Button, _adsButton);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _adsText);
  VORL_OPTIONAL_PART(engine::SceneObject, _saleLabel);
  VORL_OPTIONAL_PART(engine::Button, _button);
  engine::RectTransform* _rect = nullptr;
  UI::CallbackRequest _pressed;
  std::function<void()> _advert;
  RewardPtr _reward;
  UI::RequestControls _presses;
  bool _advertsAvailable = false;
};

// A level row: the premium and the free cell and the two halves of the progress line.
class VorlPassLevelElementWidget : public Widgets::AScrollElementWidget, public virtual UI::DeclaredParts {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  const std::shared_ptr<VorlPassLevelLineData>& levelData() const { return _data; }
  VorlPassLevelSingleWidget* premiumPrize() const { return _premiumPrize; }
  VorlPassLevelSingleWidget* freePrize() const { return _freePrize; }
  bool topLineShown() const;
  bool bottomLineShown() const;
  bool isCurrentLevelSign() const;

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(VorlPassLevelSingleWidget, _premiumPrize);
  VORL_DECLARED_OPTIONAL_PART(VorlPassLevelSingleWidget, _freePrize);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _topLine);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _bottomLine);
  VORL_OPTIONAL_PART(engine::SceneObject, _currentLevelSign);
  VORL_OPTIONAL_PART(engine::SceneObject, _otherLevelSign);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _levelSignText);
  // The progress line's tints: the part not yet passed and the part passed.
  engine::Color _emptyColor{1, 1, 1, 1};
  engine::Color _fillColor{1, 0.72f, 0, 1};
  std::shared_ptr<VorlPassLevelLineData> _data;
};

// Orders the best prizes by their level, lowest first.
struct PrizeWidgetComparer {
  bool operator()(const Config::BestPrizesPrizeData& a, const Config::BestPrizesPrizeData& b) const { return a.levelId < b.levelId; }
};

class VorlPassOsaMultipleListAdapter;
class VorlPassPrizeWidgetTopReward;

// The season's best prizes above the levels: each with its level, locked until reached, and the
// line of the prizes still ahead. Set up once for the list it is in; a later update of the same
// item only turns its bottles again.
class VorlPassTopRewardPanel : public Widgets::AScrollElementWidget, public virtual UI::DeclaredParts {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  void Init(VorlPassOsaMultipleListAdapter* adapter, engine::RectTransform* rt, float size);
  float lockLineFill() const { return _fill; }
  // Turns every shown bottle once more.
  void RotateBottles();
  int shownPrizes() const { return _shown; }
  // The line's fill with `ahead` of `count` prizes still ahead: 0 with fewer than two prizes.
  static float LockLineFill(int ahead, int count);

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  std::vector<VorlPassPrizeWidgetTopReward*> _widgets;
  VorlPassOsaMultipleListAdapter* _adapter = nullptr;
  engine::RectTransform* _rt = nullptr;
  float _size = 0;
  std::weak_ptr<Widgets::AScrollElementData> _item;
  int _initTries = 0;
  static constexpr int kInitTries = 30;
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _lockLine);
  float _fill = 0;
  int _shown = 0;
};

}  // namespace Vorl
