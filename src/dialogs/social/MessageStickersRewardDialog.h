#pragma once
// The stickers the player was rewarded, shown as owned tiles; the reward button accepts them with
// the server. A failed accept leaves the dialog up with the button usable again.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/framework/Framework.h"

namespace engine {
class SceneObject;
}

namespace Vorl::UI {
class IMessageStickers;
}
namespace Vorl::Widgets {
class StickerPicture;
}

namespace Vorl::FeatureDialogs {

struct MessageStickersRewardDialogParameters {
  std::vector<int32_t> rewards;
  // The catalogue that shows the stickers and accepts them.
  UI::IMessageStickers* stickers = nullptr;
};

class MessageStickersRewardDialogView;
class MessageStickersRewardDialog
    : public UI::ADialogWith<MessageStickersRewardDialogParameters, MessageStickersRewardDialogView> {
 public:
  VORL_UI_MODEL(MessageStickersRewardDialog)
  using Parameters = MessageStickersRewardDialogParameters;

  const MessageStickersRewardDialogParameters& parameters() const { return _parameters; }
  void GetReward(std::function<void()> onComplete, std::function<void(const std::string&)> onFailed);
  // More stickers came while it is shown: they join the list (once each), so the accept takes
  // what the dialog shows.
  void AddRewards(const std::vector<int32_t>& rewards);

 protected:
  void OnParameter(const MessageStickersRewardDialogParameters& parameters) override { _parameters = parameters; }

 private:
  MessageStickersRewardDialogParameters _parameters;
};

class MessageStickersRewardDialogView : public UI::AnimatedAppearDialogView<MessageStickersRewardDialog> {
 public:
  void Fill(const MessageStickersRewardDialogParameters& parameters);
  void OnGetRewardPressed();
  size_t shownStickers() const { return _messageStickers.size(); }

 private:
  VORL_PART(engine::SceneObject, _content);
  VORL_BUTTON(_rewardButton, OnGetRewardPressed());
  std::vector<engine::Weak<Widgets::StickerPicture>> _messageStickers;
};

}  // namespace Vorl::FeatureDialogs
