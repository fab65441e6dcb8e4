import QtQuick
import "../../Common"

// The screen manager's own layers over every screen: the shadow that darkens the screens behind a
// dialog, the dialogs, the top layer's container and the touch blocker.
Item {
    anchors.fill: parent
    Rectangle {
        objectName: "_fullscreenShadow"
        anchors.fill: parent
        color: Theme.overlay
        visible: false
    }
    Item {
        objectName: "_dialogsContainer"
        anchors.fill: parent
    }
    Item {
        objectName: "_topUIContainer"
        anchors.fill: parent
    }
    Rectangle {
        objectName: "_touchBlocker"
        anchors.fill: parent
        color: "transparent"
        visible: false
        MouseArea { anchors.fill: parent }
    }
}
