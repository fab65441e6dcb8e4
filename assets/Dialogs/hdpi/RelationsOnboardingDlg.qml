import QtQuick
import Qt5Compat.GraphicalEffects
import "../../Common"

// The relations' onboarding: the welcome page, then the three scenes over the skeleton stand-in
// (its clips named by scene, the current one shown as its emoji), each scene's captions fading in
// on its timeline, and the one button that moves it on.
AnimatedDialog {
    id: root
    property var components: ["Animator", "RelationsOnboardingDialogView"]
    // Wider than the canvas, so the rounded corners fall outside it: the scene fills the screen, and
    // everything in it keeps 30 units inside the canvas' edges.
    panelWidth: 600
    panelHeight: 960
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        gradient: Gradient {
            GradientStop { position: 0; color: "#5b1a4a" }
            GradientStop { position: 1; color: "#ff5c8a" }
        }
    }
    Item {
        objectName: "_welcomePanel"
        anchors.fill: parent
        Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200 } text: "💞"; font.pixelSize: 180 }
    }
    Item {
        objectName: "_animationPanel"
        anchors.fill: parent
        Item {
            objectName: "_starsGraphic"
            property var components: ["SkeletonAnimation"]
            property bool drawsSkeleton: false
            property var animations: ({"twinkle": 2.0})
            anchors.fill: parent
            Text { visible: !parent.drawsSkeleton; anchors { right: parent.right; top: parent.top; rightMargin: 60; topMargin: 30 } text: "✨"; font.pixelSize: 54 }
        }
        Item {
            id: story
            objectName: "_skeletonGraphic"
            property var components: ["SkeletonAnimation"]
            property bool drawsSkeleton: false
            property string animationName: ""
            property var animations: ({"Scene_1": 3.0, "Scene_2": 3.0, "Scene_3": 4.2})
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 }
            width: 360; height: 360
            Text {
                visible: !parent.drawsSkeleton
                anchors.centerIn: parent
                font.pixelSize: 150
                text: story.animationName === "Scene_3" ? "💍" : story.animationName === "Scene_2" ? "🥂" : "👋"
            }
        }
        Rectangle {
            width: 160; height: 160; radius: 80; color: "#ffe3ee"
            anchors { left: parent.left; top: parent.top; leftMargin: 70; topMargin: 60 }
            Image { objectName: "_playerAvatar"; property var components: ["RawPicture", "PlayerAvatar"]; anchors.fill: parent
                    fillMode: Image.PreserveAspectCrop; layer.enabled: true; layer.effect: OpacityMask { maskSource: avatarRound } }
            Rectangle { id: avatarRound; visible: false; anchors.fill: parent; radius: width / 2 }
        }
        Item {
            objectName: "_playerSmallAvatar"
            property var components: ["OpacityGroup"]
            width: 116; height: 116
            anchors { right: parent.right; top: parent.top; rightMargin: 60; topMargin: 320 }
            Rectangle {
                anchors.fill: parent; radius: 58; color: "#ffe3ee"
                Image { objectName: "_playerSmallAvatarImage"; property var components: ["RawPicture", "PlayerAvatar"]; anchors.fill: parent
                        fillMode: Image.PreserveAspectCrop; layer.enabled: true; layer.effect: OpacityMask { maskSource: smallAvatarRound } }
                Rectangle { id: smallAvatarRound; visible: false; anchors.fill: parent; radius: width / 2 }
            }
        }
        // One item a scene, its captions with the second they fade in, for how long, and the key
        // their text comes from (the player's gender appended).
        Item {
            objectName: "_sceneTexts"
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 470 }
            height: 60
            Item {
                objectName: "scene1Texts"; property string sceneName: "Scene_1"; anchors.fill: parent
                VText { objectName: "scene1Caption"; property real delay: 1.2; property real duration: 0.4
                        property string textKeyTemplate: "ostrel_relations_tutor_scene_1_caption_"
                        anchors.centerIn: parent; color: "white"; textFormat: Text.PlainText; font.bold: true }
            }
            Item {
                objectName: "scene2Texts"; property string sceneName: "Scene_2"; anchors.fill: parent
                VText { objectName: "scene2Caption"; property real delay: 1.0; property real duration: 0.4
                        property string textKeyTemplate: "ostrel_relations_tutor_scene_2_caption_"
                        anchors.centerIn: parent; color: "white"; textFormat: Text.PlainText; font.bold: true }
            }
            Item {
                objectName: "scene3Texts"; property string sceneName: "Scene_3"; anchors.fill: parent
                VText { objectName: "scene3Caption"; property real delay: 2.0; property real duration: 0.5
                        property string textKeyTemplate: ""; text: "❤ 1 · 2 · 3 · 4 · 5"
                        anchors.centerIn: parent; color: "white"; textFormat: Text.PlainText; font.bold: true }
            }
        }
    }
    VText {
        objectName: "_titleText"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: "white"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 260 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_descriptionText"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: "white"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 150 }
        font.pixelSize: Theme.fontBody
    }
    Item {
        objectName: "_buttonCanvas"
        property var components: ["OpacityGroup"]
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
        width: 320; height: 72
        PillButton {
            objectName: "_nextButton"
            anchors.fill: parent
            baseColor: Theme.positive; edgeColor: Theme.positiveDark
            VText { objectName: "_buttonText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true
                    wrapMode: Text.NoWrap; textFormat: Text.PlainText; text: "Next" }
        }
    }
}
