import QtQuick
import "../../Common"
import "../../Widgets/hdpi/PayWall"

// Messages wait for the player: who wrote them, a pack that frees them, or deleting them.
AnimatedDialog {
    id: root
    property var components: ["Animator", "PayWallMessageRestrictionDialogView"]
    panelWidth: 480
    panelHeight: 600
    Component.onCompleted: panel.z = 1

    Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; color: Theme.panel }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 12 } }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 } text: "💌"; font.pixelSize: 64 }
    VText {
        objectName: "_title"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 104 }
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "{messages} new messages are waiting for you"
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 196 }
        spacing: -14
        // Each sender's photo over its framed stand-in; a slot without a sender takes no room.
        Repeater {
            model: 4
            Item {
                width: photo.visible ? 70 : 0; height: 70
                Rectangle {
                    anchors.fill: parent
                    visible: photo.visible
                    radius: Theme.radiusMedium
                    color: Theme.surfaceRaised
                    border { color: Theme.panel; width: 4 }
                    Text { anchors.centerIn: parent; text: "👤"; font.pixelSize: 34 }
                }
                Image {
                    id: photo
                    objectName: "_avatar" + (index + 1)
                    property var components: ["RawPicture", "RemoteRawImage"]
                    anchors { fill: parent; margins: 4 }
                    fillMode: Image.PreserveAspectCrop
                }
            }
        }
    }
    PayWallRewardBlock {
        objectName: "_rewardView"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 286 }
    }
    PillButton {
        objectName: "_buyButton"
        baseColor: Theme.positive
        edgeColor: Theme.positiveDark
        width: 320
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 100 }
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
    VText {
        objectName: "_deleteButton"
        property var components: ["Button"]
        signal clicked()
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        text: "Delete these messages"
        color: Theme.textOnLightDim
        font { pixelSize: Theme.fontSmall; underline: true }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
}
