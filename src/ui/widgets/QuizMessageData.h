#pragma once
// A quiz line of the room chat, made from the room's quiz push.

#include <memory>
#include <string>

#include "net/records/MessengerConfigRecords.h"
#include "net/records/ProductBasic.h"
#include "net/records/ShortProfile.h"

namespace Vorl {

struct QuizMessageData {
  Config::QuizType quizType{};
  std::string titleText;
  std::string emojiText;
  std::string descriptionText;
  std::shared_ptr<ProductBasic> reward;
  std::shared_ptr<ShortProfile> winner;
};

}  // namespace Vorl
