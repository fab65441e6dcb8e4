/*
 * Draws the rows of a private conversation: SetupData casts a shared record to the kind its widget
 * knows, then writes it into the parts that the row's template declares. Rows are reused for other
 * messages, so a setup has to undo what the last message left as well as show the new one. What
 * must outlive a row, such as a selection or a voice message's progress, is kept in the record,
 * and taps leave through callbacks stored there. Parts may be bound late or be absent, so binding
 * is repeated at setup and part pointers are tested before use. Image and voice rows also work per
 * frame, because their side placement needs a width that layout may not have given yet.
 */
#include "social/messages/PersonalDialogWidgets.h"

#include <chrono>

#include "app/shell/LocalizationData.h"
#include "net/records/CompetitionRecords.h"
#include "data/config/GameConfig.h"
#include "net/records/LeaguesClansRecords.h"
#include "core/utils/text/ExtensionsDates.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "social/messages/MessagesViewHelpers.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/loop/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "ui/framework/MessageStickers.h"
#include <algorithm>
#include <cstdio>
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/player/NameWithAdditionInfo.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/widgets/MessageTranslationContainer.h"
#include "social/profile/widgets/GiftPacksWidget.h"
#include "net/records/ShortProfile.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(Chat::MessageTranslationContainer);
VORL_PART_BINDING(GiftPackItemView);
VORL_PART_BINDING(Widgets::NameWithAdditionInfo);
VORL_PART_BINDING(Widgets::PlayerAvatar);
VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(engine::Graphic);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::LayoutGroup);
VORL_PART_BINDING(engine::Text);

using MessagesViews::Shown;
using MessagesViews::Text;


namespace {
std::string ClockText(uint64_t unixSeconds) {
  return Utils::Extensions::ConvertDateToFormat(unixSeconds, Utils::Extensions::DateFormats::minutesHours);
}
uint64_t NowUnix() {
  // Whole seconds from the device's wall clock, so the expiry of an invite follows that clock when
  // it is changed.
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}
// A picture reference, or an HTML colour for a plain bubble.
void ShowDecor(engine::Image* image, const std::string& picture) {
  // The two forms touch different properties: a colour leaves the sprite in place, and a picture
  // leaves the tint in place. A text that starts with '#' but does not parse changes nothing.
  if (!image) return;
  if (!picture.empty() && picture[0] == '#') {
    if (auto colour = engine::Color::ParseHtml(picture)) image->SetColor(*colour);
    return;
  }
  // An empty name gets here too, so the text bubbles test for empty before they call, to keep what
  // the template drew.
  image->SetSprite(picture);
}
// A setting of the row's template, or `fallback` when the template gives none.
std::string TemplateOr(const engine::SceneObject* row, const char* name, const std::string& fallback) {
  auto value = engine::TemplateValue(row, name);
  // A setting that is present but empty counts as not given.
  return value && !value->empty() ? *value : fallback;
}
// What a voice bubble draws over its fill: white on a dark fill, the theme's deep pink on a light
// one, with the date and the bar's track in softer mixes of the two.
struct VoiceInk {
  // Also used for the state icon, the downloading panel and the filled part of the bar.
  engine::Color text;
  engine::Color date;
  engine::Color track;
};
VoiceInk VoiceInkOn(engine::Color fill) {
  // The weights follow how bright each channel looks to the eye. A pure green fill gives 0.7152,
  // which is over 0.6 and gets the pink ink; a pure red one gives 0.2126 and gets white.
  const float luminance = 0.2126f * fill.r + 0.7152f * fill.g + 0.0722f * fill.b;
  const engine::Color ink = luminance > 0.6f ? engine::Color::FromBytes(201, 33, 88) : engine::Color::white();
  // The mixes start at the fill and move towards the ink: on black with white ink the date is an
  // 0.85 grey and the track an 0.35 grey.
  return {ink, engine::Color::Lerp(fill, ink, 0.85f), engine::Color::Lerp(fill, ink, 0.35f)};
}
// A null part and a part without a graphic are both passed over, so callers need no test of their
// own.
void Paint(engine::SceneObject* part, engine::Color colour) {
  if (auto* graphic = part ? part->FindComponent<engine::Graphic>() : nullptr) graphic->SetColor(colour);
}
}  // namespace

