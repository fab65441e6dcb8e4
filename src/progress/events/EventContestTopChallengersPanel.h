#pragma once
// The box event's top of challengers: a prize row a rewarded place (its holder, or an empty
// stub), a row saying how much currency takes part while the player is not in the top, and a
// plain row for every other listed player. The rows are listed once a panel, on a recycling list
// that makes only the rows in sight, however many players the top lists.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "net/records/EventContestRecords.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/widgets/lists/ListAdapters.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vorl {

class ShortProfileReadOnly;
namespace Widgets {
class PlayerAvatar;
}

// A rewarded place's frame colour and medal.
struct EventContestTopRarityData {
  int32_t place = 0;
  engine::Color color;
  std::string medal;
};

using EventTopUserPressed = std::function<void(const ShortProfileReadOnly&)>;
// The preview press of a prize's effect: its kind, version and id.
using EventTopPreviewEffectClick = std::function<void(EffectType type, EffectVersion version, int32_t id)>;

class EventContestTopUserView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init(const Config::EventContestTopUser& user, EventTopUserPressed onUserClick);
  void Press();
  engine::Text* nameText() const { return _name; }
  engine::Text* pointsText() const { return _points; }
  engine::Text* placeText() const { return _place; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_OPTIONAL_PART(engine::Text, _name);
  VORL_OPTIONAL_PART(engine::Text, _points);
  VORL_OPTIONAL_PART(engine::Text, _place);
  VORL_OPTIONAL_BUTTON(_userBtn, Press());
  Config::EventContestTopUser _user;
  EventTopUserPressed _pressed;
};

// A rewarded place's prizes: the first product's count, then its effects in the small look (a
// tap hands the effect to the preview callback).
class EventContestTopRewardView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init(const Config::EventContestTopReward* reward, EventTopPreviewEffectClick onPreviewClick);
  engine::Text* coinsAmount() const { return _coinsAmount; }
  engine::SceneObject* prizePlaceholder() const { return _prizePlaceholder; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _prizePlaceholder);
  VORL_OPTIONAL_PART(engine::Text, _coinsAmount);
};

class EventContestTopPrizePlace : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init(const Config::EventContestTopReward& reward, const Config::EventContestTopUser* user, const EventContestTopRarityData* rarity,
            EventTopPreviewEffectClick onPreviewClick, EventTopUserPressed onUserClick);
  bool emptyStubShown() const;
  bool meShown() const;
  EventContestTopUserView* user() const { return _user; }
  EventContestTopRewardView* reward() const { return _reward; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_DECLARED_OPTIONAL_PART(EventContestTopRewardView, _reward);
  VORL_DECLARED_OPTIONAL_PART(EventContestTopUserView, _user);
  VORL_OPTIONAL_PART(engine::Image, _frame);
  VORL_OPTIONAL_PART(engine::Image, _medal);
  VORL_OPTIONAL_PART(engine::Text, _place);
  VORL_OPTIONAL_PART(engine::SceneObject, _meUserBg);
  VORL_OPTIONAL_PART(engine::SceneObject, _emptyUserStub);
};

class EventContestTopCommonPlace : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init(const Config::EventContestTopUser& user, EventTopUserPressed onUserPressed);
  bool meShown() const;
  EventContestTopUserView* user() const { return _user; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_DECLARED_OPTIONAL_PART(EventContestTopUserView, _user);
  VORL_OPTIONAL_PART(engine::SceneObject, _meUserBg);
};

class EventContestTopTextPlace : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init(int32_t points);
  engine::Text* text() const { return _text; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::Text, _text);
};

// One row of the top: a rewarded place with its holder (none: nobody yet), the line of what takes
// part, or a listed player's place; with the handlers its presses go to.
struct ChallengersTopEntry {
  enum class Kind { Prize, Threshold, Common };
  Kind kind = Kind::Common;
  Config::EventContestTopReward reward;
  std::optional<Config::EventContestTopUser> user;
  std::optional<EventContestTopRarityData> rarity;
  int32_t threshold = 0;
  EventTopUserPressed onUserPressed;
  EventTopPreviewEffectClick onPreviewEffectClick;
};

// A row of the list: it shows the one of its three looks its entry asks for.
class EventContestTopChallengerRow : public engine::Component, public virtual UI::DeclaredParts, public Widgets::IItemView<ChallengersTopEntry> {
 public:
  void Initialize(const ChallengersTopEntry& entry, std::function<void(const ChallengersTopEntry&)> itemPressed) override;
  // The look shown: an EventContestTopPrizePlace, EventContestTopTextPlace or EventContestTopCommonPlace.
  engine::Component* shown() const { return _shown; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_DECLARED_OPTIONAL_PART(EventContestTopPrizePlace, _prizeRow);
  VORL_DECLARED_OPTIONAL_PART(EventContestTopTextPlace, _thresholdRow);
  VORL_DECLARED_OPTIONAL_PART(EventContestTopCommonPlace, _commonRow);
  engine::Component* _shown = nullptr;
};

class ChallengersTopListAdapter : public Widgets::SimpleBaseOsaListAdapter<ChallengersTopEntry> {};

class EventContestTopChallengersPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Lists the rows from the event record's top; nothing without one, and nothing a second time.
  void Init(EventTopUserPressed onUserPressed, EventTopPreviewEffectClick onPreviewEffectClick);
  bool isInitialized() const { return _isInitialized; }
  // The rows listed, in order.
  const std::vector<ChallengersTopEntry>& entries() const { return _entries; }
  ChallengersTopListAdapter* list() const { return _topList; }
  // The look of the row bound to a list index once the list has laid it out; null when none is.
  engine::Component* RowAt(int index) const;
  engine::SceneObject* dailyText() const { return _dailyText; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(ChallengersTopListAdapter, _topList);
  VORL_OPTIONAL_PART(engine::SceneObject, _dailyText);
  std::vector<EventContestTopRarityData> _rarityData = {{1, engine::Color(1.0f, 0.79f, 0.25f), "emoji:🥇"},
                                                         {2, engine::Color(0.75f, 0.78f, 0.84f), "emoji:🥈"},
                                                         {3, engine::Color(0.80f, 0.52f, 0.30f), "emoji:🥉"}};
  bool _isInitialized = false;
  std::vector<ChallengersTopEntry> _entries;
};

}  // namespace Vorl
