import QtQuick
import "../../Common"
import "../../Widgets/hdpi"

// The running sticker rush: the header (the set that counts, the target and the time left) above
// the ladder of levels, the last level on top.
AnimatedDialog {
    id: root
    property var components: ["Animator", "StickerRushDialogView"]
    panelWidth: 560
    panelHeight: 900
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        gradient: Gradient {
            GradientStop { position: 0; color: "#6a3ab8" }
            GradientStop { position: 1; color: "#3b1f73" }
        }
    }
    VText {
        id: title
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
        text: "Sticker Rush"
        color: Theme.textOnDark
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    CloseButton {
        objectName: "_closeButton"
        glyphColor: Theme.textOnDark
        anchors { right: parent.right; top: parent.top; margins: 14 }
    }
    StickerRushHeader {
        objectName: "_headerView"
        anchors { left: parent.left; right: parent.right; top: title.bottom; margins: 24; topMargin: 18 }
        height: 250
        z: 2
    }
    StickerRushView {
        objectName: "_stickerRushView"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; margins: 24; topMargin: 330 }
    }
    Rectangle {
        objectName: "_retroStoreHint"
        property var components: ["OpacityGroup", "PopupWithText"]
        visible: false
        width: 340; height: 90
        z: 3
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: 24; y: -11; z: -0.5 }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 14 }
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
        }
    }
}
