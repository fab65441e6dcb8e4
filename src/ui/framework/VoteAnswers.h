#pragma once
// What the poll dialog asks of the polls: the answer and the decline sent back. The vote service
// answers it; the composition root hands it over in the dialogs' collaborator record. The poll's
// model, the dialog's parameter, is here too, for the service that builds it and the dialog.

#include <functional>
#include <string>
#include <vector>

#include "net/records/PollRecords.h"

namespace Vorl {

struct VoteModel {
  Config::VoteTypeEnum id = Config::VoteTypeEnum::None;
  std::string title;
  std::string description;
  std::vector<Config::VoteAnswerInfo> answers;
  std::vector<ProductBasic> rewards;
  std::string sendButtonText;
  std::string declineButtonText;
  std::string hintText;

  VoteModel() = default;
  explicit VoteModel(const Config::VoteItemInfo& info)
      : id(info.id), title(info.title), description(info.description), answers(info.answers), rewards(info.rewards),
        sendButtonText(info.sendButtonText), declineButtonText(info.declineButtonText), hintText(info.hintText) {}
};

}  // namespace Vorl

namespace Vorl::UI {

class IVoteAnswers {
 public:
  virtual void SendVoteAnswer(Config::VoteTypeEnum voteId, const std::string& answerId, const std::string& text,
                              std::function<void()> onCompleted, std::function<void(const std::string&)> onError) = 0;
  virtual void SendDecline(Config::VoteTypeEnum voteId) = 0;

 protected:
  ~IVoteAnswers() = default;
};

}  // namespace Vorl::UI
