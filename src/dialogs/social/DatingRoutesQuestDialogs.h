#pragma once
// The dating routes' notice that a quest is done, in its newer look and in the older acceptance
// form: both send the player back to the story through the routes' own way back.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/Animator.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::FeatureDialogs {

// How the routes return to the story: `leaveSpeakersRoom` for the newer look, and whether the
// routes' screen opens whatever screen is current (the older form) or only when another shows.
using DatingRoutesReturnToStory = std::function<void(bool leaveSpeakersRoom, bool alwaysShowScreen)>;

struct DatingRoutesCompleteQuestDialogParameters {
  bool isSideQuest = false;
  int32_t energyAmount = 0;
  // The current character; an empty id: there is none.
  std::string girlId;
  std::string girlName;
  DatingRoutesReturnToStory returnToStory;
};

class DatingRoutesCompleteQuestDialogView;
class DatingRoutesCompleteQuestDialog
    : public UI::ADialogWith<DatingRoutesCompleteQuestDialogParameters, DatingRoutesCompleteQuestDialogView> {
 public:
  VORL_UI_MODEL(DatingRoutesCompleteQuestDialog)
  using ShowParameters = DatingRoutesCompleteQuestDialogParameters;
  static constexpr const char* kManId = "theo";
  static constexpr float kHandDelaySeconds = 1.f;
  void OnClickContinue();

 protected:
  void OnShownWithoutParameter() override;
};

class DatingRoutesCompleteQuestDialogView : public UI::AnimatedAppearDialogView<DatingRoutesCompleteQuestDialog> {
 public:
  void Fill(const DatingRoutesCompleteQuestDialogParameters& parameters);
  void OnBackgroundPressed();
  std::string title() const;
  std::string description() const;
  bool closeShown() const;
  bool handShown() const;

 private:
  engine::Routine ShowHandLater();
  engine::RoutineHandle _handWait;
  bool _backgroundCloses = true;
  VORL_PART(engine::Text, _title);
  VORL_PART(engine::Text, _description);
  VORL_BUTTON(_continueButton, OnClickContinue());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  VORL_OPTIONAL_BUTTON(_backgroundButton, OnBackgroundPressed());
  VORL_OPTIONAL_PART(engine::SceneObject, _girlImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _manImage);
  VORL_OPTIONAL_PART(engine::Animator, _handAnimator);
  void OnClickContinue();
};

struct DatingSimAcceptQuestDialogParameters {
  bool isDatingRoutes = false;
  bool isTutorial = false;
  DatingRoutesReturnToStory returnToStory;
};

class DatingSimAcceptQuestDialogView;
class DatingSimAcceptQuestDialog : public UI::ADialogWith<DatingSimAcceptQuestDialogParameters, DatingSimAcceptQuestDialogView> {
 public:
  VORL_UI_MODEL(DatingSimAcceptQuestDialog)
  using ShowParameters = DatingSimAcceptQuestDialogParameters;
  void OnClickContinue();

 protected:
  void OnParameter(const DatingSimAcceptQuestDialogParameters& parameters) override { _isDatingRoutes = parameters.isDatingRoutes; }

 private:
  bool _isDatingRoutes = false;
};

class DatingSimAcceptQuestDialogView : public UI::AnimatedAppearDialogView<DatingSimAcceptQuestDialog> {
 public:
  void Fill(const DatingSimAcceptQuestDialogParameters& parameters);
  void OnClickClose();
  void EndTutorial() { _isTutor = false; }
  bool isTutor() const { return _isTutor; }

 private:
  bool _isTutor = false;
  VORL_BUTTON(_continueButton, OnClickContinue());
  VORL_OPTIONAL_BUTTON(_closeButton, OnClickClose());
  VORL_OPTIONAL_PART(engine::SceneObject, _popupWithTextWithoutAutoHide);
  VORL_OPTIONAL_PART(engine::Animator, _handAnimator);
  void OnClickContinue();
};

struct DatingRoutesGalleryPhotoDialogParameters {
  std::string photoId;
  bool isFreePhoto = false;
  // Opened by the server's push: only the cross closes it.
  bool isCloseByCross = false;
  // Opened by itself, as the routes screen shows a newly unlocked photo.
  bool isAuto = false;
};

// One photo of the routes' gallery, shown large.
class DatingRoutesGalleryPhotoDialogView;
class DatingRoutesGalleryPhotoDialog
    : public UI::ADialogWith<DatingRoutesGalleryPhotoDialogParameters, DatingRoutesGalleryPhotoDialogView> {
 public:
  VORL_UI_MODEL(DatingRoutesGalleryPhotoDialog)
  using ShowParameters = DatingRoutesGalleryPhotoDialogParameters;
  // A free photo leaves with an interstitial advert.
  void OnHide() override;

 protected:
  // The server learns the photo was seen; the statistic counts the opening.
  void OnParameter(const DatingRoutesGalleryPhotoDialogParameters& parameters) override;
  void OnShownWithoutParameter() override;

 private:
  bool _isFreePhoto = false;
};

class DatingRoutesGalleryPhotoDialogView : public UI::AnimatedAppearDialogView<DatingRoutesGalleryPhotoDialog> {
 public:
  void Fill(const DatingRoutesGalleryPhotoDialogParameters& parameters);
  void OnClosePressed();

 private:
  bool _isCloseByCross = false;
  VORL_OPTIONAL_BUTTON(_closeCross, HideClick());
  VORL_OPTIONAL_BUTTON(_backgroundButton, OnClosePressed());
  VORL_OPTIONAL_PART(engine::SceneObject, _rewardTitle);
  VORL_DECLARED_PART(::RemoteRawImage, _photo);
};

}  // namespace Vorl::FeatureDialogs
