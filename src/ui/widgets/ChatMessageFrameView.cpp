/*
 * Shows the message frame that fits an id, a gender and the line's side, or hides its object when
 * there is none. The choices come from a text table on the template, read once at creation or at
 * the first update, and UpdateFrame looks up each request in them.
 */
#include "ui/widgets/ChatMessageFrameView.h"

#include <cstdlib>

#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiElements.h"

#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Image);

namespace Vorl::Chat {

std::optional<std::string> ChatMessageFrameViewData::GetFrame(const std::string& id, Gender gender, bool isMe) const {
  // The first match wins, so a Both entry placed ahead of one for a single gender hides it.
  for (const auto& info : _frameViewInfos)
    if (info.id == id && (info.gender == gender || info.gender == Gender::Both)) return isMe ? info.meFrameSprite : info.frameSprite;
  return std::nullopt;
}

void ChatMessageFrameViewData::ReadTable(const std::string& table) {
  // An entry reads id:gender=frame|own frame, and entries are parted by semicolons. "gold:1=a|b"
  // gives id "gold", gender value 1, frame "a" and own frame "b". The last entry needs no
  // semicolon.
  for (size_t at = 0; at < table.size();) {
    const size_t end = std::min(table.find(';', at), table.size());
    const std::string entry = table.substr(at, end - at);
    at = end + 1;
    const size_t colon = entry.find(':');
    const size_t eq = entry.find('=');
    const size_t bar = entry.find('|');
    // An entry with a separator absent or out of order is skipped, and the rest are still read.
    if (colon == std::string::npos || eq == std::string::npos || bar == std::string::npos || colon > eq || eq > bar) continue;
    ChatMessageFrameViewInfo info;
    info.id = entry.substr(0, colon);
    info.gender = static_cast<Gender>(std::atoi(entry.substr(colon + 1, eq - colon - 1).c_str()));
    info.frameSprite = entry.substr(eq + 1, bar - eq - 1);
    info.meFrameSprite = entry.substr(bar + 1);
    _frameViewInfos.push_back(std::move(info));
  }
}

void ChatMessageFrameView::OnCreated() { Parts(); }

void ChatMessageFrameView::Parts() {
  // Tried again on each call while the image is unbound; the table below is read at most once.
  if (!_frameImage) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_partsRead) return;
  _partsRead = true;
  // Entries already present take precedence over the template's table.
  if (_chatMessageFrameViewData._frameViewInfos.empty())
    if (auto table = engine::TemplateValue(sceneObject(), "frameViewInfos")) _chatMessageFrameViewData.ReadTable(*table);
}

void ChatMessageFrameView::UpdateFrame(const std::string& id, Gender gender, bool isMe) {
  Parts();
  const auto sprite = _chatMessageFrameViewData.GetFrame(id, gender, isMe);
  // An unknown id and an entry with an empty sprite name end the same way: the whole object is
  // hidden, not just the image.
  if (!sprite || sprite->empty()) {
    SetActive(false);
    return;
  }
  SetActive(true);
  if (_frameImage) _frameImage->SetSprite(*sprite);
}

void ChatMessageFrameView::SetActive(bool active) { sceneObject()->SetActive(active); }

bool ChatMessageFrameView::isShown() const { return sceneObject()->isActive(); }

[[maybe_unused]] const bool kChatMessageFrameViewRegistered = [] {
  engine::ComponentRegistry::Register<ChatMessageFrameView>("ChatMessageFrameView");
  return true;
}();

}  // namespace Vorl::Chat
