#pragma once
// A truth-or-dare line's picture, large: the picture the task showed, the photo of the player it
// was matched to, and the server's text about it. Closing is all it does.

#include <memory>
#include <string>

#include "net/records/ProfileSubRecords.h"
#include "ui/framework/Framework.h"

class RemoteRawImage;

namespace Vorl::Widgets {
class PlayerAvatar;
}

namespace Vorl::UI::Dialogs {

struct ToDZoomPicDialogParameters {
  // Shown as the server gave it.
  std::string text;
  std::string imageId;
  std::shared_ptr<UserPhoto> photo;
};

class ToDZoomPicDialogView;
class ToDZoomPicDialog : public ADialogWith<ToDZoomPicDialogParameters, ToDZoomPicDialogView> {
 public:
  VORL_UI_MODEL(ToDZoomPicDialog)
  using ShowParameters = ToDZoomPicDialogParameters;
};

class ToDZoomPicDialogView : public AnimatedAppearDialogView<ToDZoomPicDialog> {
 public:
  void Fill(const ToDZoomPicDialogParameters& parameters);
  std::string shownText() const;
  const std::string& pictureUrl() const { return _pictureUrl; }

 private:
  VORL_OPTIONAL_PART(engine::Text, _text);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _picture);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  std::string _pictureUrl;
};

}  // namespace Vorl::UI::Dialogs
