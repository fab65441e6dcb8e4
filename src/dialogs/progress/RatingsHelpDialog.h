/*
 * Declares a help dialog whose content depends on the rating type: Fill passes nothing but the
 * type on to Init, and both buttons just hide the dialog.
 */
#pragma once
// The help of a ratings category: an example picture and what the category counts.

#include <any>
#include <string>
#include <vector>

#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "net/records/RatingRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vorl::FeatureDialogs {

class RatingsHelpDialogView;

using RatingsHelpParameters = UI::RatingsHelpParameters;

class RatingsHelpDialog : public UI::ADialogWith<RatingsHelpParameters, RatingsHelpDialogView> {
 public:
  VORL_UI_MODEL(RatingsHelpDialog)
  using ShowParameters = RatingsHelpParameters;

 protected:
  void OnShownWithoutParameter() override;
};

struct RatingsHelpData {
  Config::RatingTopType type = Config::RatingTopType::SendGift;
  std::string sprite;
};

class RatingsHelpDialogView : public UI::AnimatedAppearDialogView<RatingsHelpDialog> {
 public:
  // Pairs a rating type with its example picture, given as an "emoji:" string instead of an image
  // path; a type missing here has no picture of its own.
  std::vector<RatingsHelpData> _sprites = {{Config::RatingTopType::SendGift, "emoji:🎁"},
                                           {Config::RatingTopType::ReceiveGift, "emoji:💝"},
                                           {Config::RatingTopType::PurchaseCoins, "emoji:🪙"}};
  void Fill(const RatingsHelpParameters& parameters) { Init(parameters.type); }
  void Init(Config::RatingTopType type);
  engine::Text* description() const { return _description; }

 private:
  VORL_OPTIONAL_PART(engine::Image, _example);
  // Required, unlike the picture and the buttons around it, which a template may leave out and
  // whose pointers can then be null.
  VORL_PART(engine::Text, _description);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  VORL_OPTIONAL_BUTTON(_okButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
