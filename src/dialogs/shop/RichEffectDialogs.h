#pragma once
// The effect preview dialogs. The rich-effect preview plays one rich or extra-large room effect,
// loaded as content ("rich_effect_<id>") a quarter second after it opens, in a loop, under the
// player's own name; a partner-choice effect plays on the choice panel instead. The classic-effect
// preview shows the effect with the way to wear it (owned, not worn) or to get it (not owned).

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/loop/Routine.h"
#include "net/backend/RoomStatus.h"
#include "net/records/GoodsRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

class RemoteRawImage;

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
namespace Vorl {
class Profile;
class RichEffectView;
struct DialogsCollaborators;
}  // namespace Vorl
namespace Vorl::UI {
class ISeatPreviews;
}
namespace Vorl::Widgets {
class NameWithIcons;
}
namespace Vorl::FeatureDialogs {
class PlayerChooseRichEffectPanel;
}

namespace Vorl::FeatureDialogs {

class PreviewRichEffectDialogView;

class PreviewRichEffectDialog : public UI::ADialogWith<UI::PreviewRichEffectParameters, PreviewRichEffectDialogView> {
 public:
  VORL_UI_MODEL(PreviewRichEffectDialog)
  using ShowParameters = UI::PreviewRichEffectParameters;
  const DialogsCollaborators* app() const;
  // Opened from a dialog (the bank, the sale): it shows over it, never waiting for it to close.
  bool queued() const override { return false; }
};

class PreviewRichEffectDialogView : public UI::AnimatedAppearDialogView<PreviewRichEffectDialog> {
 public:
  static constexpr float _effectDelay = 0.25f;
  static constexpr float _xxlEffectScale = 0.75f;
  static constexpr const char* kAddressPrefix = "rich_effect_";

  void Fill(const UI::PreviewRichEffectParameters& parameters);
  void InitEffect(const Profile* profile, EffectType type, int32_t id, EffectVersion version);
  void OnHide() override;

  RichEffectView* effectView() const { return _effectView.get(); }
  PlayerChooseRichEffectPanel* choosePanel() const { return _chooseRichEffectPanel; }
  Widgets::NameWithIcons* namePlayer() const { return _namePlayer; }
  EffectVersion version() const { return _version; }

 private:
  // Loads the effect after the delay and plays it looping under `placeholder`.
  engine::Routine LoadEffect(int32_t id, engine::RectTransform* placeholder, EffectVersion version);

  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _placeholderEnterExit);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithIcons, _namePlayer);
  VORL_DECLARED_OPTIONAL_PART(PlayerChooseRichEffectPanel, _chooseRichEffectPanel);
  engine::Weak<RichEffectView> _effectView;
  EffectVersion _version = EffectVersion::Rich;
  engine::RoutineHandle _loading;
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

class PreviewEffectDialogView;

class PreviewEffectDialog
    : public UI::ADialogWith<UI::PreviewEffectParameters, PreviewEffectDialogView, UI::ADialog<PreviewEffectDialogView>> {
 public:
  VORL_UI_MODEL(PreviewEffectDialog)
  using ShowParameters = UI::PreviewEffectParameters;
  // Opened from a dialog or a screen's list: it shows over it, never waiting in the queue.
  bool queued() const override { return false; }
  // Runs the caller's equip action, when it gave one.
  void Equip();
  // The explanation of how effects are got.
  void HowToGet();
  int32_t GetEffectId() const { return _effectItem ? _effectItem->effectId : 0; }
  EffectType GetEffectType() const { return _effectItem ? _effectItem->type : EffectType::RoomEnter; }
  const DialogsCollaborators* app() const;

 protected:
  void OnParameter(const UI::PreviewEffectParameters& parameters) override;

 private:
  std::function<void()> _onEquip;
  std::shared_ptr<const EffectItem> _effectItem;
};

class PreviewEffectDialogView : public UI::AnimatedAppearDialogView<PreviewEffectDialog> {
 public:
  void Fill(const UI::PreviewEffectParameters& parameters);
  // The equip button only for an owned effect that is not worn; the how-to-get one only for an
  // effect that is not owned.
  void ShowButtons(bool inInventory, bool isEquipped);
  // The player on the own seat, an unnamed player on each partner seat.
  void InitPlayerSlot(const Profile* profile);
  // The effect's name and picture, and the effect played on the own seat (again and again with
  // `looped`) until the dialog hides; moving to the centre takes the partner along.
  void PlayEffect(const EffectItem& effect, bool looped = true);
  void OnEquipPressed();
  void OnHowToGetPressed();
  void OnHide() override;
  // The seat of the other player of the pair: the woman's for a man, else the man's.
  engine::SceneObject* partnerSeat() const;
  bool isPreviewRunning() const;
  // Each showing of the effect started so far.
  int previewRounds() const { return _previewRounds; }
  static constexpr double kPrepositionSeconds = 1.5;

  engine::Button* equipButton() const { return _equipButton; }
  engine::Button* howToGetButton() const { return _howToGetButton; }
  engine::Text* effectName() const { return _effectName; }
  Gender playerGender() const { return _playerGender; }

 private:
  VORL_OPTIONAL_BUTTON(_equipButton, OnEquipPressed());
  VORL_OPTIONAL_BUTTON(_howToGetButton, OnHowToGetPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  VORL_OPTIONAL_PART(engine::Text, _playerName);
  VORL_OPTIONAL_PART(engine::Text, _effectName);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _effectIcon);
  Gender _playerGender = Gender::Unknown;
  engine::Routine PreviewLoop(int32_t effectId, EffectType type, bool looped);
  const UI::ISeatPreviews* Seats() const;
  VORL_OPTIONAL_PART(engine::SceneObject, _player);
  VORL_OPTIONAL_PART(engine::SceneObject, _womanAvatar);
  VORL_OPTIONAL_PART(engine::SceneObject, _manAvatar);
  VORL_OPTIONAL_PART(engine::SceneObject, _place);
  VORL_OPTIONAL_PART(engine::SceneObject, _avatarPlace);
  engine::RoutineHandle _preview;
  int _previewRounds = 0;
};

}  // namespace Vorl::FeatureDialogs
