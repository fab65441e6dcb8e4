#pragma once
// The base of the room's quest hint controllers: it keeps the hint popup and the source of the
// current quest's hints, and answers whether a hint type belongs to the current quest.

#include <string>

namespace Vorl {
class IHintInfoProvider;
namespace Config {
class IHintInfo;
}
namespace Widgets {
class PopupWithTextInfo;
}
}  // namespace Vorl

namespace Vorl::Room {

class ARoomHintController {
 public:
  virtual ~ARoomHintController() = default;
  void Initialize(Widgets::PopupWithTextInfo* popupWithTextInfo, IHintInfoProvider* hintInfoProvider);
  bool isActive() const;
  // The provider's current hints, none without a provider.
  const Config::IHintInfo* hintInfo() const;
  bool IsHintInQuest(const std::string& hintType) const;
  virtual void Clear() { HideAndStopAllHints(); }
  // Derived controllers also stop their own hint routines.
  virtual void HideAndStopAllHints();
  void SendStatistic(const std::string& hintType) const;

 protected:
  Widgets::PopupWithTextInfo* _popupWithTextInfo = nullptr;
  IHintInfoProvider* _hintInfoProvider = nullptr;
};

}  // namespace Vorl::Room
