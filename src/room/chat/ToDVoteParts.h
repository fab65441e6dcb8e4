#pragma once
// The vote row of a truth-or-dare task line: one button per vote kind with its live count, and
// the panel that holds them, counts down the voting's time and sends the player's vote once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Subscription.h"
#include "net/records/TruthOrDareRecords.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Geometry.h"
#include "room/chat/ChatMessageParts.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Graphic;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {

class ShortProfile;
class ToDVote;
class ToDVoting;
struct ProductBasic;

class ToDVoteMessagePart : public Chat::BaseChatMessagePart, public virtual ::Vorl::UI::DeclaredParts {
 public:
  engine::Color defaultBackground{1, 1, 1, 0.18f};
  engine::Color selectedBackground{1, 0.79f, 0.25f, 1};
  engine::Color finishedBackground{1, 1, 1, 0.08f};
  engine::Color defaultText{1, 1, 1, 1};
  engine::Color selectedText{0.17f, 0.06f, 0.29f, 1};

  ~ToDVoteMessagePart() override;
  void Initialize(const std::shared_ptr<ToDVote>& vote, bool isSelected, bool isUpdatable);
  void SetSelected();
  void SetLocked();
  void Reset() override;
  void OnVotePressed();
  // The panel's press handler: the vote's kind and the button's place on the screen.
  std::function<void(Config::ToDVoteTypeEnum, engine::Rect)> onPressed;

  Config::ToDVoteTypeEnum id = Config::ToDVoteTypeEnum::NONE;
  int count = 0;
  bool isLocked() const;
  bool isSelectedLook() const;
  std::string countText() const;
  bool isCountShown() const;
  const std::string& imageUrl() const { return _imageUrl; }

 protected:
  void OnCreated() override;

 private:
  void ShowCount(int value);
  void Bind();
  bool _bound = false;
  VORL_PART_OR_OWN(engine::Graphic, _background);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _voteImage);
  VORL_BUTTON_OR_OWN(_button, OnVotePressed());
  VORL_OPTIONAL_PART(engine::Text, _countText);
  VORL_OPTIONAL_PART(engine::Text, _voteGlyph);
  RX::SubscriptionPtr _countSubscription;
  std::string _imageUrl;
  bool _selected = false;
};

class ToDVotePanelMessagePart : public Chat::BaseChatMessagePart, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr const char* STAT_PLC = "chat_vote_panel";

  ~ToDVotePanelMessagePart() override;
  void Initialize(const std::shared_ptr<ToDVoting>& voting, const std::vector<ToDVoteMessagePart*>& votes,
                  std::shared_ptr<ShortProfile> nameData, bool canVote);
  void SetVotesLocked();
  void SetVoteSelected(Config::ToDVoteTypeEnum id);
  void OnVotePressed(Config::ToDVoteTypeEnum id, engine::Rect rect);
  void OnVoteSuccess(const std::shared_ptr<std::vector<ProductBasic>>& products, engine::Rect rect);
  // The confirmed report, as the report dialog's yes runs it.
  void SendReport(engine::Rect rect);
  void Reset() override;
  engine::SceneObject* votesContainer() const { return _votesContainer; }
  const std::vector<ToDVoteMessagePart*>& votes() const { return _votes; }
  // The timer's text while the voting runs; empty once it has ended or when it had no time.
  std::string timerText() const;
  // How many reward flights the row has started.
  int flightsPlayed = 0;

 protected:
  void OnCreated() override;

 private:
  engine::Routine CountDown();
  void Bind();
  void SendChosenVote(Config::ToDVoteTypeEnum id, engine::Rect rect);
  bool _bound = false;
  // Where the votes sit: the template's "_votesContainer", else the panel itself.
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _templateVotesContainer, "_votesContainer");
  engine::SceneObject* _votesContainer = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _timer);
  VORL_OPTIONAL_PART(engine::Text, _timerText);
  std::vector<ToDVoteMessagePart*> _votes;
  std::shared_ptr<ShortProfile> _nameData;
  std::shared_ptr<ToDVoting> _voting;
  uint64_t _completedRegistration = 0;
  engine::RoutineHandle _countDown;
  // The reward's flight after a vote; stopped when the row is reset.
  engine::RoutineHandle _flyRoutine;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
