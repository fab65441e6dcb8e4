#pragma once
// The love house of a married couple: the partners, the house's picture and level, its love
// points and days together, the equipped rings of which one is the public ring, and the level
// bar. In the own house a ring tapped becomes the public ring (after its preview) and rings are
// bought in the ring shop.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/records/RelationshipRecords.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/lists/ViewsHolders.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class RemoteRawImage;

namespace Vorl {

class LoveHousePartnersInfoPanel;
class LoveHouseProgressPanel;
class LoveHouseRingsPanel;
class RelationshipController;
class ShortProfile;
class WeddingRingView;
namespace Widgets {
class PlayerAvatar;
}

// Whose love house, and whether the signed-in player lives in it.
struct LoveHouseScreenShowParameters {
  bool isMyLoveHouse = false;
  uint64_t userId = 0;
};

struct LoveHouseRingData {
  bool isMain = false;
  Config::WeddingRing ringData;
};

// Whole days of `coupleTime` seconds, rounded up; none below zero.
int LoveHouseDaysTogether(int64_t coupleTime);
// A house picture's address: the template with the resolution and the level filled in; empty without a template.
std::string LoveHouseImageUrl(const std::string& urlTemplate, int32_t level);
// The level bar's fill for the level reached and the points, clamped to 0..1: full at the top
// level, empty or full (never a NaN) where the levels leave no room between two goals.
float LoveHouseProgressFill(int32_t currentLevel, int32_t lovePoints, const std::vector<Config::LoveHouseLevel>& levels);
// The equipped rings in their order, those not in the catalogue left out, the public one main.
std::vector<LoveHouseRingData> LoveHouseRingItems(const Config::LoveHouseConfig& house, const Config::WeddingRingsConfig& rings);

// One equipped ring: the ring, its love points and the mark of the public ring.
class LoveHouseRingView : public engine::Component, public virtual UI::DeclaredParts, public Widgets::IItemView<LoveHouseRingData> {
 public:
  void Initialize(const LoveHouseRingData& ring, std::function<void(const LoveHouseRingData&)> itemPressed) override;
  const LoveHouseRingData& ring() const { return _ring; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  void Press();
  VORL_DECLARED_OPTIONAL_PART(WeddingRingView, _ringView);
  VORL_OPTIONAL_PART(engine::Text, _lovePointsText);
  VORL_OPTIONAL_PART(engine::SceneObject, _selectedMark);
  VORL_OPTIONAL_BUTTON(_ringButton, Press());
  LoveHouseRingData _ring;
  std::function<void(const LoveHouseRingData&)> _itemPressed;
};

class LoveHouseScreenView;
class LoveHouseScreen : public UI::AScreenViewModelWithStat<LoveHouseScreenView> {
 public:
  VORL_UI_MODEL(LoveHouseScreen)
  using ShowParameters = LoveHouseScreenShowParameters;
  static constexpr const char* kPlace = "fromLoveHouse";

  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;

  engine::Routine SetPublicRing(UI::ProgressStatePtr state, int32_t ringId);
  void OpenRingPreview(const Config::WeddingRing& ring, int previewType, std::function<void()> onButtonPressed);
  void OpenRingsShop();
  void UpdateLoveHouse();
  void GoToWeddingsTopScreen();
  void ShowFaq();
  void GoToPreviousScreen();
  void OpenProfileScreen(const ShortProfile& user);
  uint64_t userId() const { return _userId; }
  bool isMyLoveHouse() const { return _isMyLoveHouse; }

 private:
  engine::Routine LoadHouse(UI::ProgressStatePtr state);
  RelationshipController* Relationship() const;
  uint64_t _userId = 0;
  bool _isMyLoveHouse = true;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class LoveHouseScreenView : public UI::AScreenView<LoveHouseScreen> {
 public:
  LoveHouseScreenView();
  ~LoveHouseScreenView() override;
  void Init(bool isMyLoveHouse, const Config::LoveHouseConfig& house, std::vector<LoveHouseRingData> rings,
            const std::vector<Config::LoveHouseLevel>& levels);
  // The ring becomes the public one at once; the server's refusal puts the earlier one back.
  void ChangePublicRing(int32_t ringId);
  void OnRingPressed(const LoveHouseRingData& ring);
  // A partner of the couple tapped: that player's profile.
  void OnPartnerPressed(const ShortProfile& partner);
  const std::vector<LoveHouseRingData>& rings() const { return _rings; }
  int32_t publicRing() const { return _publicRing; }
  LoveHousePartnersInfoPanel* partnersPanel() const { return _partnersPanel; }
  LoveHouseProgressPanel* progressPanel() const { return _progressPanel; }
  LoveHouseRingsPanel* ringsPanel() const { return _ringsPanel; }

 private:
  void FillRings();
  VORL_DECLARED_OPTIONAL_PART(LoveHousePartnersInfoPanel, _partnersPanel);
  VORL_DECLARED_OPTIONAL_PART(LoveHouseProgressPanel, _progressPanel);
  VORL_DECLARED_OPTIONAL_PART(LoveHouseRingsPanel, _ringsPanel);
  VORL_BUTTON(_backButton, if (auto* m = _viewModel()) m->GoToPreviousScreen());
  VORL_OPTIONAL_BUTTON(_weddingsTopButton, if (auto* m = _viewModel()) m->GoToWeddingsTopScreen());
  VORL_OPTIONAL_BUTTON(_infoButton, if (auto* m = _viewModel()) m->ShowFaq());
  VORL_OPTIONAL_BUTTON(_ringShopButton, if (auto* m = _viewModel()) m->OpenRingsShop());
  std::vector<LoveHouseRingData> _rings;
  bool _isMine = false;
  int32_t _publicRing = 0;
  int32_t _confirmedPublicRing = 0;
  uint64_t _changeGeneration = 0;
  // The change whose success set _confirmedPublicRing (an older answer arriving later does not
  // undo a newer one), and whether the last change has its answer.
  uint64_t _confirmedGeneration = 0;
  bool _lastChangeAnswered = true;
};

}  // namespace Vorl
