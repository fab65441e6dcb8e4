import QtQuick
import "../../Common"

// New league levels were unlocked: the way to the leagues screen, at the highest league.
AnimatedDialog {
    property var components: ["Animator", "NewLeagueLevelsUnlockedDialogView"]
    panelWidth: 480
    panelHeight: 380
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#e3f2fd"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🔓"; font.pixelSize: 60 }
    }
    VText {
        id: title
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        text: "New leagues are open"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        width: parent.width - 70
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom; topMargin: 18 }
        font.pixelSize: Theme.fontBody
        text: "Climb higher than ever: new league levels with bigger prizes are waiting for you."
    }
    PillButton {
        objectName: "_goToLeaguesButton"
        width: 280; height: 60
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        text: "To the leagues"
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
}
