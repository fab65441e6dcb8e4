import QtQuick
import "../../Common"

// One friend to join: a round photo over the name and age; the whole cell is the button.
Item {
    property var components: ["JoinFriendElementWidget"]
    width: 116; height: 132
    Rectangle {
        objectName: "_playerButton"
        property var components: ["Button"]
        signal clicked()
        anchors.fill: parent
        radius: Theme.radiusMedium
        color: Theme.panelSoft
        opacity: enabled ? 1 : 0.5
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Rectangle {
        id: ring
        width: 84; height: 84; radius: 42
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
        color: "#e3d5f7"
        border { color: Theme.accent; width: 3 }
        clip: true
        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 44 }
        Image {
            objectName: "_avatar"
            property var components: ["RawPicture"]
            anchors { fill: parent; margins: 3 }
            fillMode: Image.PreserveAspectCrop
        }
    }
    VText {
        objectName: "_name"
        anchors { horizontalCenter: parent.horizontalCenter; top: ring.bottom; topMargin: 8 }
        width: parent.width - 8
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideNone
        color: Theme.textOnLight
        font { pixelSize: Theme.fontSmall; bold: true }
    }
}