void PersonalDialogRowWidget::OnCreated() {
  ChatMessageWidgetBase::OnCreated();
  // The first attempt at binding. Parts that are not there yet are left to BindTapButton and
  // PlaceOnAuthorsSide, which try again when a message is set.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void PersonalDialogRowWidget::BindTapButton() {
  // The button stands for the whole set of parts: once it is bound, the call that SetTexts makes
  // for each message costs one test.
  if (_msgButton) return;
  // A row's parts may come after the row's own component: the tap is bound once it is there.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// Gives the content the placement of the author's placeholder, once for each new row width. It can
// therefore be called per frame and does nothing in most of them.
void PersonalDialogRowWidget::PlaceOnAuthorsSide(bool isMyMessage, engine::SceneObject* content) {
  // A row's parts may come after the row's own component: the placeholders are bound once there.
  if (!_myPlaceholder || !_yourPlaceholder) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  auto* row = engine::RectTransform::Of(sceneObject());
  if (!row || !content) return;
  const float width = row->width();
  // A width of zero means that layout has not run; nothing is recorded, so a later call tries
  // again. The side is not part of the test: a row placed at width 600 for one author returns here
  // for the other author at 600, which is why the reusing rows call ResetPlacement first.
  if (width <= 0 || width == _placedWidth) return;
  _placedWidth = width;
  CopyPlacement(isMyMessage ? _myPlaceholder : _yourPlaceholder, content);
}

// Rows without words of their own pass an empty text, which clears whatever an earlier message
// left in the part.
void PersonalDialogRowWidget::SetTexts(const std::string& text, uint64_t time) {
  BindTapButton();
  if (_messageTxt) _messageTxt->SetText(text);
  if (_dateTxt) _dateTxt->SetText(ClockText(time));
}

void PersonalDialogMyMessageWidget::OnCreated() {
  PersonalDialogRowWidget::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Empty means that the template names no picture, and SetupData then leaves the bubble as it is
  // drawn.
  _myBg = TemplateOr(sceneObject(), "_myBg", "");
  _errorBg = TemplateOr(sceneObject(), "_errorBg", "");
}

void PersonalDialogMyMessageWidget::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  _data = data;
  auto* mine = dynamic_cast<PersonalDialogMyMessageData*>(data.get());
  // A record of another kind stays in _data but draws nothing, and OnTap finds no match for it
  // either.
  if (!mine) return;
  if (!_back) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  SetTexts(mine->message, mine->time);
  // Kept even when empty: backSprite() reports this choice and does not ask the image.
  _shownBack = mine->isError ? _errorBg : _myBg;
  if (!_shownBack.empty()) ShowDecor(_back, _shownBack);
  Shown(_errorIc, mine->isError);
  // Only a message that was not sent answers a tap (its menu retries or deletes it).
  if (_msgButton) _msgButton->SetInteractable(mine->isError);
}

bool PersonalDialogMyMessageWidget::showsError() const { return MessagesViews::IsShown(_errorIc); }

std::string PersonalDialogMyMessageWidget::backSprite() const { return _shownBack; }

void PersonalDialogMyMessageWidget::OnTap() {
  // The local shared pointer keeps the record alive through the callback, even if that gives the
  // row other data. The error flag is tested again because the record is shared and may have
  // changed since setup.
  auto mine = std::dynamic_pointer_cast<PersonalDialogMyMessageData>(_data);
  if (mine && mine->isError && mine->onErrorPressed) mine->onErrorPressed(mine);
}

void PersonalDialogYourMessageWidget::OnCreated() {
  PersonalDialogRowWidget::OnCreated();
  BindTranslationParts();
  // Without a template setting the colours keep their member defaults, while the two backgrounds
  // below become empty, which means no change of picture.
  _colorMsg = TemplateOr(sceneObject(), "_colorMsg", _colorMsg);
  _colorOrigin = TemplateOr(sceneObject(), "_colorOrigin", _colorOrigin);
  _unSelectBg = TemplateOr(sceneObject(), "_unSelectBg", "");
  _selectBg = TemplateOr(sceneObject(), "_selectBg", "");
}

void PersonalDialogYourMessageWidget::BindTranslationParts() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

bool PersonalDialogYourMessageWidget::translationContainerShown() const {
  return _translationContainer && MessagesViews::IsShown(_translationContainer->sceneObject());
}

// Shows a partner's message in one of three ways: the translation alone, the translation with the
// partner's words, or the words alone. The parts are first brought back to their plain state, and
// each case then changes only what it needs.
void PersonalDialogYourMessageWidget::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  _data = data;
  auto* yours = dynamic_cast<PersonalDialogYourMessageData*>(data.get());
  if (!yours) return;
  BindTranslationParts();
  _lang = yours->lang;
  // Draws the selection stored in the record, so a reused row does not keep the last message's
  // highlight. It works on _data, which therefore has to be set before this call.
  SetSelected(yours->isSelected);
  SetTexts(yours->message, yours->time);
  // These three lines undo the translated look of an earlier message: the date is back, the second
  // text and the mark are gone.
  if (_dateTxt) Shown(_dateTxt->sceneObject(), true);
  if (_translatedText) Shown(_translatedText->sceneObject(), false);
  if (_translationContainer) Shown(_translationContainer->sceneObject(), false);
  // A silent translation takes the place of the message with no mark and no second text, so
  // nothing tells the reader that it was translated.
  if (yours->translationStatus == MessageTranslationStatus::TranslatedSilently) {
    SetTexts(yours->translatedText, yours->time);
    return;
  }
  // Any status but Original brings up the mark, not only Translated, since the mark is given the
  // status to show.
  if (yours->isAutoTranslationOn && yours->translationStatus != MessageTranslationStatus::Original && _translationContainer) {
    // The date moves into the translation's mark.
    if (_dateTxt) Shown(_dateTxt->sceneObject(), false);
    Shown(_translationContainer->sceneObject(), true);
    _translationContainer->Initialize(ClockText(yours->time), yours->translationStatus);
  }
  // Plain texts in the template's colours.
  auto show = [](engine::Text* text, const std::string& value, const std::string& colour) {
    if (!text) return;
    text->SetText(value);
    // A colour that does not parse leaves the text in the colour it has.
    if (auto parsed = engine::Color::ParseHtml(colour)) text->SetColor(*parsed);
  };
  // With "Hola" translated as "Hello", a template with the second text shows "Hello" there and
  // "Hola" in _colorOrigin; a template without it shows only "Hello". An empty translation falls
  // through to the partner's own words.
  if (yours->translationStatus == MessageTranslationStatus::Translated && !yours->translatedText.empty()) {
    // The translation under the partner's own words, which grey out above it.
    if (_translatedText) {
      show(_translatedText, yours->translatedText, _colorMsg);
      Shown(_translatedText->sceneObject(), true);
      show(_messageTxt, yours->message, _colorOrigin);
    } else {
      show(_messageTxt, yours->translatedText, _colorMsg);
    }
    return;
  }
  show(_messageTxt, yours->message, _colorMsg);
}

