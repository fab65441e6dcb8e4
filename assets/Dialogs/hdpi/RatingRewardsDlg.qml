import QtQuick
import "../../Common"

// A medal won for a place in a ratings top: the medal with the times it was won, the place and
// the period, and the button that takes it and opens the medals.
AnimatedDialog {
    id: root
    property var components: ["Animator", "RatingRewardsDialogView"]
    panelWidth: 500
    panelHeight: 520
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Item {
        width: 180; height: 180
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
        Text { anchors.centerIn: parent; text: "🏅"; font.pixelSize: 96 }
        Image {
            objectName: "_medal"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
        }
        // How many times the medal was won, read as a count ("×3"), never as a place.
        Rectangle {
            objectName: "_counter"
            visible: false
            width: Math.max(54, timesRow.implicitWidth + 20); height: 54; radius: 27
            color: Theme.accent
            border { color: "white"; width: 3 }
            anchors { right: parent.right; bottom: parent.bottom }
            Row {
                id: timesRow
                anchors.centerIn: parent
                VText { anchors.verticalCenter: parent.verticalCenter; text: "×"; color: "white"; wrapMode: Text.NoWrap
                        font { pixelSize: Theme.fontBody; bold: true } }
                VText {
                    objectName: "_counterText"
                    color: "white"; wrapMode: Text.NoWrap
                    font { pixelSize: Theme.fontTitle; bold: true }
                    text: "1"
                }
            }
        }
    }
    VText {
        objectName: "_description"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 250 }
        font.pixelSize: Theme.fontBody
        text: ""
    }
    PillButton {
        objectName: "_okButton"
        width: 300
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            color: "white"; font.bold: true; wrapMode: Text.NoWrap
            text: "To the medals"
        }
    }
}
