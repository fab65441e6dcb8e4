/*
 * Offers a list of friends as a grid of pressable cells, or an explanation and a button when there
 * are none. Fill rebuilds the cells from the data and then fits the list's height to them,
 * scrolling only above the maximum. A press travels from the cell's widget through the view to the
 * model, which calls the opener's callback and hides the dialog. The view holds its cells weakly,
 * since the scene owns them.
 */
#include "dialogs/social/JoinFriendDialog.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "ui/widgets/player/JoinFriendElementWidget.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {

// The opener's callback runs before the dialog is hidden; when none is set, the press just closes
// the dialog.
void JoinFriendDialog::OnUserPressed(const ShortProfile& profile) {
  SendPopupButtonClick("", "");
  // The opener may move the player at once; the dialog goes whatever it does.
  const auto onUserPressed = _parameter.onUserPressed;
  auto* view = _view();
  if (onUserPressed) onUserPressed(profile);
  if (view) view->Hide();
}

int JoinFriendDialogView::Rows(int count, int columns) {
  if (count <= 0) return 0;
  if (columns <= 0) return count;
  // Rounds up, so a partly filled last row counts: 7 friends in 3 columns give (7 + 2) / 3 = 3
  // rows. Without a column count each friend takes a row.
  return (count + columns - 1) / columns;
}

void JoinFriendDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView::BindTemplateParts(parts);
  // The template sets the height limit through the size of a marker part; without the marker, or
  // with zero height, the present limit stays.
  if (const engine::RectTransform* rect = engine::RectTransform::Of(_maxViewportHeightMark); rect && rect->size().y > 0)
    _maxViewportHeight = rect->size().y;
}

void JoinFriendDialogView::Fill(const FriendListDialogData& data) {
  // Filling again first removes the cells of the previous call; one that is already gone is
  // skipped.
  for (auto& element : _elements)
    if (element) engine::SceneObject::Destroy(element->sceneObject());
  _elements.clear();
  const bool invite = data.friendListType == FriendListType::InviteToSpeakerRoom;
  const bool none = data.players.empty();
  UI::Dialogs::SetShown(_playersList.get(), !none);
  UI::Dialogs::SetShown(_descriptionError.get(), none);
  UI::Dialogs::SetShown(_button.get(), none);
  if (none) {
    _descriptionError->SetText(invite ? UI::Dialogs::Loc("ostrel_speaker_friend_invite_no_friend",
                                                         "Unfortunately, there are currently no friends in the game to invite")
                                      : UI::Dialogs::Loc("join_to_friend_choose_error",
                                                         "Unfortunately, now the game does not have a single friend with whom you can get hooked"));
    // The title, the cells and the list's size are left alone here, as the list is hidden.
    return;
  }
  _title->SetText(invite ? UI::Dialogs::Loc("ostrel_speaker_friend_invite", "To invite a friend")
                         : UI::Dialogs::Loc("join_to_friend_choose", "Select a friend"));
  engine::SceneObject* cell = engine::Prefabs::FindTemplate(sceneObject(), "_profileButtonPrefab");
  if (!cell) {
    Logg::LogError("[JoinFriendDialogView] The template has no _profileButtonPrefab: no friends can be shown");
    return;
  }
  for (const ShortProfile& player : data.players) {
    engine::SceneObject* made = engine::Instantiate(cell, _contentGrid->sceneObject());
    // Each copy is switched on explicitly, so the template cell itself may be kept inactive.
    if (made) made->SetActive(true);
    auto* element = made ? made->FindComponent<Room::JoinFriendElementWidget>() : nullptr;
    if (!element) continue;
    element->Initialize(player);
    // A press reaches the model through the view, so an element outliving the dialog does nothing.
    element->onButtonClick = UI::WhileAlive(this, [made = element->weak<Room::JoinFriendElementWidget>()](JoinFriendDialogView& view, const ShortProfile& p) {
      view.OnElementPressed(p, made.get());
    });
    _elements.push_back(element->weak<Room::JoinFriendElementWidget>());
  }
  // The grid places cells it has just been given at its next polish: placed now, its width is the
  // cells' before the list's size is written (written, the list no longer follows the grid).
  _contentGrid->ForceRebuild();
  // Counts the cells actually made rather than the players given, so an entry that produced no
  // widget adds no height.
  const int rows = Rows(static_cast<int>(_elements.size()), _contentGrid->constraintCount());
  // Each row brings its spacing, the last one included. With cells 100 high, spacing 10 and 4
  // rows, 440 is needed; under a limit of 400 the list becomes 400 high and scrolls over 440 of
  // content, while under 500 it is 440 high and does not scroll.
  const float needed = static_cast<float>(rows) * (_contentGrid->cellSize().y + _contentGrid->cellSpacing().y);
  const bool scrolls = needed > _maxViewportHeight;
  if (auto* rect = _playersList->sceneObject()->FindComponent<engine::RectTransform>())
    rect->SetSize({rect->size().x, scrolls ? _maxViewportHeight : needed});
  _playersList->SetScrollingEnabled(scrolls);
  _playersList->SetContentSize({_playersList->contentSize().x, needed});
  // Placed a second time, now that the list and its content have their final size.
  _contentGrid->ForceRebuild();
}

