import QtQuick
import "../../Common"
import "../../Widgets/hdpi" as W

// The season ends soon, to a player who bought the premium pass in an earlier season: how many prizes it collects at once, and its packs.
AnimatedDialog {
    id: root
    property var components: ["Animator", "VorlPassEndIsNearBuyInPastDialogView"]
    panelWidth: 540
    panelHeight: 800
    Component.onCompleted: panel.z = 1

    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#efe6ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "⏳"; font.pixelSize: 60 }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        objectName: "_seasonTitle"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        id: ending
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 114 }
        color: Theme.textOnLightDim
        text: "The season ends soon"
    }
    Item {
        objectName: "_timer"
        property var components: ["Timer"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 146 }
        width: timerRow.width; height: 36
        Row {
            id: timerRow
            spacing: 6
            Text { text: "⏰"; font.pixelSize: 22 }
            Text { objectName: "_text"; color: Theme.accent; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
    }
    Rectangle {
        id: season
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24; topMargin: 196 }
        height: 130
        radius: Theme.radiusLarge
        gradient: Gradient {
            GradientStop { position: 0; color: "#7b3fe4" }
            GradientStop { position: 1; color: "#c04fd8" }
        }
        VText { anchors.centerIn: parent; text: "Vorl Pass Premium"; color: "white"; font { pixelSize: 26; bold: true } }
        Image {
            objectName: "_seasonImage"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
        }
    }
    VText {
        objectName: "_promoText"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        anchors { horizontalCenter: parent.horizontalCenter; top: season.bottom; topMargin: 12 }
        color: Theme.textOnLight
    }
    Column {
        objectName: "_packsBlock"
        spacing: Theme.spacing
        anchors { horizontalCenter: parent.horizontalCenter; top: season.bottom; topMargin: 110 }
        W.VorlPassPack { objectName: "_pack0"; visible: false }
        W.VorlPassPack { objectName: "_pack1"; visible: false }
    }

    W.VorlPassPopupInfo {
        objectName: "_popupInfo"
        parent: root
        visible: false
        z: 10
    }
}
