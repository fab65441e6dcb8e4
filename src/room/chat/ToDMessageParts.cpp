/*
 * Fills pooled message parts with text, a picture or a player icon, and empties them again in
 * Reset. OnCreated binds the child widgets, and the later calls skip those that are null. The two
 * parts with a text column share a padding helper: the picture part saves the column's padding
 * anew for each use, while the icon part keeps its first reading.
 */
#include "room/chat/ToDMessageParts.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "net/records/ShortProfile.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/player/PlayerIcon.h"

namespace Vorl::ToD {

VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(Widgets::PlayerIcon);
VORL_PART_BINDING(engine::LayoutGroup);

// ---- ToDAnswerMessagePart

void ToDAnswerMessagePart::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void ToDAnswerMessagePart::Initialize(const std::string& text) {
  if (_text) _text->SetText(text);
}

void ToDAnswerMessagePart::Reset() {
  if (_text) _text->SetText("");
}

std::string ToDAnswerMessagePart::shownText() const { return _text ? _text->text() : std::string(); }

// ---- ToDTextLayoutPadding

void ToDTextLayoutPadding::Set(float padding, bool rememberOnce) {
  if (!_layout) return;
  if (rememberOnce) {
    // A negative value means nothing is saved yet, so only the first call reads the layout. From
    // 10, Set(4, true) and then Set(6, true) still keep 10 for Restore.
    if (defaultTextTopPadding < 0) defaultTextTopPadding = _layout->topPadding();
    if (padding >= 0) _layout->SetTopPadding(padding);
    return;
  }
  if (padding < 0) return;
  // This mode reads the layout on every call, so Restore must come between two calls. From 10,
  // setting 4 and then 6 without it would save 4 as the default.
  defaultTextTopPadding = _layout->topPadding();
  _layout->SetTopPadding(padding);
}

// With forget the saved value goes back to -1 and the next Set reads the layout again; without it
// the first reading stays.
void ToDTextLayoutPadding::Restore(bool forget) {
  if (_layout && defaultTextTopPadding >= 0) _layout->SetTopPadding(defaultTextTopPadding);
  if (forget) defaultTextTopPadding = -1;
}

// ---- ToDImageWithTextMessagePart

void ToDImageWithTextMessagePart::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  // Must follow BindDeclaredParts: the pointer is copied here, and a null one would make Set
  // return at once.
  _padding.Bind(_textLayout);
}

void ToDImageWithTextMessagePart::Initialize(const std::string& imageUrl, const std::string& text, float textTopPadding) {
  // Restores the column's own padding before Set below saves it again, and clears the old picture
  // in case the new address is empty.
  Reset();
  _imageUrl = Chat::UrlAtResolution(imageUrl);
  if (_image && !_imageUrl.empty()) _image->Load(_imageUrl, 0.3f);
  if (_text) _text->SetText(text);
  _padding.Set(textTopPadding, false);
}

void ToDImageWithTextMessagePart::Reset() {
  if (_image) _image->Reset();
  if (_text) _text->SetText("");
  _imageUrl.clear();
  _padding.Restore(true);
}

std::string ToDImageWithTextMessagePart::shownText() const { return _text ? _text->text() : std::string(); }

// ---- ToDPlayerIconWithTextMessagePart

void ToDPlayerIconWithTextMessagePart::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  _padding.Bind(_textLayout);
}

// The icon shows the player with the frame and the hat worn.
void ToDPlayerIconWithTextMessagePart::Initialize(const std::shared_ptr<ShortProfile>& profile, const std::string& text,
                                                  float textTopPadding) {
  if (_playerIcon) _playerIcon->Reset();
  // A null profile leaves the icon reset and the id at 0, so the previous player is not kept.
  _userId = profile ? profile->userId : 0;
  if (_playerIcon && profile)
    _playerIcon->Initialize(profile->photo, profile->gender, profile->GetActiveFrame(), profile->GetActiveHat());
  if (_text) _text->SetText(text);
  // No Reset runs first here, so the padding is remembered once; a repeated Initialize would
  // otherwise save its own earlier value.
  _padding.Set(textTopPadding, true);
}

void ToDPlayerIconWithTextMessagePart::Reset() {
  if (_playerIcon) _playerIcon->Reset();
  if (_text) _text->SetText("");
  _userId = 0;
  _padding.Restore(false);
}

std::string ToDPlayerIconWithTextMessagePart::shownText() const { return _text ? _text->text() : std::string(); }

// The constant exists for its initializer, which registers the three classes by name during static
// initialization.
[[maybe_unused]] const bool kToDMessagePartsRegistered = [] {
  engine::ComponentRegistry::Register<ToDAnswerMessagePart>("ToDAnswerMessagePart");
  engine::ComponentRegistry::Register<ToDImageWithTextMessagePart>("ToDImageWithTextMessagePart");
  engine::ComponentRegistry::Register<ToDPlayerIconWithTextMessagePart>("ToDPlayerIconWithTextMessagePart");
  return true;
}();

}  // namespace Vorl::ToD