// A null element means the cell went before its press arrived; without a button there is nothing
// to guard against repeats, so the press is dropped.
void JoinFriendDialogView::OnElementPressed(const ShortProfile& profile, Room::JoinFriendElementWidget* element) {
  engine::UiControl* control = element ? element->button() : nullptr;
  if (!control) return;
  // The press hides the dialog, which stops the other rows' input at once.
  RunOnce(control, [this, profile] {
    if (auto* m = _model()) m->OnUserPressed(profile);
  });
}

// Null for an index past the end and also for a cell that has since been destroyed.
Room::JoinFriendElementWidget* JoinFriendDialogView::element(size_t i) const {
  return i < _elements.size() ? _elements[i].get() : nullptr;
}
std::string JoinFriendDialogView::titleText() const { return _title ? _title->text() : std::string(); }
std::string JoinFriendDialogView::errorText() const { return _descriptionError ? _descriptionError->text() : std::string(); }
bool JoinFriendDialogView::isListShown() const { return _playersList && _playersList->sceneObject()->isActive(); }
bool JoinFriendDialogView::isScrollable() const { return _playersList && _playersList->scrollingEnabled(); }
// Reads back the height Fill wrote, or 0 when the list or its rectangle is absent.
float JoinFriendDialogView::listHeight() const {
  auto* rect = _playersList ? _playersList->sceneObject()->FindComponent<engine::RectTransform>() : nullptr;
  return rect ? rect->size().y : 0;
}
float JoinFriendDialogView::listWidth() const {
  auto* rect = _playersList ? _playersList->sceneObject()->FindComponent<engine::RectTransform>() : nullptr;
  return rect ? rect->size().x : 0;
}

VORL_DIALOG_RESOURCE(JoinFriendDialog, "JoinFriendDlg", JoinFriendDialogView)

VORL_GALLERY_SAMPLE(JoinFriendDialog, "friends", [] {
  FriendListDialogData data;
  const char* names[] = {"Noor", "Kai", "Ivy", "Zoe", "Anastasia-Maria", "Leo", "Mia"};
  for (int i = 0; i < 7; ++i) {
    ShortProfile profile;
    profile.userId = static_cast<uint64_t>(600 + i);
    profile.firstName = names[i];
    // The ages run 19, 0, 21 and on to 25, so the second row shows how a zero age looks.
    profile.age = i == 1 ? 0 : 19 + i;
    data.players.push_back(profile);
  }
  return std::any(data);
})

VORL_GALLERY_SAMPLE(JoinFriendDialog, "one_friend", [] {
  FriendListDialogData data;
  ShortProfile profile;
  profile.userId = 610;
  profile.firstName = "Noor";
  profile.age = 24;
  data.players.push_back(profile);
  // Selects the invitation wording; the other samples keep the default, joining a friend.
  data.friendListType = FriendListType::InviteToSpeakerRoom;
  return std::any(data);
})

VORL_GALLERY_SAMPLE(JoinFriendDialog, "nobody_online", [] { return std::any(FriendListDialogData{}); })

}  // namespace Vorl::FeatureDialogs
