import QtQuick
import "../../Common"

// The helix event's offer: its title and description, and the free try, taken once a period
// (the take button while it is due, else the countdown to it).
AnimatedDialog {
    id: root
    property var components: ["Animator", "EventContestMultipleOfferDialogView"]
    panelWidth: 460
    panelHeight: 460
    Component.onCompleted: panel.z = 1

    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#efe6ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "💎"; font.pixelSize: 60 }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        objectName: "_title"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 72 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_description"
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 116 }
        color: Theme.textOnLightDim
    }
    Rectangle {
        objectName: "_contestFreeTry"
        property var components: ["EventContestFreeTryView"]
        width: 300; height: 200
        radius: Theme.radiusSmall
        color: "#f3eefc"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
            text: "Free try"
            font.bold: true
        }
        Item {
            objectName: "_productView"
            property var components: ["ProductView"]
            width: 64; height: 72
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 36 }
            Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 }
                   text: "🌀"; font.pixelSize: 40 }
            Image {
                objectName: "_icon"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 }
                width: 48; height: 48
                fillMode: Image.PreserveAspectFit
            }
            Text {
                objectName: "_countText"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 }
                color: Theme.gold
                font { family: Theme.fontFamily; pixelSize: 15; bold: true }
            }
        }
        PillButton {
            objectName: "_buyButton"
            width: 240
            text: "Take"
            baseColor: Theme.positive; edgeColor: Theme.positiveDark
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
        }
        Item {
            objectName: "_timer"
            property var components: ["Timer"]
            visible: false
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
            width: timerRow.width; height: 36
            Row {
                id: timerRow
                spacing: 6
                Text { text: "⏰"; font.pixelSize: 22 }
                Text { objectName: "_text"; color: Theme.accent; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            }
        }
    }
}
