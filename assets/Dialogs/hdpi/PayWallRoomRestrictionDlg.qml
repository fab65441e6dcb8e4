import QtQuick
import "../../Common"
import "../../Widgets/hdpi/PayWall"

// Rooms are locked for a while: the time left, a pack that opens them at once, or waiting.
AnimatedDialog {
    id: root
    property var components: ["Animator", "PayWallRoomRestrictionDialogView"]
    panelWidth: 480
    panelHeight: 600
    Component.onCompleted: panel.z = 1

    Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; color: Theme.panel }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 12 } }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 } text: "🔒"; font.pixelSize: 64 }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 104 }
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "Rooms are closed for a while"
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Item {
        objectName: "_timer"
        property var components: ["Timer"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 160 }
        width: timerRow.width; height: 36
        Row {
            id: timerRow
            spacing: 6
            Text { text: "⏰"; font.pixelSize: 22 }
            Text { objectName: "_text"; color: Theme.accent; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
    }
    PayWallRewardBlock {
        objectName: "_rewardView"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 214 }
    }
    PillButton {
        objectName: "_buyButton"
        baseColor: Theme.positive
        edgeColor: Theme.positiveDark
        width: 320
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 110 }
        // The hourglass of the price text stands in while the store's price has not come.
        StorePriceText {
            objectName: "_buyButtonText"
            anchors.centerIn: parent; anchors.verticalCenterOffset: -2
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        Item {
            objectName: "_spinner"
            property var components: ["OpacityGroup", "LoadingSpinner"]
            anchors.centerIn: parent
            width: 40; height: 40
            visible: false
        }
    }
    PillButton {
        objectName: "_waitButton"
        baseColor: Theme.panelSoft
        edgeColor: "#d6cfe3"
        width: 320; height: 56
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 34 }
        VText {
            objectName: "_waitButtonText"
            anchors.centerIn: parent; anchors.verticalCenterOffset: -2
            color: Theme.textOnLight
            font { pixelSize: Theme.fontSmall; bold: true }
        }
    }
}