// Writes the selection into the record as well as the widget, so that it is still there when the
// message is next given to a row.
void PersonalDialogYourMessageWidget::SetSelected(bool selected) {
  if (auto* yours = dynamic_cast<PersonalDialogYourMessageData*>(_data.get())) yours->isSelected = selected;
  _isSelected = selected;
  _shownBack = selected ? _selectBg : _unSelectBg;
  if (!_shownBack.empty()) ShowDecor(_back, _shownBack);
  BindTapButton();
  // A selected message takes no further tap, so its callback cannot run twice for one selection.
  if (_msgButton) _msgButton->SetInteractable(!selected);
}

bool PersonalDialogYourMessageWidget::isSelected() const {
  // Answers from the record and not from _isSelected, so a change made on the record counts before
  // the row is set up again.
  auto* yours = dynamic_cast<PersonalDialogYourMessageData*>(_data.get());
  return yours && yours->isSelected;
}

void PersonalDialogYourMessageWidget::OnTap() {
  auto yours = std::dynamic_pointer_cast<PersonalDialogYourMessageData>(_data);
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // A text in the player's own language, or one already shown translated where nothing is
  // translated on its own, has nothing to offer.
  if (!yours || !config || !config->translatorEnabled || yours->lang == config->translatorLang || yours->isSelected) return;
  // Where automatic translation is on, a translated message still answers a tap; where it is off,
  // it has nothing more to offer.
  if (!yours->isAutoTranslationOn && yours->translationStatus == MessageTranslationStatus::Translated) return;
  // Selected before the callback runs, so the callback finds the record already marked and may
  // clear the mark itself.
  SetSelected(true);
  if (yours->onMsgPressed) yours->onMsgPressed(yours);
}

void PersonalDialogGiftMessageView::OnCreated() {
  PersonalDialogRowWidget::OnCreated();
  BindGiftParts();
}

void PersonalDialogGiftMessageView::BindGiftParts() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void PersonalDialogGiftMessageView::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  _data = data;
  auto* gift = dynamic_cast<PersonalDialogGiftMessageData*>(data.get());
  if (!gift) return;
  BindGiftParts();
  // Null when the gift has no pack or the pack has no giver. The conditional yields a temporary,
  // whose life the const reference extends to the end of the method.
  const auto& giver = gift->giftPack ? gift->giftPack->user : nullptr;
  if (_avatar) {
    // Without a giver the avatar is reset, or a reused row would go on showing the previous
    // giver's photo.
    if (giver) _avatar->LoadAvatar(giver->photo, false);
    else _avatar->Reset();
  }
  if (_giftPackItemView && gift->giftPack) _giftPackItemView->UpdateView(*gift->giftPack);
  if (_nameWithAdditionInfo) {
    if (giver) _nameWithAdditionInfo->SetNameWithAdditionInfo(giver->GetNameWithIconsAndClanEmblemData(IconSize::Small, 0),
                                                              &giver->achievementMedals);
    else _nameWithAdditionInfo->SetNameWithAdditionInfo(NameWithIconsData(), nullptr);
  }
  SetTexts("", gift->time);
}

void PersonalDialogSystemTextView::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  _data = data;
  if (auto* system = dynamic_cast<PersonalDialogMessageData*>(data.get())) SetTexts(system->message, system->time);
}

