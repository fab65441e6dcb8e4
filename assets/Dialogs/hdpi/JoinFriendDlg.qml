import QtQuick
import "../../Common"
import "../../Widgets/hdpi"

// The friends online as a grid of photos; with nobody online a message and a close button.
AnimatedDialog {
    id: root
    property var components: ["Animator", "JoinFriendDialogView"]
    panelWidth: 440
    panelHeight: (list.visible ? list.height : message.implicitHeight + 110) + 110
    Component.onCompleted: panel.z = 1

    // The list's tallest height: three rows of cells; a taller list scrolls.
    Item { objectName: "_maxViewportHeight"; visible: false; width: 1; height: 432 }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        objectName: "_title"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 }
        text: "Select a friend"
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Flickable {
        id: list
        objectName: "_playersList"
        property var components: ["ScrollPane"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 86 }
        width: grid.width; height: 140
        contentHeight: grid.height
        clip: true
        Grid {
            id: grid
            objectName: "_contentGrid"
            property var components: ["LayoutGroup"]
            property real cellWidth: 116
            property real cellHeight: 132
            columns: 3
            rowSpacing: 12; columnSpacing: 12
        }
    }
    VText {
        id: message
        objectName: "_descriptionError"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 86 }
        width: root.panelWidth - 60
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textOnLightDim
    }
    Rectangle {
        objectName: "_button"
        property var components: ["Button"]
        signal clicked()
        visible: false
        width: 220; height: 58; radius: 29
        color: Theme.accent
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 }
        VText { anchors.centerIn: parent; text: "OK"; color: "white"; font { pixelSize: Theme.fontBody; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }

    // One friend's cell, copied into the grid once for every friend online.
    property Component _profileButtonPrefab: Component { JoinFriendElement {} }
}
