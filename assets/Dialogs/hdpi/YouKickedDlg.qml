import QtQuick
import "../../Common"

// A kick from the seat: who kicked whom, the seconds left to stay, and the paid save (or, for a
// golden kick, that no save is possible).
AnimatedDialog {
    id: root
    property var components: ["Animator", "YouKickedDialogView"]
    panelWidth: 520
    panelHeight: 500
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    VText {
        objectName: "_text"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 28; margins: 24 }
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textOnLight
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Row {
        id: faces
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110 }
        spacing: 28
        Column {
            spacing: 8
            width: 150
            AvatarFrame {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 112; height: 112
                emoji: "🙂"
                Image {
                    objectName: "_senderAvatar"
                    property var components: ["RawPicture", "PlayerAvatar"]
                    anchors { fill: parent; margins: 5 }
                    fillMode: Image.PreserveAspectCrop
                }
            }
            VText {
                objectName: "_senderName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textOnLight
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -18
            text: "👢"
            font.pixelSize: 52
        }
        Column {
            spacing: 8
            width: 150
            AvatarFrame {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 112; height: 112
                fill: "#c7b6f2"
                emoji: "🙂"
                Image {
                    objectName: "_receiverAvatar"
                    property var components: ["RawPicture", "PlayerAvatar"]
                    anchors { fill: parent; margins: 5 }
                    fillMode: Image.PreserveAspectCrop
                }
            }
            VText {
                objectName: "_receiverName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textOnLight
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: faces.bottom; topMargin: 18 }
        spacing: 8
        Text { text: "⏳"; font.pixelSize: 26; anchors.verticalCenter: parent.verticalCenter }
        VText {
            objectName: "_timer"
            color: Theme.accent
            font { pixelSize: Theme.fontTitle; bold: true }
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    VText {
        objectName: "_goldenKickText"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 44 }
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "👑 A golden kick cannot be saved"
        color: Theme.textOnLightDim
        font.pixelSize: Theme.fontBody
    }
    Rectangle {
        objectName: "_kickSaveButton"
        property var components: ["Button"]
        signal clicked()
        width: 280; height: 64; radius: 32
        color: enabled ? Theme.positive : Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        Row {
            anchors.centerIn: parent; spacing: 8
            VText { text: "Stay for"; color: "white"; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
            VText { objectName: "_saveCostText"; color: "white"; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
            Text { text: "🪙"; font.pixelSize: 24; anchors.verticalCenter: parent.verticalCenter }
        }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
}
