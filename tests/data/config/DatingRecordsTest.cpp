// Dating-app first-run pages, the dating module and the dating routes.
#include <gtest/gtest.h>

#include "net/records/DatingRecords.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "support/TestSupport.h"

using namespace Vorl::Config;
using configtest::ExpectRoundTrip;
using configtest::Read;

namespace {

// Step ids run from 1 to 11 across the page kinds, so the id in a failed comparison tells which
// kind lost a key. Empty button lists are included because they have to be written back as empty
// lists, not left out. The popup pages carry a second button list beside their steps, and it must
// survive too.
TEST(DatingRecords, FirstRunPagesReadAndWriteEveryKey) {
  ExpectRoundTrip<DatingAppConfig>(R"({"bgUrlTemplate":"b","newBgUrlTemplate":"n",
      "singleButtonPages":{"steps":[{"stepId":1,"stepName":"s","bgName":"g","titleText":"t","imgName":"i",
        "buttons":[{"id":1,"nextStepId":2,"name":"n","text":"x","imgName":"ic","type":10,"isTransparentBg":true}]}]},
      "simpleInfoPages":{"steps":[{"stepId":2,"stepName":"s","bgName":"g","titleText":"t","description":"d","imgName":"i",
        "buttons":[]}]},
      "reviewPages":{"steps":[{"stepId":3,"stepName":"s","bgName":"g","comment":"c","author":"a","labelText":"l","buttons":[]}]},
      "twoButtonPages":{"steps":[{"stepId":4,"stepName":"s","bgName":"g","titleText":"t","description":"d",
        "isAlternative":true,"buttons":[]}]},
      "multiButtonPages":{"steps":[{"stepId":5,"stepName":"s","bgName":"g","titleText":"t","buttons":[]}]},
      "customButtonPages":{"steps":[{"stepId":6,"stepName":"s","bgName":"g","titleText":"t","buttons":[],"stepIds":[1],
        "newBgTemplate":"nb"}]},
      "popupPages":{"steps":[{"stepId":7,"stepName":"s","bgName":"g","popupType":3,"buttons":[]}],"buttons":[]},
      "registrationPage":{"steps":[{"stepId":8,"stepName":"s","bgName":"g","isLabelEnabled":true,"labelText":"l"}]},
      "infoPages":{"steps":[{"stepId":9,"stepName":"s","bgName":"g","titleText":"t","buttons":[]}]},
      "profilePages":{"steps":[{"stepId":10,"stepName":"s","bgName":"g","titleText":"t","description":"d","panelType":10,
        "buttons":[]}]},
      "universalPages":{"steps":[{"stepId":11,"stepName":"s","bgName":"g","titleText":"t","description":"d",
        "viewType":"v","imgName":"i","buttons":[]}]}})", "first run");
  // The photo flag is sampled as false because it defaults to true: with true in the sample, a
  // reader that skipped the key would go unnoticed.
  ExpectRoundTrip<DatingAppModuleConfig>(R"({"ux":{"customUserHud":true,"messageHint":{"disappearTime":5,"cooldown":10,
      "messageAmount":3}},"canSkipUploadPhoto":false})", "dating module");
  // The icon is read from "imgName", so "right" wins and the text under the member's own name is
  // ignored.
  EXPECT_EQ(Read<ButtonData>(R"({"iconName":"wrong","imgName":"right"})").iconName, "right");
  // An empty object is a valid module, and without the key uploading a photo can be skipped.
  EXPECT_TRUE(Read<DatingAppModuleConfig>("{}").canSkipUploadPhoto);
}

