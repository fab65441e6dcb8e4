import QtQuick
import "../Widgets/hdpi"

// The frame of the Ocean and Space track dialogs: the event's title over its ladder and, below,
// the strip that names the way to more points.
AnimatedDialog {
    id: root
    property string title: ""
    property color topColor: "#2b6fb8"
    property color bottomColor: "#123a6b"
    // The ladder's colours, the character that climbs it and the event's points.
    property color trackTopColor: "#2b6fb8"
    property color trackBottomColor: "#123a6b"
    property string character: "🐠"
    property string pointsIcon: "🐚"
    panelWidth: 560
    panelHeight: 920
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        gradient: Gradient {
            GradientStop { position: 0; color: root.topColor }
            GradientStop { position: 1; color: root.bottomColor }
        }
    }
    VText {
        id: heading
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
        text: root.title
        color: Theme.textOnDark
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    CloseButton {
        objectName: "_closeButton"
        glyphColor: Theme.textOnDark
        anchors { right: parent.right; top: parent.top; margins: 14 }
    }
    RewardTrackView {
        objectName: "_rewardTrackView"
        topColor: root.trackTopColor
        bottomColor: root.trackBottomColor
        character: root.character
        anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: info.top; margins: 20 }
    }
    RewardTrackDialogInfoView {
        id: info
        objectName: "_dialogInfoView"
        pointsIcon: root.pointsIcon
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
    }
}
