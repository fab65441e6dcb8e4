#pragma once
// The hidden quest that follows a won scene in hidden-quest mode: what the quest asks, a button
// that leads to where it is done, and its skip for coins when the quest can be bought off.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vorl {
namespace Config {
struct SaveTheGirlDailyTaskHiddenData;
}

class StgHiddenQuestView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  using Quest = std::shared_ptr<Config::SaveTheGirlDailyTaskHiddenData>;
  // `coins` tells the player's coins as the server last said them; `onNotEnoughCoins` gets the
  // coins a skip still lacks.
  void Init(std::function<void(const Quest&)> onGoToQuest, std::function<void(uint32_t)> onSkipQuest,
            std::function<uint64_t()> coins, std::function<void(uint64_t)> onNotEnoughCoins);
  void SetQuest(Quest quest);
  void SetQuestData();
  void SetSkipButton();
  void SetActive(bool value);
  const Quest& quest() const { return _quest; }
  engine::Button* skipButton() const { return _skipButton; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  void OnGoToQuestPressed();
  void OnSkipQuestPressed();

  VORL_PART(engine::Text, _comment);
  VORL_PART(engine::Text, _mainButtonText);
  VORL_BUTTON(_questButton, OnGoToQuestPressed());
  VORL_BUTTON(_skipButton, OnSkipQuestPressed());
  VORL_PART(engine::SceneObject, _coinsPanel);
  VORL_PART(engine::Text, _skipButtonText);
  VORL_OPTIONAL_PART(engine::Image, _bg);
  Quest _quest;
  std::function<void(const Quest&)> _onGoToQuest;
  std::function<void(uint32_t)> _onSkipQuest;
  std::function<uint64_t()> _coins;
  std::function<void(uint64_t)> _onNotEnoughCoins;
};

}  // namespace Vorl
