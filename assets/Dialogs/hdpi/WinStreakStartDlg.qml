import QtQuick
import "../../Common"
import "../../Widgets/hdpi"

// The win streak's invitation: the race's header with its main prize, the players in so far
// (eight places) with their count, and the start. No close control: the start is the way on.
AnimatedDialog {
    property var components: ["Animator", "WinStreakStartDialogView"]
    panelWidth: 540
    panelHeight: 640
    Component.onCompleted: panel.z = 1
    component UserSlot: Item {
        property var components: ["WinStreakUserAvatar"]
        width: 64; height: 64
        Rectangle { objectName: "_selectedFrame"; anchors { fill: parent; margins: -4 } radius: width / 2; color: Theme.gold }
        Rectangle { anchors.fill: parent; radius: width / 2; color: "#ffd6e4" }
        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 32 }
        Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]; anchors.fill: parent
                fillMode: Image.PreserveAspectCrop }
    }
    WinStreakHeader {
        objectName: "_header"
        width: parent.width - 40
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }
    }
    Grid {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 250 }
        columns: 4; spacing: 22
        UserSlot { objectName: "_user0" }
        UserSlot { objectName: "_user1" }
        UserSlot { objectName: "_user2" }
        UserSlot { objectName: "_user3" }
        UserSlot { objectName: "_user4" }
        UserSlot { objectName: "_user5" }
        UserSlot { objectName: "_user6" }
        UserSlot { objectName: "_user7" }
    }
    VText {
        objectName: "_countText"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 430 }
        font { pixelSize: Theme.fontBody; bold: true }
    }
    PillButton {
        objectName: "_startButton"
        width: 300; height: 64
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
        text: "Join the race"
    }
}