// Reads entries of the form id=picture, parted by ';', and skips those without a usable id. For
// example "3=rose;x=lily;=leaf;7=" gives 3 with "rose" and 7 with an empty picture. Order and
// duplicates are kept, so the caller decides which entry wins.
std::vector<std::pair<CustomDecorMessageType, std::string>> ParseDecorTable(const std::string& table) {
  std::vector<std::pair<CustomDecorMessageType, std::string>> out;
  size_t at = 0;
  // The limit is inclusive: an empty table or a closing ';' gives one empty entry, which the '='
  // test drops. As at moves past end each time, the loop always finishes.
  while (at <= table.size()) {
    // find returns the largest size_t when no ';' is left, and min turns that into the end of the
    // table.
    const size_t end = std::min(table.find(';', at), table.size());
    const std::string entry = table.substr(at, end - at);
    // Only the first '=' splits the entry, so a picture reference may contain more of them.
    const size_t eq = entry.find('=');
    if (eq != std::string::npos && eq > 0) {
      int id = -1;
      // Leading blanks and anything after the digits are accepted, so " 3a" reads as 3. The id is
      // not checked against the known decorations; an unknown one simply never matches a message.
      if (std::sscanf(entry.substr(0, eq).c_str(), "%d", &id) == 1 && id >= 0)
        out.emplace_back(static_cast<CustomDecorMessageType>(id), entry.substr(eq + 1));
    }
    at = end + 1;
  }
  return out;
}


void PersonalDialogLinkMessageWidget::OnCreated() {
  PersonalDialogRowWidget::OnCreated();
  BindLinkParts();
}

void PersonalDialogLinkMessageWidget::BindLinkParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // This runs for each message, so the table is read only while the list is empty; otherwise every
  // setup would append the same entries again.
  if (_backgrounds.empty())
    if (auto table = engine::TemplateValue(sceneObject(), "backgrounds"))
      for (const auto& [id, picture] : ParseDecorTable(*table)) _backgrounds.push_back({id, picture});
}

void PersonalDialogLinkMessageWidget::SetButton(const PersonalDialogLinkMessageData& link) {
  // A line without link data hides its button and clears the label, as the row may have shown a
  // link before.
  if (_msgButton) Shown(_msgButton->sceneObject(), link.linkData != nullptr);
  if (_buttonText) _buttonText->SetText(link.linkData ? link.linkData->buttonText : "");
}

void PersonalDialogLinkMessageWidget::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  _data = data;
  auto* link = dynamic_cast<PersonalDialogLinkMessageData*>(data.get());
  if (!link) return;
  BindLinkParts();
  // The first decoration of the line's kind; none keeps the bubble as the template draws it.
  for (const auto& background : _backgrounds)
    if (background.decorId == link->decorId) {
      ShowDecor(_back, background.backgroundSprite);
      break;
    }
  SetTexts(link->message, link->time);
  if (_messageTxt) {
    // Any alignment other than Center and Right is drawn as Left.
    _messageTxt->SetAlignment(link->textAlignment == TextAlignmentType::Center  ? engine::TextAlignment::Center
                              : link->textAlignment == TextAlignmentType::Right ? engine::TextAlignment::Right
                                                                                : engine::TextAlignment::Left);
    if (auto colour = engine::Color::ParseHtml(link->textColor)) _messageTxt->SetColor(*colour);
  }
  SetButton(*link);
}

void PersonalDialogWeddingMessageWidget::OnCreated() {
  PersonalDialogLinkMessageWidget::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Read once at creation, not in SetupData, so the list does not grow as the row is reused.
  if (auto table = engine::TemplateValue(sceneObject(), "weddingBackgrounds"))
    for (const auto& [id, picture] : ParseDecorTable(*table)) _weddingBackgrounds.push_back({id, picture});
}

void PersonalDialogWeddingMessageWidget::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  _data = data;
  auto* wedding = dynamic_cast<PersonalDialogWeddingMessageData*>(data.get());
  if (!wedding) return;
  BindLinkParts();
  if (!_bg) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  const WeddingMessageStateParams* state = nullptr;
  // There is no break, so the last match wins, while the link row takes the first: with "4=a;4=b"
  // this row shows b and a link row a. The pointer aims into _weddingBackgrounds, which must not
  // change before it is used below.
  for (const auto& entry : _weddingBackgrounds)
    if (entry.decorId == wedding->decorId) state = &entry;
  // Default is turned away even if the table has an entry for it.
  if (wedding->decorId == CustomDecorMessageType::Default || !state) {
    // A line of no known wedding decoration shows nothing of a row used before.
    SetTexts("", wedding->time);
    if (_msgButton) Shown(_msgButton->sceneObject(), false);
    return;
  }
  ShowDecor(_bg, state->bgIcon);
  SetTexts(wedding->message, wedding->time);
  SetButton(*wedding);
}

void PersonalDialogLinkMessageWidget::OnTap() {
  auto link = std::dynamic_pointer_cast<PersonalDialogLinkMessageData>(_data);
  if (link && link->onMsgPressed) link->onMsgPressed(link);
}

// Makes the target sit exactly where the placeholder sits under their parent. If either one is
// missing or has no RectTransform, the target stays where it is.
void CopyPlacement(engine::SceneObject* placeholder, engine::SceneObject* target) {
  auto* from = placeholder ? engine::RectTransform::Of(placeholder) : nullptr;
  auto* to = target ? engine::RectTransform::Of(target) : nullptr;
  if (!from || !to) return;
  // Anchors and pivot come first, because the offsets and the anchored position are measured
  // against them.
  to->SetAnchorMin(from->anchorMin());
  to->SetAnchorMax(from->anchorMax());
  to->SetPivot(from->pivot());
  to->SetOffsetMin(from->offsetMin());
  to->SetOffsetMax(from->offsetMax());
  to->SetAnchoredPosition(from->anchoredPosition());
}

