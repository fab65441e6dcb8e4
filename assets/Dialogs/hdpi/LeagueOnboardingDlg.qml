import QtQuick
import "../../Common"

// The league opens to a newcomer: the companion (a skeleton stand-in whose clips are named by
// step, the current one shown as its emoji) tells the league in two stages; the nine captions,
// the stage's title and line, the player's avatars and the one button that moves it on.
AnimatedDialog {
    id: root
    property var components: ["Animator", "LeagueOnboardingDialogView"]
    // The skeletons' tint as the dialog fades out.
    property string canvasGroupMaterial: "#ffffffff"
    panelWidth: 600
    panelHeight: 1000
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        gradient: Gradient {
            GradientStop { position: 0; color: "#1b2a6b" }
            GradientStop { position: 1; color: "#6a1b9a" }
        }
    }
    Item {
        objectName: "_starsGraphic"
        property var components: ["SkeletonAnimation"]
        property bool drawsSkeleton: false
        property var animations: ({"twinkle": 2.0})
        anchors.fill: parent
        Text { visible: !parent.drawsSkeleton; anchors { right: parent.right; top: parent.top; margins: 30 } text: "✨"; font.pixelSize: 54 }
    }
    Item {
        objectName: "_animation1CanvasGroup"
        property var components: ["OpacityGroup"]
        anchors { left: parent.left; top: parent.top; margins: 30 }
        width: 200; height: 60
        Row {
            spacing: 10
            AvatarFrame {
                width: 56; height: 56
                Image { objectName: "_playerAvatar"; property var components: ["RawPicture", "PlayerAvatar"]
                        anchors { fill: parent; margins: 4 } fillMode: Image.PreserveAspectCrop }
            }
            VText { objectName: "_playerName"; anchors.verticalCenter: parent.verticalCenter; color: "white"; font.bold: true
                    textFormat: Text.PlainText; wrapMode: Text.NoWrap }
        }
    }
    Item {
        id: companion
        objectName: "_skeletonGraphic"
        property var components: ["SkeletonAnimation"]
        property bool drawsSkeleton: false
        property string animationName: ""
        property var animations: ({"animation_1": 1.5, "animation_2": 6.0, "animation_3": 3.5, "animation_4": 8.5, "animation_5": 2.0})
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110 }
        width: 360; height: 360
        Text {
            visible: !parent.drawsSkeleton
            anchors.centerIn: parent
            font.pixelSize: 150
            text: companion.animationName === "animation_5" ? "🏆" : companion.animationName === "animation_4" ? "💬" : "👑"
        }
    }
    Item {
        id: companion2
        objectName: "_skeletonGraphic2"
        property var components: ["SkeletonAnimation"]
        property bool drawsSkeleton: false
        property string animationName: ""
        property var animations: ({"scene_1": 1.0, "scene_2_1": 2.0, "scene_2_2": 2.0, "scene_2_3": 2.0, "scene_3": 1.5, "scene_3_loop": 2.0})
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110 }
        width: 360; height: 360
        Text {
            visible: !parent.drawsSkeleton
            anchors.centerIn: parent
            font.pixelSize: 150
            text: companion2.animationName.indexOf("scene_3") === 0 ? "🥇" : "🏁"
        }
    }
    // The player beside the companion and the table of places in the second stage.
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 480 }
        spacing: 16
        Repeater {
            model: ["_playerAvatar2", "_playerAvatar3", "_playerAvatar4"]
            Image {
                objectName: modelData
                property var components: ["RawPicture", "PlayerAvatar"]
                width: 64; height: 64
                fillMode: Image.PreserveAspectCrop
                AvatarFrame { anchors { fill: parent; margins: -4 } z: -1 }
            }
        }
    }
    Item {
        objectName: "_animation2CanvasGroup"
        property var components: ["OpacityGroup"]
        opacity: 0
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 560 }
        width: 300; height: 40
        VText { objectName: "_playerName2"; anchors.centerIn: parent; color: "white"; font.bold: true
                textFormat: Text.PlainText; wrapMode: Text.NoWrap }
    }
    // The captions of the first stage, in their places around the companion.
    Grid {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 610 }
        columns: 2; columnSpacing: 16; rowSpacing: 6
        Repeater {
            model: ["", "", "1st place", "2nd place", "3rd place", "Cups", "Prizes", "", ""]
            VText {
                objectName: "_text" + index
                width: 260
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: modelData
                color: "white"
                font { pixelSize: Theme.fontBody; bold: index < 2 }
            }
        }
    }
    VText {
        objectName: "_stageText"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: "white"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 190 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_stageDescriptionText"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: "#e0e0ff"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 130 }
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
