import QtQuick
import Qt5Compat.GraphicalEffects
import "../../Common"

// Relations about to break up: the players' names, one a line.
AnimatedDialog {
    id: root
    property var components: ["Animator", "RelationsWarningDialogView"]
    panelWidth: 520
    panelHeight: 600
    property Component _playerPrefab: Component { PlayerWithName {} }

    // A player whose relation cools: the photo and the first name, cut short.
    component PlayerWithName: Column {
        property var components: ["PlayerWithCroppedNameView"]
        width: 96
        spacing: 4
        Rectangle {
            width: 80; height: 80; radius: 40; color: "#ffd6e4"
            anchors.horizontalCenter: parent.horizontalCenter
            Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 40 }
            Rectangle { id: avatarRound; visible: false; anchors.fill: parent; radius: width / 2 }
            Image { objectName: "playerAvatar"; property var components: ["RawPicture", "PlayerAvatar"]; anchors.fill: parent
                    fillMode: Image.PreserveAspectCrop; layer.enabled: true; layer.effect: OpacityMask { maskSource: avatarRound } }
        }
        Text { objectName: "name"; property var components: ["CroppedText"]; width: parent.width; horizontalAlignment: Text.AlignHCenter
               textFormat: Text.PlainText; elide: Text.ElideRight; color: Theme.textOnLight
               font { family: Theme.fontFamily; pixelSize: 18; bold: true } }
    }
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe3ee"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "💔"; font.pixelSize: 56 }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 12 } }
    // The title may take two lines; the players and the names follow below it.
    VText { id: title; objectName: "_title"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 76 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { objectName: "_text"; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText
            wrapMode: Text.WordWrap; color: Theme.textOnLightDim
            anchors { horizontalCenter: parent.horizontalCenter; top: players.bottom; topMargin: 16 } }
    Row {
        id: players
        objectName: "_players"
        spacing: 4
        anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom; topMargin: 16 }
    }
    PillButton {
        objectName: "_button"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        VText { objectName: "_buttonText"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
                text: "OK"; font { pixelSize: Theme.fontBody; bold: true } }
    }
}