void PersonalDialogImageMessageWidget::OnCreated() {
  PersonalDialogRowWidget::OnCreated();
  BindImageParts();
}

void PersonalDialogImageMessageWidget::BindImageParts() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void PersonalDialogImageMessageWidget::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  _data = data;
  auto* image = dynamic_cast<PersonalDialogImageMessageData*>(data.get());
  if (!image || !image->attachment || !image->attachment->image) return;
  BindImageParts();
  // The row may last have shown the other author's picture at the same width, and
  // PlaceOnAuthorsSide would then skip the copy.
  ResetPlacement();
  PlaceOnAuthorsSide(image->isMyMessage, _image);
  SetTexts("", image->time);
  // The row loads only the small preview; the address of the full picture is handed out by OnTap.
  if (_imagePreview) _imagePreview->Load(image->attachment->image->urlPreview, 0.3f);
}

void PersonalDialogImageMessageWidget::Update() {
  PersonalDialogRowWidget::Update();
  // Repeats the placement for a row that had no width at setup or whose width has changed since.
  // At an unchanged width it returns early.
  if (auto* image = dynamic_cast<PersonalDialogImageMessageData*>(_data.get())) PlaceOnAuthorsSide(image->isMyMessage, _image);
}

void PersonalDialogImageMessageWidget::OnTap() {
  auto image = std::dynamic_pointer_cast<PersonalDialogImageMessageData>(_data);
  if (image && image->attachment && image->attachment->image && image->onImagePressed)
    image->onImagePressed(image->attachment->image->urlFull, image->userId);
}

void PersonalDialogImageTechWidget::OnCreated() {
  ChatMessageWidgetBase::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void PersonalDialogImageTechWidget::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  auto* tech = dynamic_cast<PersonalDialogImageMessageTechData*>(data.get());
  if (!tech) return;
  // Exactly one of the two labels shows: the upload in progress or its failure.
  Shown(_uploadText, !tech->isError);
  Shown(_errorText, tech->isError);
}

void VoiceMessageView::BindVoiceParts() {
  // A row's parts may come after the row's own component: they are bound once they are there.
  if (!_rectTransformContent) BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void VoiceMessageView::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  _data = data;
  auto* voice = dynamic_cast<PersonalDialogVoiceMessageData*>(data.get());
  if (!voice || !voice->attachment) return;
  BindVoiceParts();
  // Kept beside the record because OnTap passes it on to the voice callback.
  _attachmentVoice = voice->attachment;
  _isMyMessage = voice->isMyMessage;
  _colorType = _isMyMessage ? VoiceMessageColorType::Outcome : VoiceMessageColorType::Income;
  SetTexts("", voice->time);
  ResetPlacement();
  PlaceOnAuthorsSide(_isMyMessage, _rectTransformContent);
  // A recycled row starts from its own message's state, not from the last one it showed.
  _pressed = false;
  // Set ahead of the redraw, which then sees no change of state; that is why _pressed is cleared
  // by hand above.
  _shownState = voice->viewState;
  UpdateViewComponentsByState(*voice);
}

