#pragma once
// The chat line record in its least form: what the line lists need to pick a row template.

#include "ui/widgets/paging/ScrollUtilities.h"

namespace Vorl::Chat {

class ChatMessageDataBase : public Widgets::AScrollElementData {};

}  // namespace Vorl::Chat
