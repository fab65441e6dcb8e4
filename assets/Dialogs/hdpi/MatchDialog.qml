import QtQuick
import "../../Common"

// The players who liked the player, one page each with the photo and the name: paged by a swipe,
// the page counter under them, and a button that opens the conversation with the one shown.
AnimatedDialog {
    id: dialog
    property var components: ["Animator", "MatchDialogView"]
    panelWidth: 500
    panelHeight: 560
    Component.onCompleted: panel.z = 1

    Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; color: Theme.panel }
    Rectangle {
        width: 110; height: 110; radius: 55
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -55 }
        Text { anchors.centerIn: parent; text: "💞"; font.pixelSize: 56 }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 10 } }
    VText {
        objectName: "_titleText"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 }
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Flickable {
        id: pager
        objectName: "_pager"
        property var components: ["HorizontalPager"]
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 120 }
        height: 220
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: width
        contentHeight: height
    }
    property Component _elementPrefab: Component {
        Item {
            property var components: ["MatchElement"]
            width: 500; height: 220
            Image {
                objectName: "_avatar"
                property var components: ["RawPicture", "PlayerAvatar"]
                width: 150; height: 150
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
                fillMode: Image.PreserveAspectCrop
            }
            VText {
                objectName: "_name"
                width: parent.width - 60
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 172 }
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: Theme.textOnLight
                font { pixelSize: 22; bold: true }
            }
        }
    }
    VText {
        objectName: "_countText"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 346 }
        textFormat: Text.PlainText
        color: Theme.textOnLightDim
    }
    VText {
        objectName: "_descriptionText"
        width: parent.width - 60
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 380 }
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: Theme.textOnLightDim
    }
    PillButton {
        objectName: "_mainButton"
        width: 320
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText { objectName: "_buttonText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true
                textFormat: Text.PlainText }
    }
}
