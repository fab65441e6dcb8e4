import QtQuick
import "../../Common"

// The season pass banner of the lobby: its icon, the level bar, the countdown and the reward or
// premium buttons of its looks.
Rectangle {
    id: banner
    property var components: ["Button", "VorlPassLobbyWidget"]
    signal clicked()
    width: 430; height: 140; radius: Theme.radiusLarge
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
        text: "🎟️"; font.pixelSize: 64
    }
    Image {
        objectName: "_seasonIcon"
        property var components: ["RawImage", "RemoteRawImage"]
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        width: 84; height: 84
        fillMode: Image.PreserveAspectFit
    }
    Item {
        objectName: "_titleOutline"
        x: 24; y: 20; width: 260; height: 40
        Text { x: 1; y: 2; text: "Vorl Pass"; color: "#40000000"; font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
    }
    Text {
        objectName: "_titleText"
        x: 24; y: 20
        text: "Vorl Pass"
        color: "white"
        font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
    }
    Item {
        objectName: "_vorlPassLevelProgress"
        property var components: ["VorlPassLevelProgress"]
        x: 24; y: 66; width: 250; height: 50
        Text {
            objectName: "_levelText"
            text: "1"
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
        VImage {
            objectName: "_progressImage"
            property var components: ["Image"]
            y: 30; width: 240; height: 16
            Rectangle { anchors.fill: parent; radius: 8; color: "#fff0b3" }
        }
        Rectangle { y: 30; width: 240; height: 16; radius: 8; color: "#40000000"; z: -1 }
    }
    Rectangle {
        objectName: "_timerBack"
        x: 24; y: 100; width: timerText.implicitWidth + 22; height: 28; radius: 14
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
        x: 24; y: 70; width: 170; height: 48
        text: "Collect"
    }
    PillButton {
        objectName: "_buyPremiumButton"
        visible: false
        x: 24; y: 70; width: 190; height: 48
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
