import QtQuick
import "../../Common"

// A pet's card to look at: its picture, stars, level, and what it yields sliding in below.
AnimatedDialog {
    property var components: ["Animator", "PetInfoDialogView"]
    panelWidth: 520
    panelHeight: 560
    Component.onCompleted: panel.z = 1
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Item {
        objectName: "_petInfoItem"
        property var components: ["PetInfoItem"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
        width: 280; height: 360
        PetCardBody { anchors.fill: parent }
        // The card's lower half: what the pet yields when its storage is full.
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
            height: 110
            radius: Theme.radiusMedium
            color: Theme.panelSoft
            PetResourceInfoRow {
                anchors.centerIn: parent
                spacing: 14
            }
        }
    }
    Item {
        id: resourceArea
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 430 }
        height: 80
        clip: true
        Rectangle {
            objectName: "_resourcePanel"
            x: -300; width: Math.max(140, kinds.implicitWidth + 40); height: 64; radius: 32
            color: Theme.surfaceDim
            // What the pet yields, filled from its production.
            Text { id: kinds; objectName: "_resourceKinds"; anchors.centerIn: parent; textFormat: Text.StyledText; font.pixelSize: 26 }
        }
    }
}
