import QtQuick
import "../../Common"

// A medal stage was reached: the medal, the words and the way to the medals screen.
AnimatedDialog {
    property var components: ["Animator", "AchievementMedalReceivedDialogView"]
    panelWidth: 480
    panelHeight: 440
    Component.onCompleted: panel.z = 1
    Item {
        width: 150; height: 150
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Rectangle { anchors.fill: parent; radius: 75; color: "#efe3ff" }
        Text { anchors.centerIn: parent; text: "🏅"; font.pixelSize: 80 }
        Image { objectName: "_medal"; property var components: ["RawPicture", "RemoteRawImage"]
                anchors { fill: parent; margins: 10 } fillMode: Image.PreserveAspectFit }
    }
    VText {
        id: title
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110 }
        text: "New medal!"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_description"
        width: parent.width - 70
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom; topMargin: 18 }
        font.pixelSize: Theme.fontBody
    }
    PillButton {
        objectName: "_toAchievementsButton"
        width: 300; height: 60
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        text: "To my medals"
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
}