// Redraws the whole bubble from the record. While a voice plays this runs every frame, so it
// should stay free of loads and other slow work.
void VoiceMessageView::UpdateViewComponentsByState(const PersonalDialogVoiceMessageData& voice) {
  const VoiceMessageViewState state = voice.viewState;
  if (state != _shownState) {
    // The state a tap asked for has come: the button takes taps again.
    _pressed = false;
    _shownState = state;
  }
  const bool error = IsErrorState(state);
  if (_stateIcon) {
    _stateIcon->SetText(GetButtonSprite(DefaultVoiceButtonSettings(), state));
    // A template without a loading animation keeps the icon in the animated states too, so the
    // bubble is never left without a sign of its state.
    Shown(_stateIcon->sceneObject(), IsButtonImageActive(state) || !_loadingAnimation);
  }
  Shown(_loadingAnimation, IsAnimatedState(state));
  // The label counts the elapsed seconds while the voice plays, its length otherwise.
  const float duration = voice.attachment ? voice.attachment->duration : 0;
  const bool running = state == VoiceMessageViewState::Playing || state == VoiceMessageViewState::Resumed ||
                       state == VoiceMessageViewState::Paused;
  // Progress is a fraction of the length: 12 seconds at 0.5 show "00:06", and a voice that is not
  // running shows "00:12". A paused one keeps its elapsed time.
  const float shown = running ? duration * voice.progress : duration;
  char text[16];
  // The cast drops the fraction, so 6.9 shows as 06, and max holds back negative values. The
  // largest int has ten digits, which makes 14 characters with the prefix and the closing zero,
  // within the 16.
  std::snprintf(text, sizeof text, "00:%02d", std::max(0, static_cast<int>(shown)));
  if (_durationText) _durationText->SetText(text);
  Shown(_errorIcon, error);
  Shown(_downloadingPanel, state == VoiceMessageViewState::Downloading);
  Shown(_animatedSlider, state != VoiceMessageViewState::Downloading);
  if (auto* fill = _sliderFill ? engine::RectTransform::Of(_sliderFill) : nullptr) {
    auto* track = engine::RectTransform::Of(_animatedSlider);
    // Only the width changes: a track 200 wide at progress 0.25 gives a fill of 50. The clamp
    // keeps the fill inside the track when progress runs over.
    if (track) fill->SetSizeDelta({track->rect().width * std::clamp(voice.progress, 0.0f, 1.0f), fill->sizeDelta().y});
  }
  // An error colours the bubble the same way for both authors.
  const VoiceMessageColorType type = error ? VoiceMessageColorType::Error : _colorType;
  const VoiceMessageColorSetting colors = _colorSettings.GetColorSettingsByType(type);
  if (_bgImage) _bgImage->SetColor(colors.bgColor);
  if (_bgStroke) _bgStroke->SetColor(colors.strokeColor);
  // Every side and the error colours share one block: its texts and bar follow the fill.
  const VoiceInk ink = VoiceInkOn(colors.bgColor);
  if (_stateIcon) _stateIcon->SetColor(ink.text);
  if (_durationText) _durationText->SetColor(ink.text);
  if (_dateTxt) _dateTxt->SetColor(ink.date);
  Paint(_downloadingPanel, ink.text);
  Paint(_animatedSlider, ink.track);
  Paint(_sliderFill, ink.text);
}

// Changes only the record; the caller redraws afterwards.
void VoiceMessageView::OnProgressAnimationFinished(PersonalDialogVoiceMessageData& voice) {
  voice.progress = 0;
  voice.viewState = VoiceMessageViewState::Ready;
}

// While the voice runs, moves the progress on by frame time and redraws. Otherwise it redraws only
// when the record has changed behind the row's back.
void VoiceMessageView::Update() {
  auto voice = std::dynamic_pointer_cast<PersonalDialogVoiceMessageData>(_data);
  if (!voice || !voice->attachment) return;
  PlaceOnAuthorsSide(_isMyMessage, _rectTransformContent);
  const bool running = voice->viewState == VoiceMessageViewState::Playing || voice->viewState == VoiceMessageViewState::Resumed;
  if (!running) {
    // The second test catches a voice sent back to Ready with progress left over. At 0.4 it is set
    // to 0 and drawn once, and the next frame finds nothing to do. A paused voice keeps its
    // progress, so playing goes on from there.
    if (voice->viewState != _shownState || (voice->viewState == VoiceMessageViewState::Ready && voice->progress != 0)) {
      if (voice->viewState == VoiceMessageViewState::Ready) voice->progress = 0;
      UpdateViewComponentsByState(*voice);
    }
    return;
  }
  // The floor prevents a division by zero. A recording of length 0 ends on its first frame of 0.02
  // seconds, as 0.02 / 0.01 is over 1.
  const float duration = std::max(voice->attachment->duration, 0.01f);
  // With a length of 10 seconds, a frame of 0.02 seconds adds 0.002. The bar follows frame time
  // and is not read from the sound itself.
  voice->progress += engine::Time::deltaTime() / duration;
  // The bar's end returns the bubble to its start; the next play resets the service's pair.
  if (voice->progress >= 1.0f) OnProgressAnimationFinished(*voice);
  UpdateViewComponentsByState(*voice);
}

void VoiceMessageView::UpdateViewState(VoiceMessageViewState state) {
  auto voice = std::dynamic_pointer_cast<PersonalDialogVoiceMessageData>(_data);
  if (!voice) return;
  // The record is changed first and drawn at once, so the next Update finds _shownState equal to
  // it and does not draw again.
  voice->viewState = state;
  UpdateViewComponentsByState(*voice);
}

void VoiceMessageView::ApplyPlaybackState(PlaybackServiceState state) { UpdateViewState(ViewStateOfPlayback(state)); }

void VoiceMessageView::ApplySendingState(SendState state) {
  auto voice = std::dynamic_pointer_cast<PersonalDialogVoiceMessageData>(_data);
  if (!voice) return;
  // The record works out its own view state from the sending state, while playback and download
  // states are translated before they reach UpdateViewState.
  voice->ApplySendingState(state);
  UpdateViewComponentsByState(*voice);
}

void VoiceMessageView::SetDownloadingState(DownloadState state) { UpdateViewState(ViewStateOfDownload(state)); }

bool VoiceMessageView::loadingShown() const { return MessagesViews::IsShown(_loadingAnimation); }

VoiceMessageViewState VoiceMessageView::currentState() const {
  auto* voice = dynamic_cast<PersonalDialogVoiceMessageData*>(_data.get());
  return voice ? voice->viewState : VoiceMessageViewState::Ready;
}

