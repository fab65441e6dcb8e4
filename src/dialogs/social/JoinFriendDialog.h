#pragma once
// The friends online, in a grid: a press on one hands the friend to the opener (join their table,
// or invite them to a voice room) and closes the dialog. With nobody online it says so.
#include <string>
#include <vector>

#include "dialogs/social/FriendListDialogData.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

namespace Vorl::Room {
class JoinFriendElementWidget;
}

namespace Vorl::FeatureDialogs {

class JoinFriendDialogView;

class JoinFriendDialog : public UI::ADialogWith<FriendListDialogData, JoinFriendDialogView> {
 public:
  VORL_UI_MODEL(JoinFriendDialog)
  using ShowParameters = FriendListDialogData;
  // Hands the friend to the opener and closes the dialog.
  void OnUserPressed(const ShortProfile& profile);
};

class JoinFriendDialogView : public UI::AnimatedAppearDialogView<JoinFriendDialog> {
 public:
  // The list's tallest height before it scrolls, where the template gives none.
  static constexpr float kMaxViewportHeight = 420;

  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void Fill(const FriendListDialogData& data);
  // Rows a grid of `columns` needs for `count` players, and the height they take.
  static int Rows(int count, int columns);
  size_t elementCount() const { return _elements.size(); }
  Room::JoinFriendElementWidget* element(size_t i) const;
  std::string titleText() const;
  std::string errorText() const;
  bool isListShown() const;
  bool isScrollable() const;
  float listHeight() const;
  float listWidth() const;

 private:
  // The first press of a showing counts (through the request helper): the dialog is on its way
  // out after it.
  void OnElementPressed(const ShortProfile& profile, Room::JoinFriendElementWidget* element);
  VORL_PART(engine::Text, _title);
  VORL_PART(engine::Text, _descriptionError);
  VORL_BUTTON(_button, HideClick());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  VORL_PART(engine::ScrollPane, _playersList);
  VORL_PART(engine::LayoutGroup, _contentGrid);
  // The template's tallest list: the height of an invisible part of that name.
  float _maxViewportHeight = kMaxViewportHeight;
  // The template's mark of the list's highest height, when it has one.
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _maxViewportHeightMark, "_maxViewportHeight");
  std::vector<engine::Weak<Room::JoinFriendElementWidget>> _elements;
};

}  // namespace Vorl::FeatureDialogs
