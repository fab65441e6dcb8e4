import QtQuick
import "../../Common"

// The season pass banner of the lobby: its icon, the level bar, the countdown and the reward or
// premium buttons of its looks.
Rectangle {
    id: banner
    property var components: ["Button", "VorlPassLobbyWidget"]
    signal clicked()
    width: 430; height: 140; radius: Theme.radiusLarge
    // Sizes follow the banner's, so the lobby can place it small.
    readonly property real unit: Math.min(width / 430, height / 140)
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: "#ff9a4d" }
        GradientStop { position: 1; color: "#ff4d79" }
    }
    MouseArea { anchors.fill: parent; onClicked: banner.clicked() }
    Rectangle {
        objectName: "_back"
        anchors.fill: parent; radius: parent.radius
        color: "transparent"
    }
    Text {
        anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
        text: "🎟️"; font.pixelSize: 64 * banner.unit
    }
    Image {
        objectName: "_seasonIcon"
        property var components: ["RawPicture", "RemoteRawImage"]
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        width: 84 * banner.unit; height: 84 * banner.unit
        fillMode: Image.PreserveAspectFit
    }
    Item {
        objectName: "_titleOutline"
        x: 24 * banner.unit; y: 18 * banner.unit; width: 260; height: 40
        Text { x: 1; y: 2; text: "Vorl Pass"; color: "#40000000"; font { family: Theme.fontFamily; pixelSize: Theme.fontTitle * banner.unit; bold: true } }
    }
    Text {
        objectName: "_titleText"
        x: 24 * banner.unit; y: 18 * banner.unit
        text: "Vorl Pass"
        color: "white"
        font { family: Theme.fontFamily; pixelSize: Theme.fontTitle * banner.unit; bold: true }
    }
    Item {
        objectName: "_vorlPassLevelProgress"
        property var components: ["VorlPassLevelProgress"]
        x: 24 * banner.unit; y: 60 * banner.unit; width: 250 * banner.unit; height: 46 * banner.unit
        Text {
            objectName: "_levelText"
            text: "1"
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Math.max(11, Theme.fontSmall * banner.unit); bold: true }
        }
        VImage {
            objectName: "_progressImage"
            property var components: ["Image"]
            y: 26 * banner.unit; width: 240 * banner.unit; height: 14 * banner.unit
            Rectangle { anchors.fill: parent; radius: 8; color: "#fff0b3" }
        }
        Rectangle { y: 26 * banner.unit; width: 240 * banner.unit; height: 14 * banner.unit; radius: 8; color: "#40000000"; z: -1 }
    }
    Rectangle {
        objectName: "_timerBack"
        x: 24 * banner.unit; y: 104 * banner.unit; width: timerText.implicitWidth + 18; height: 26 * banner.unit; radius: height / 2
        color: "#33000000"
        Item {
            objectName: "_timer"
            property var components: ["Timer"]
            anchors.fill: parent
            Text {
                id: timerText
                objectName: "_text"
                anchors.centerIn: parent
                text: ""
                color: "white"
                font { family: Theme.fontFamily; pixelSize: 14; bold: true }
            }
        }
    }
    PillButton {
        objectName: "_rewardButton"
        visible: false
        x: 24 * banner.unit; y: 64 * banner.unit; width: 170 * banner.unit; height: 46 * banner.unit
        text: "Collect"
    }
    PillButton {
        objectName: "_buyPremiumButton"
        visible: false
        x: 24 * banner.unit; y: 64 * banner.unit; width: 190 * banner.unit; height: 46 * banner.unit
        text: "Get premium"
    }
    Rectangle {
        objectName: "_saleSticker"
        visible: false
        anchors { right: parent.right; top: parent.top; margins: -6 }
        width: 64; height: 28; radius: 14
        color: Theme.gold
        Text { anchors.centerIn: parent; text: "SALE"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
    }
}