std::string VoiceMessageView::GetVoiceRecordId() const {
  auto* voice = dynamic_cast<PersonalDialogVoiceMessageData*>(_data.get());
  return voice && voice->attachment ? voice->attachment->voiceGuid : "";
}

void VoiceMessageView::OnTap() {
  auto voice = std::dynamic_pointer_cast<PersonalDialogVoiceMessageData>(_data);
  if (!voice || !voice->onVoicePressed || !buttonInteractable()) return;
  // Set before the callback, because the callback may change the state at once, and the redraw for
  // that clears the flag. Set afterwards, it would stay on and block further taps until another
  // change of state.
  _pressed = true;
  voice->onVoicePressed(_isMyMessage, _attachmentVoice, voice->viewState);
}

void MessageStickerMessageWidget::OnCreated() {
  PersonalDialogRowWidget::OnCreated();
  BindParts();
}

void MessageStickerMessageWidget::BindParts() {
  // The row's parts may come after the row's own component: bound once they are there.
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void MessageStickerMessageWidget::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  _data = data;
  auto* sticker = dynamic_cast<MessageStickerMessageData*>(data.get());
  if (!sticker) return;
  BindParts();
  // Clear hides the whole row, so a row used again has to be shown first.
  Shown(sceneObject(), true);
  if (_categoryImage) _categoryImage->Load(UI::CurrentStickerImageUrl(std::to_string(sticker->stickerId)), 0.3f);
  SetTexts("", sticker->time);
  // A sticker changes sides through the alignment of its layout group and needs no placeholders or
  // known width.
  if (_layoutGroup)
    _layoutGroup->SetChildAlignment(sticker->isMyMessage ? engine::LayoutGroup::ChildAlignment::MiddleRight
                                                         : engine::LayoutGroup::ChildAlignment::MiddleLeft);
  _onStickerPressed = sticker->onStickerPressed;
}

void MessageStickerMessageWidget::OnStickerPressed() {
  auto sticker = std::dynamic_pointer_cast<MessageStickerMessageData>(_data);
  if (sticker && _onStickerPressed) _onStickerPressed(sticker);
}

// Empties the row for reuse: it is hidden and its picture dropped, so the old sticker does not
// flash up under the next one.
void MessageStickerMessageWidget::Clear() {
  Shown(sceneObject(), false);
  if (_categoryImage) _categoryImage->Reset();
}

void ClanInviteMessageView::OnCreated() {
  PersonalDialogRowWidget::OnCreated();
  BindInviteParts();
}

// The row's images and buttons may get their components after the row's own.
void ClanInviteMessageView::BindInviteParts() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void ClanInviteMessageView::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  _data = data;
  // Kept in its own type for the two button handlers. A record of another kind makes it null, and
  // both handlers then do nothing.
  _clanInviteMessageData = std::dynamic_pointer_cast<ClanInviteMessageData>(data);
  BindInviteParts();
  const auto& invite = _clanInviteMessageData;
  if (!invite) return;
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (_clanImg) {
    // Reset before loading, so the emblem of an earlier invite is not seen while the new one
    // arrives.
    _clanImg->Reset();
    Shown(_clanImg->sceneObject(), config && config->clans);
    if (config && config->clans) _clanImg->Load(config->clans->GetClanEmblemUrl(invite->toClan.iconId), 0.3f);
  }
  // A template with its own invite text leaves the common message part blank; otherwise the invite
  // goes into that common part.
  if (_inviteText) {
    _inviteText->SetText(invite->inviteText);
    SetTexts("", 0);
  } else {
    SetTexts(invite->inviteText, 0);
  }
  // Has to follow SetTexts, which has just written the clock text of time 0 into the date.
  if (_dateTxt) _dateTxt->SetText("");
  if (_clanName) _clanName->SetText(invite->toClan.clanName);
  if (_membersAmount) _membersAmount->SetText(std::to_string(invite->toClan.membersAmount));
  InitLeagueData(invite->toClan.leagueId);
  // Expiry is judged at this moment only: an invite that runs out while its row is in sight keeps
  // its buttons until the row is set up again.
  InitButtons(invite->isExpired(NowUnix()), invite->state);
}

void ClanInviteMessageView::InitLeagueData(uint32_t clanLeagueId) {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // Without a league list, both the cup and the name are hidden, whatever id the invite carries.
  const bool known = config && config->clanLeagueConfig && !config->clanLeagueConfig->leagues.empty();
  if (_leagueImg) {
    _leagueImg->Reset();
    Shown(_leagueImg->sceneObject(), known);
    if (known) _leagueImg->Load(config->GetClanLeagueCupImageUrl(static_cast<int>(clanLeagueId)), 0.3f);
  }
  if (_leagueName) {
    Shown(_leagueName->sceneObject(), known);
    _leagueName->SetText(known ? config->clanLeagueConfig->GetLeagueNameById(clanLeagueId) : "");
  }
}

