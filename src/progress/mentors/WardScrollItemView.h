#pragma once
// One ward row of the mentor's list, in one of two looks: the regular one (name, description,
// conditions passed, tags, league icon, chat button) or the reward one (name, description and the
// button that takes the coins waiting). Names, descriptions and tags are shown as typed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "progress/mentors/WardModel.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/RequestControls.h"
#include "ui/widgets/lists/ListAdapters.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Vorl {

class WardLeagueIconsSettings;

// A tag of a ward: its text and icon in the tag kind's text colour on its background colour.
class WardStateTag : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init(WardTagType tagType, const std::string& text);

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::Text, _text);
  VORL_OPTIONAL_PART(engine::Image, _bg);
  VORL_OPTIONAL_PART(engine::Text, _icon);
};

// One look of a ward row.
class WardStatePanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr const char* TAKE_REWARD = "ostrel_take";
  static constexpr const char* PROGRESS = "ostrel_tod_match_count";

  void Init(const WardModel& ward);
  const std::vector<engine::Weak<WardStateTag>>& tags() const { return _textTags; }
  engine::Button* button() const { return _button; }
  engine::SceneObject* hint() const { return _hint; }
  // Its parts may come after it woke (a hidden look): binding runs again until they are there.
  void Bind();

 protected:
  void OnCreated() override;

 private:
  void RebuildTags(const WardModel& ward);
  VORL_OPTIONAL_PART(engine::Text, _nameText);
  VORL_OPTIONAL_PART(engine::Text, _descriptionText);
  VORL_OPTIONAL_PART(engine::Text, _progressText);
  VORL_OPTIONAL_PART(engine::Image, _leagueIcon);
  VORL_OPTIONAL_PART(engine::Text, _buttonText);
  VORL_OPTIONAL_PART(engine::Button, _button);
  VORL_OPTIONAL_PART(engine::SceneObject, _hint);
  VORL_OPTIONAL_PART(engine::SceneObject, _tagsParent);
  // The template laid out in the panel, else the panel's template of that name.
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _laidOutTagTemplate, "_tagTemplate");
  engine::SceneObject* _tagTemplate = nullptr;
  std::vector<engine::Weak<WardStateTag>> _textTags;
  const WardLeagueIconsSettings* _leagueIcons = nullptr;
};

class WardScrollItemView : public engine::Component,
                           public virtual UI::DeclaredParts,
                           public Widgets::IItemView<std::shared_ptr<WardModel>, WardItemButtonType> {
 public:
  using Item = std::shared_ptr<WardModel>;

  void Initialize(const Item& ward, std::function<void(const Item&, WardItemButtonType)> onButtonPressed) override;
  // Where the chat hint points.
  engine::SceneObject* hintTargetRect() const { return _hintTargetRect; }
  WardStatePanel* regularState() const { return _regularState; }
  WardStatePanel* rewardState() const { return _rewardState; }
  const Item& ward() const { return _ward; }
  void OnChatPressed();
  // Once a press: the button stays off until the owner's answer gives the row a new ward.
  void OnRewardPressed();

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_OPTIONAL_PART(WardStatePanel, _regularState);
  VORL_OPTIONAL_PART(WardStatePanel, _rewardState);
  VORL_OPTIONAL_PART(engine::SceneObject, _hintTargetRect);
  Item _ward;
  std::function<void(const Item&, WardItemButtonType)> _onButtonPressed;
  engine::Button* _boundChat = nullptr;
  engine::Button* _boundReward = nullptr;
  UI::RequestControls _presses;
};

}  // namespace Vorl
