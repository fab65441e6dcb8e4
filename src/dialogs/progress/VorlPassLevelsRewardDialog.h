#pragma once
// Opened by a tap on a locked reward of the pass screen: the reward's prizes and the way to them
// (premium packs while the premium track is not bought, else level packs). The content is chosen
// by the pass experiment ("default" or "iteration51"); a purchase done closes the dialog, a failed
// one keeps it open.

#include <any>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "data/config/VorlPassPackData.h"
#include "net/records/SeasonPassRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

namespace Vorl {
class VorlPassController;
class VorlPassLevelsRewardDialogContent;
}  // namespace Vorl

namespace Vorl::Widgets {
class EmoticonDataAsset;
}
namespace Vorl::UI {
class IMessageStickers;
}

namespace Vorl::FeatureDialogs {

class VorlPassLevelsRewardDialogView;

// The packs shown as they stand, in place of the controller's (the gallery's pictures).
struct VorlPassLevelsRewardPreview {
  UI::VorlPassLevelsRewardDialogOpenParameters parameters;
  std::vector<Payments::VorlPassPackData> premium;
  std::vector<Payments::VorlPassLevelsPackData> levels;
};

// The reward to show, or a preview of it with its packs.
using VorlPassLevelsRewardDialogParameters = std::variant<VorlPassLevelsRewardPreview, UI::VorlPassLevelsRewardDialogOpenParameters>;

class VorlPassLevelsRewardDialog
    : public UI::ADialogWith<VorlPassLevelsRewardDialogParameters, VorlPassLevelsRewardDialogView,
                             UI::AMultiDialogWithStatistics<VorlPassLevelsRewardDialogView>> {
 public:
  VORL_UI_MODEL(VorlPassLevelsRewardDialog)
  using ShowParameters = UI::VorlPassLevelsRewardDialogOpenParameters;
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const VorlPassLevelsRewardDialogParameters* given) override;
  void PurchasePremiumPack(const Config::VorlPassPremiumPackInfo& pack, std::function<void()> onSuccess,
                           std::function<void(const std::string&)> onFailed);
  void PurchaseLevelPack(const Config::VorlPassLevelsPackInfo& pack, std::function<void()> onSuccess,
                         std::function<void(const std::string&)> onFailed);
  // The emoticon's animation data, from the emoticons' assets; `onLoaded` is not called when
  // nothing answers or the load gives none.
  void LoadEmoticonAnimationData(int32_t emoticonId, std::function<void(std::shared_ptr<const Widgets::EmoticonDataAsset>)> onLoaded);
  // The sticker catalogue the sticker pages look up.
  const UI::IMessageStickers* MessageStickers() const;
  // "default" for the standard experiment, "iteration51" for its promo variant, else empty.
  std::string GetCurrentExpVariant() const;
  Config::VorlPassDialogsType GetCurrentExpVariantType() const;
  const std::optional<ShowParameters>& showParams() const { return _showParams; }
  std::vector<Payments::VorlPassPackData> PremiumPacks() const;
  std::vector<Payments::VorlPassLevelsPackData> LevelPacks() const;

 private:
  VorlPassController* controller() const;
  std::optional<ShowParameters> _showParams;
  std::optional<VorlPassLevelsRewardPreview> _preview;
};

class VorlPassLevelsRewardDialogView
    : public UI::AnimatedAppearMultiDialogViewWithContent<VorlPassLevelsRewardDialog, VorlPassLevelsRewardDialogContent> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;

 protected:
  std::string GetContentKey() const override;
  std::shared_ptr<UI::ADialogContentParams> GetContentParams() const override;

 private:
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