// One large sample walks the whole tree, from locations through girls, dialogs and lines down to
// answers, with the intro scenes and the gallery beside them.
TEST(DatingRecords, RoutesReadAndWriteEveryKey) {
  // Optional parts appear both empty and filled: the price is null in an answer's paid info and an
  // object in the location's, and the quest is null in a dialog and complete in an intro scene.
  // Both forms have to come back unchanged.
  ExpectRoundTrip<DatingRoutesConfig>(R"({"currentLocationId":"l1","girlAvatarTemplate":"a","girlRemoteSpritePrefabTemplate":"s",
      "isProgressAvailable":true,"locations":[{"id":"l1","currentGirl":"g1","currentSceneId":"s1",
        "girls":[{"id":"g1","name":"Ann","currentDialogCode":"d1","status":3,"dialogs":[{"code":"d1",
          "lines":[{"code":"c1","text":"Hi","isPaidContentTutorial":true,"isShowOffer":false,
            "answers":[{"code":"a1","flirtPoints":5,"text":"Hey","nextStep":"c2","paidInfo":{"sku":"s","price":null,"isAds":true}}],
            "opponent":{"prefabId":"p","spriteId":"sp","girlName":"Ann"},"overridePrefabId":"o","overrideSpriteId":"os",
            "nextStep":"c2","nextStepLocation":"l2","actor":"Ann","emotion":{"duration":1.5,"delay":0.5,"type":"smile",
            "isLoopReverse":true}}],
          "status":1,"quest":null,"isShowFooterHand":true,"prefabId":"p","spriteId":"s","paidInfo":null}]}],
        "intro":[{"id":"s1","actor":"Ann","actorName":"A","text":"t","isHideCharacters":true,
          "quest":{"type":"gift","internalLink":8,"photoId":"ph","isHideProgress":true,"questProgress":{"current":1,"max":3},
            "bannerText":"b","isHideRoomButton":true,"fulfillConditions":null,"hints":["gift"],
            "tutorialInfo":{"id":"t","giftCount":2,"giftId":7},"titleText":"tt","annotationText":"at","mainText":"mt",
            "buttonText":"bt","questButtons":[{"buttonText":"b","paidInfo":null,"internalLink":1}]},
          "animations":[{"duration":1.5,"type":"fade","isLocked":true,"delay":0.5}],"answers":[]}],
        "autoStartedDialogs":[{"girl":"g1","dialog":"d1"}],
        "paidInfo":{"sku":"s","price":{"count":5,"id":1},"title":"t","description":"d","buttonText":"b"},"status":4}],
      "photoGallery":{"photoTemplate":"p/{photoId}","items":[{"name":"Ann","photos":[{"photoId":"ph","isHot":true,
        "paidInfo":null,"status":6}]}]},
      "ds61Data":{"featuresEnabled":true,"hideDialogsTab":true,"dsScreenTutorial":true,"isPhotoPopupHard":true,
        "isPhotoPopupSoft":false},
      "progressBar":{"active":true,"rewards":[],"isClearPoints":true,"pointsCount":100,"currentPoints":5},
      "isHideDialogCounter":true,"isLocalPushEnabled":true,"isShowAlertIcon":true,"isForWoman":true,
      "bubblePaidPhotoDialogText":"b"})", "dating routes");
  // The selected user carries tasks although its user is null, so the writer has to keep the entry
  // and the null together.
  ExpectRoundTrip<GameOnboardingConfig>(R"({"datingRoutesOnboarding":{"isHideSkipButton":true,"selectedUsers":[{
      "user":null,"tasks":[{"type":3,"isCompleted":false,"title":"t"}]}]}})", "game onboarding");
}

TEST(DatingRecords, RouteSetters) {
  // The capture has to exist before the setter is called with a bad index, since the test looks
  // for the line logged by that call.
  vorltest::LogCapture log;
  auto location = Read<DatingRoutesLocation>(R"({"currentSceneId":"a","intro":[{"id":"a"},{"id":"b"}]})");
  // The index counts from zero into the intro list, and the id found there becomes the current
  // scene: index 1 is "b".
  location.SetNextSceneByIndex(1);
  EXPECT_EQ(location.currentSceneId, "b");
  // With two scenes, index 2 is the first one out of range. The setter then keeps the current
  // scene and logs the list size and the index.
  location.SetNextSceneByIndex(2);
  EXPECT_EQ(location.currentSceneId, "b");
  EXPECT_TRUE(log.Contains("Intro scene out of range intro.Count = 2 index = 2"));
  // A negative index is refused as well and leaves the scene as it was.
  location.SetNextSceneByIndex(-1);
  EXPECT_EQ(location.currentSceneId, "b");

  auto quest = Read<DatingRoutesQuest>(R"({"hints":["gift","room","gift"]})");
  // Only the first match is removed. From gift, room, gift the leading gift goes, and the later
  // one stays behind room, so the order of the rest is kept.
  quest.RemoveHintFromQuest("gift");
  EXPECT_EQ(quest.GetHints(), (std::vector<std::string>{"room", "gift"}));

  // The sample carries ds61Data because the tutorial setter below is reached through that optional
  // part. Both flags start true so that turning them off can be seen.
  auto config = Read<DatingRoutesConfig>(R"({"isProgressAvailable":true,"ds61Data":{"dsScreenTutorial":true}})");
  config.SetAllProgressComplete();
  // The id is stored as given: this configuration has no locations at all, and "l9" is still
  // accepted.
  config.SetCurrentLocation("l9");
  config.ds61Data->SetTutorialComplete();
  EXPECT_FALSE(config.isProgressAvailable);
  EXPECT_EQ(config.currentLocationId, "l9");
  EXPECT_FALSE(config.ds61Data->dsScreenTutorial);

  DatingRoutesOnboardingPartnerTask task;
  // A task built without JSON can be completed directly; completing it sets its flag.
  task.Complete();
  EXPECT_TRUE(task.isCompleted);
}

}  // namespace
