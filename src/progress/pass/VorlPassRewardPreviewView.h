#pragma once
// One page of the locked reward's pager: the one place a prize kind is mapped to its visual. A
// page holds every visual, hidden; Setup shows the one its kind needs, with its title. The small
// previews it uses: a profile background (still or animated), a bottle that turns for show, a
// chat frame on the player's own line and a pet box with its odds.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "progress/pass/VorlPassPanels.h"
#include "ui/framework/DeclaredParts.h"

class AnimatedImage;
class RemoteRawImage;

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl {

class EmoticonsAnimationComponent;
class LeagueRewardEffect;
class PetsProbabilityPopup;
class ProfileReadOnly;
struct PetBox;
namespace Chat {
class ChatMessageFrameView;
}
namespace UI {
class IMessageStickers;
class ProductViewAdditionalImage;
}  // namespace UI
namespace Widgets {
class EmoticonDataAsset;
class GoodsAvatarSlot;
class NameWithColor;
class PlayerAvatar;
class StickerPicture;
}  // namespace Widgets

// One page of a reward: its kind and its place among the prizes of that kind (0 for the pet box
// and the emoticon, of which a reward holds one).
struct VorlPassTypeElement {
  VorlPassPrizeType type = VorlPassPrizeType::none;
  int index = 0;
  bool operator==(const VorlPassTypeElement&) const = default;
};

// Asks for an emoticon's animation data; `play` runs the loaded data on the page's preview.
using EmoticonAnimationPlay = std::function<void(std::shared_ptr<const Widgets::EmoticonDataAsset>)>;
using EmoticonAnimationLoad = std::function<void(int32_t emoticonId, EmoticonAnimationPlay play)>;

class VorlPassBackgroundPreview : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // A profile background of that id: the still picture, or the animated one with the hourglass
  // until its size is known. The player's own avatar sits on it.
  void Setup(const std::string& bgId, bool isAnimated);
  const std::string& loadedUrl() const { return _url; }
  bool hourglassShown() const;

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void StopListening();
  VORL_DECLARED_OPTIONAL_PART(AnimatedImage, _backgroundAnimatedImage);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _bg);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _playerIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _loadingHourglass);
  uint64_t _sizeReady = 0;
  std::string _url;
};

class VorlPassBottlePreview : public engine::Component, public virtual UI::DeclaredParts {
 public:
  engine::SceneObject* bottle() const { return _bottle; }
  // Loads the bottle's picture and turns it once round.
  void Setup(const std::string& imageUrl);
  void FakeRotate();
  const std::string& loadedUrl() const { return _url; }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  VORL_PART(engine::SceneObject, _bottle);
  engine::RoutineHandle _spin;
  std::string _url;
};

class VorlPassChatMessageFramePreview : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The frame as another player's line shows it, with the profile's photo, name and message
  // colour; male and uncoloured without a profile.
  void Setup(const std::string& id, const ProfileReadOnly* profile);
  const std::string& frameId() const { return _frameId; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_PART(Chat::ChatMessageFrameView, _chatMessageFrameView);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _playerAvatar);
  VORL_OPTIONAL_PART(engine::Text, _nameWithInfo);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithColor, _messageGradient);
  std::string _frameId;
};

class VorlPassPetBoxPreview : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void InitPetBox(int32_t type);
  // The picture's rectangle, taken when the widget wakes: where the odds point.
  engine::RectTransform* rectTransform() const { return _rectTransform; }
  const std::string& loadedUrl() const { return _url; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_PART(RemoteRawImage, _petBoxImage);
  engine::RectTransform* _rectTransform = nullptr;
  std::string _url;
};

class VorlPassRewardPreviewView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The sticker catalogue the sticker pages look their sticker up in; none shows no sticker.
  void SetStickers(const UI::IMessageStickers* stickers) { _stickers = stickers; }
  void Setup(VorlPassPrizeType type, const std::shared_ptr<PrizesBasic>& prize, EmoticonAnimationLoad onEmoticonAnimationPlayed, int idx);
  void OnHintButtonPressed(const std::shared_ptr<PetBox>& petBox, engine::RectTransform* rect);

  VorlPassPrizeType shownType() const { return _type; }
  std::string titleText() const;
  bool titleShown() const;
  // The visual that shows, by its part name; empty when none does.
  std::string shownVisual() const;
  bool hintShown() const;
  bool hintButtonShown() const;
  VorlPassBackgroundPreview* backgroundView() const { return _backgroundView; }
  VorlPassBottlePreview* bottleView() const { return _bottleView; }
  VorlPassPetBoxPreview* petBoxPreview() const { return _petBoxPreview; }
  VorlPassRoomBackgroundPreview* roomBackgroundPreview() const { return _roomBackgroundPreview; }
  EmoticonsAnimationComponent* emoticonPreview() const { return _emoticonPreview; }
  // The sticker id the sticker page shows; 0 when it shows none.
  int32_t shownStickerId() const { return _shownSticker; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void HideVisuals();
  void SetTitle(const char* key, const char* english);
  void ShowGood(const ExpiredGood& good);
  VORL_PART(engine::Text, _title);
  VORL_DECLARED_PART(Widgets::GoodsAvatarSlot, _goodsView);
  VORL_DECLARED_PART(UI::ProductViewAdditionalImage, _productView);
  VORL_DECLARED_PART(LeagueRewardEffect, _effectView);
  VORL_DECLARED_PART(Widgets::StickerPicture, _stickerView);
  VORL_DECLARED_PART(VorlPassBottlePreview, _bottleView);
  VORL_DECLARED_PART(VorlPassBackgroundPreview, _backgroundView);
  VORL_DECLARED_PART(VorlPassChatMessageFramePreview, _chatMessageFrameView);
  VORL_DECLARED_PART(VorlPassRoomBackgroundPreview, _roomBackgroundPreview);
  VORL_DECLARED_PART(VorlPassPetBoxPreview, _petBoxPreview);
  VORL_DECLARED_PART(EmoticonsAnimationComponent, _emoticonPreview);
  VORL_DECLARED_PART(PetsProbabilityPopup, _hint);
  VORL_PART(engine::Button, _hintButton);
  const UI::IMessageStickers* _stickers = nullptr;
  std::shared_ptr<PetBox> _petBox;
  VorlPassPrizeType _type = VorlPassPrizeType::none;
  int32_t _shownSticker = 0;
  bool _hintListening = false;
};

}  // namespace Vorl
