#pragma once
// Two small widgets of the clan dialogs: a candidate of the owner hand-over (avatar and name)
// and an emblem the clan settings offer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/loop/Scene.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Widgets {
class PlayerAvatar;
}

namespace Vorl {

class Profile;

// A member the owner may hand the clan to.
class ClanParticipaterVerticalView : public engine::Component {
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
  Widgets::PlayerAvatar* _avatar = nullptr;
  engine::Text* _nameLabel = nullptr;
  engine::SceneObject* _select = nullptr;
  engine::Button* _button = nullptr;
  std::shared_ptr<Profile> _user;
};

// An emblem: its picture and, where it has one, a name.
struct EmblemData {
  std::string name;
  int32_t icon = 0;
};

class ClanEmblemElementWidget : public engine::Component {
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
  RemoteRawImage* _image = nullptr;
  engine::Text* _nameLabel = nullptr;
  engine::SceneObject* _select = nullptr;
  engine::Button* _button = nullptr;
  EmblemData _data;
};

}  // namespace Vorl