std::string ClanInviteMessageView::leagueName() const { return _leagueName ? _leagueName->text() : std::string(); }
bool ClanInviteMessageView::leagueShown() const { return _leagueName && MessagesViews::IsShown(_leagueName->sceneObject()); }
bool ClanInviteMessageView::emblemShown() const { return _clanImg && MessagesViews::IsShown(_clanImg->sceneObject()); }
std::string ClanInviteMessageView::clanName() const { return _clanName ? _clanName->text() : std::string(); }
std::string ClanInviteMessageView::closedText() const {
  // The panel has to be asked as well, because InitButtons writes the text even while the panel is
  // hidden.
  return MessagesViews::IsShown(_expiredPanel) && _expireText ? _expireText->text() : std::string();
}
bool ClanInviteMessageView::buttonsShown() const {
  return _acceptButton && MessagesViews::IsShown(_acceptButton->sceneObject()) && _rejectButton &&
         MessagesViews::IsShown(_rejectButton->sceneObject());
}

// Sets the buttons and the closing notice together. Accepted comes first and shows neither, even
// past expiry; a rejected or expired invite shows the notice, and an open one the buttons.
void ClanInviteMessageView::InitButtons(bool isExpired, InviteState inviteState) {
  auto show = [](engine::Button* b, bool s) { if (b) Shown(b->sceneObject(), s); };
  if (inviteState == InviteState::Accepted) {
    show(_acceptButton, false);
    show(_rejectButton, false);
    Shown(_expiredPanel, false);
    return;
  }
  const bool closed = inviteState == InviteState::Rejected || isExpired;
  show(_acceptButton, !closed);
  show(_rejectButton, !closed);
  Shown(_expiredPanel, closed);
  // Rejected outranks expired: an invite that is both reads "Rejected".
  if (_expireText)
    _expireText->SetText(inviteState == InviteState::Rejected ? Text(LOC_KEY_REJECTED, "Rejected") : Text(LOC_KEY_EXPIRED, "Expired"));
}

void ClanInviteMessageView::OnAcceptInvitePressed() {
  auto invite = _clanInviteMessageData;
  if (!invite) return;
  // The buttons go before the callback runs, so a second tap cannot join twice. The state in the
  // record is not changed here, so a later setup draws whatever the record then says.
  if (_acceptButton) Shown(_acceptButton->sceneObject(), false);
  if (_rejectButton) Shown(_rejectButton->sceneObject(), false);
  // The pointer to fromClan is null when the invite has none. Otherwise it aims at what the invite
  // holds, so a receiver that needs it later has to copy the value.
  if (invite->onJoinPressed) invite->onJoinPressed(invite->inviteId, invite->fromClan ? &*invite->fromClan : nullptr, invite->toClan);
}

void ClanInviteMessageView::OnRejectInvitePressed() {
  auto invite = _clanInviteMessageData;
  if (!invite) return;
  // Shows the refusal at once, without waiting for an answer, and only in the row: the record's
  // own state is left to others. Refusing names the message and the clan, while accepting names
  // the invite.
  InitButtons(false, InviteState::Rejected);
  if (invite->onRejectPressed) invite->onRejectPressed(invite->messageId, invite->toClan.clanId);
}

}  // namespace Vorl

namespace {
// The flag exists only so that the lambda runs during static initialisation. Its order against
// globals of other source files is not fixed, so nothing here should depend on them. A new row
// widget needs its own line in this list.
[[maybe_unused]] const bool kPersonalDialogWidgetsRegistered = [] {
  using namespace Vorl;
  engine::ComponentRegistry::Register<PersonalDialogMyMessageWidget>("PersonalDialogMyMessageWidget");
  engine::ComponentRegistry::Register<PersonalDialogYourMessageWidget>("PersonalDialogYourMessageWidget");
  engine::ComponentRegistry::Register<PersonalDialogGiftMessageView>("PersonalDialogGiftMessageView");
  engine::ComponentRegistry::Register<PersonalDialogInitialMessageView>("PersonalDialogInitialMessageView");
  engine::ComponentRegistry::Register<PersonalDialogWardInitialMessageView>("PersonalDialogWardInitialMessageView");
  engine::ComponentRegistry::Register<PersonalDialogSystemTextView>("PersonalDialogSystemTextView");
  engine::ComponentRegistry::Register<PersonalDialogLinkMessageWidget>("PersonalDialogLinkMessageWidget");
  engine::ComponentRegistry::Register<PersonalDialogWeddingMessageWidget>("PersonalDialogWeddingMessageWidget");
  engine::ComponentRegistry::Register<PersonalDialogImageMessageWidget>("PersonalDialogImageMessageWidget");
  engine::ComponentRegistry::Register<PersonalDialogImageTechWidget>("PersonalDialogImageTechWidget");
  engine::ComponentRegistry::Register<VoiceMessageView>("VoiceMessageView");
  engine::ComponentRegistry::Register<MessageStickerMessageWidget>("MessageStickerMessageWidget");
  engine::ComponentRegistry::Register<ClanInviteMessageView>("ClanInviteMessageView");
  return true;
}();
}  // namespace
