import QtQuick
import "../../Common"

// The prizes of an opened box, a claimed point or a collected task, one card per product.
AnimatedDialog {
    id: dialog
    property var components: ["Animator", "EventContestReceiveRewardDialogView"]
    panelWidth: 480
    panelHeight: 360
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 60 }
    }
    VText {
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        text: "Your prize"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 76 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Item {
        objectName: "_prizesPanel"
        property var components: ["PrizesPanel"]
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 124 }
        height: 120
        property Component _productPrefab: Component {
            Rectangle {
                property var components: ["ProductViewAdditionalImage"]
                width: 104; height: 110
                radius: Theme.radiusSmall
                color: Theme.surfaceDim
                // Stands in for the product's picture until it arrives.
                Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 } text: "🎁"; font.pixelSize: 46 }
                Image {
                    objectName: "_icon"
                    property var components: ["RawPicture", "RemoteRawImage"]
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
                    width: 56; height: 56
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    objectName: "_countText"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
                    color: Theme.gold
                    font { family: Theme.fontFamily; pixelSize: 20; bold: true }
                }
            }
        }
        Row {
            objectName: "_productContent"
            anchors.centerIn: parent
            spacing: 12
        }
    }
    PillButton {
        objectName: "_closeButton"
        width: 320
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                text: "Collect" }
    }
}
