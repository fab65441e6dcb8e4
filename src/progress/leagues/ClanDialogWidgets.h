#pragma once
// The small widgets of the clan screen and its dialogs: the clan card (emblem, points, members,
// description and the join or invite button with the reason it cannot act), the menu with Leave
// and, for the owner, Options, a candidate of the owner hand-over (avatar and name) and an emblem
// the clan settings offer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/RequestControls.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Widgets {
class PlayerAvatar;
}

namespace Vorl {

class Profile;
struct ClanData;

// A member the owner may hand the clan to.
class ClanParticipaterVerticalView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  std::function<void(engine::SceneObject*, const std::shared_ptr<Profile>&)> onButtonClick;
  int32_t _maxCharInName = 10;

  void Initialize(const std::shared_ptr<Profile>& user);
  void SetSelected(bool selected);
  const std::shared_ptr<Profile>& user() const { return _user; }
  engine::Text* nameLabel() const { return _nameLabel; }
  bool selected() const;
  void Press();

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _nameLabel);
  VORL_OPTIONAL_PART(engine::SceneObject, _select);
  // The row's own button, or a part of that name.
  VORL_BUTTON_OR_OWN(_button, Press());
  std::shared_ptr<Profile> _user;
};

// An emblem: its picture and, where it has one, a name.
struct EmblemData {
  std::string name;
  int32_t icon = 0;
};

class ClanEmblemElementWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  std::function<void(engine::SceneObject*, const EmblemData&)> onButtonClick;
  int32_t maxCharInName = 15;

  void Initialize(const EmblemData& data);
  void SetSelected(bool selected);
  const EmblemData& data() const { return _data; }
  bool selected() const;
  void Press();

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _image);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _nameLabel);
  VORL_OPTIONAL_PART(engine::SceneObject, _select);
  engine::Button* _button = nullptr;
  EmblemData _data;
};

class ClanDescriptionView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // The tint of a button that cannot act; an acting one keeps its template's colour.
  engine::Color _disabledColor{0.55f, 0.55f, 0.6f, 1};
  // Shows a text at the pressed control; the screen's hint popup.
  std::function<void(const std::string&)> showHint;

  // The invite and the join are requests: each button is off from its press until the answer.
  void Init(const ClanData& clanData, const Profile* playerProfile, int32_t maxMembersCount, UI::CallbackRequest invite,
            UI::CallbackRequest join);
  void UpdateClanPoints(float points);
  void SetInviteInteractable(bool interactable);
  void OnJoinPressed();
  void OnInvitePressed();
  void OnClanPointsPressed();

  bool joinShown() const;
  bool inviteShown() const;
  const std::string& joinDescriptionText() const { return _joinDescriptionText; }
  const std::string& inviteDescriptionText() const { return _inviteDescriptionText; }
  engine::Text* pointsLabel() const { return _pointsLabel; }
  engine::Text* participantsLabel() const { return _participantsLabel; }
  engine::Text* descriptionLabel() const { return _descriptionLabel; }
  // The points as the card shows them: whole numbers, thousands as "k".
  static std::string PointsText(float points);

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void SetButton(engine::Button* button, engine::Image* tint, engine::Color normal, bool shown, const std::string& lockText);
  bool _bound = false;
  VORL_OPTIONAL_PART(engine::Text, _pointsLabel);
  VORL_OPTIONAL_PART(engine::Text, _participantsLabel);
  VORL_OPTIONAL_PART(engine::Text, _descriptionLabel);
  RemoteRawImage* _emblem = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _emblemPlaceholder);
  VORL_OPTIONAL_BUTTON(_joinButton, OnJoinPressed());
  VORL_OPTIONAL_BUTTON(_inviteButton, OnInvitePressed());
  VORL_OPTIONAL_BUTTON(_pointsButton, OnClanPointsPressed());
  // The buttons' own pictures, tinted while a button cannot act.
  VORL_NAMED_OPTIONAL_PART(engine::Image, _joinImage, "_joinButton");
  VORL_NAMED_OPTIONAL_PART(engine::Image, _inviteImage, "_inviteButton");
  engine::Color _joinColor;
  engine::Color _inviteColor;
  UI::CallbackRequest _invite;
  UI::CallbackRequest _join;
  UI::RequestControls _presses;
  std::string _joinDescriptionText;
  std::string _inviteDescriptionText;
};

class ClanOptionMenuView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  enum class MenuType { Leave = 0, Options = 1 };
  void Initialize(std::function<void(MenuType)> onMenuPressed, bool isLeaveVisible, bool isOptionVisible);
  void Show();
  void Hide();
  void Press(MenuType menuType);
  bool isOpen() const;
  bool isLeaveVisible() const { return _isLeaveVisible; }
  bool isOptionVisible() const { return _isOptionVisible; }
  bool showButtonShown() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  bool _bound = false;
  VORL_OPTIONAL_PART(engine::Button, _showButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _showButtonImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _menu);
  engine::Animator* _animator = nullptr;
  VORL_OPTIONAL_BUTTON(_hideButton, Hide());
  // The entries are the buttons' objects, shown by the menu's options.
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _leaveEntry, "_leaveButton");
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _optionsEntry, "_optionsButton");
  VORL_OPTIONAL_BUTTON(_leaveButton, Press(MenuType::Leave));
  VORL_OPTIONAL_BUTTON(_optionsButton, Press(MenuType::Options));
  std::function<void(MenuType)> _onMenuPressed;
  bool _isLeaveVisible = false;
  bool _isOptionVisible = false;
  bool _open = false;
};

}  // namespace Vorl
