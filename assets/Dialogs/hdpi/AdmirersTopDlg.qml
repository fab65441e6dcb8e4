import QtQuick
import "../../Common"

// The players who court the profile's owner, best first.
AnimatedDialog {
    property var components: ["Animator", "AdmirersTopDialogView"]
    panelWidth: 560
    panelHeight: 760
    VText {
        id: title
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 28 }
        text: "🌹 Admirers"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    ListView {
        objectName: "_osa"
        property var components: ["SimpleTopOsaListAdapter"]
        anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: room.top; margins: 24 }
        clip: true
        reuseItems: true
        cacheBuffer: 0
        spacing: 8
        delegate: VListItem {
            property var components: ["Button", "SimpleTopUserSlot"]
            signal clicked()
            width: ListView.view ? ListView.view.width : 0
            height: 76
            Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: "#f3ecff" }
            VText { objectName: "_place"; x: 14; width: 40; anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignHCenter; font { pixelSize: Theme.fontBody; bold: true } }
            Rectangle {
                id: photo
                x: 60; width: 56; height: 56; radius: 28; color: "#ffd6e4"
                anchors.verticalCenter: parent.verticalCenter
                Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 26 }
                Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]; anchors.fill: parent
                        fillMode: Image.PreserveAspectCrop }
            }
            VText { objectName: "_name"; anchors { left: photo.right; leftMargin: 14; right: points.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    wrapMode: Text.NoWrap; elide: Text.ElideRight; font { pixelSize: Theme.fontBody; bold: true } }
            VText { id: points; objectName: "_points"; anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                    color: Theme.accent; font { pixelSize: Theme.fontBody; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
    VText {
        objectName: "_stub"
        visible: false
        anchors.centerIn: parent
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        text: "Nobody courts you yet. Meet players in the rooms!"
        color: Theme.textOnLightDim
    }
    PillButton {
        id: room
        objectName: "_roomButton"
        width: 260; height: 60
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 }
        text: "To the room"
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
}
