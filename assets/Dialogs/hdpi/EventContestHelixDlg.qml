import QtQuick
import "../../Common"

// The helix event's main view in its first form: the tries the player holds and Play.
AnimatedDialog {
    id: dialog
    property var components: ["Animator", "EventContestHelixDialogView"]
    panelWidth: 480
    panelHeight: 380
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🌀"; font.pixelSize: 60 }
    }
    VText {
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        text: "Helix"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_triesText"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 }
    }
    PillButton {
        objectName: "_playButton"
        width: 320
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                text: "Play" }
    }
    PillButton {
        objectName: "_closeButton"
        width: 320
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                text: "Close" }
    }
}
