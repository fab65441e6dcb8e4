#include "games/minigames/MiniGameResultWidgets.h"

#include "core/utils/text/LocalizationData.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl::MiniGames {

void TextWithColor::OnCreated() { Target(); }

engine::Text* TextWithColor::Target() {
  if (!_text) _text = sceneObject()->FindComponent<engine::Text>();
  return _text;
}

void TextWithColor::Init(const std::string& text, bool isMainColor) {
  if (engine::Text* target = Target()) target->SetText(text);
  SetColor(isMainColor);
}

void TextWithColor::SetColor(bool isMainColor) {
  if (engine::Text* target = Target()) target->SetColor(GetColor(isMainColor));
}

void MiniGamesResultTextInfoPanel::BindParts() {
  engine::SceneObject* root = sceneObject();
  Widgets::BindPart(_winInfo, root, "_winInfo");
  Widgets::BindPart(_loseInfo, root, "_loseInfo");
  Widgets::BindPart(_reasonText, root, "_reasonText");
}

void MiniGamesResultTextInfoPanel::OnCreated() { BindParts(); }

std::string MiniGamesResultTextInfoPanel::GetConcedeReasonText(bool isWin) {
  const auto& texts = LocalizationData::instance();
  return isWin ? texts.GetString("ostrel_carrom_result_opponent_left", "Opponent has left the game")
               : texts.GetString("ostrel_carrom_result_player_left", "You have left the game");
}

void MiniGamesResultTextInfoPanel::ShowInfo(bool isWin, bool isConceded) {
  BindParts();
  const auto& texts = LocalizationData::instance();
  if (_winInfo) {
    _winInfo->SetActive(isWin);
    if (auto* caption = _winInfo->FindComponent<engine::Text>()) caption->SetText(texts.GetString("ostrel_victory", "Victory!"));
  }
  if (_loseInfo) {
    _loseInfo->SetActive(!isWin);
    if (auto* caption = _loseInfo->FindComponent<engine::Text>()) caption->SetText(texts.GetString("ostrel_defeat", "Defeat!"));
  }
  if (_reasonText) {
    _reasonText->SetText(isConceded ? GetConcedeReasonText(isWin) : std::string());
    _reasonText->sceneObject()->SetActive(isConceded);
  }
}

std::string MiniGamesResultTextInfoPanel::shownText() const {
  for (engine::SceneObject* info : {_winInfo, _loseInfo})
    if (info && info->isActive())
      if (auto* caption = info->FindComponent<engine::Text>()) return caption->text();
  return {};
}

}  // namespace Vorl::MiniGames

namespace {
[[maybe_unused]] const bool kMiniGameResultWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::MiniGames::TextWithColor>("TextWithColor");
  engine::ComponentRegistry::Register<Vorl::MiniGames::MiniGamesResultTextInfoPanel>("MiniGamesResultTextInfoPanel");
  return true;
}();
}  // namespace
