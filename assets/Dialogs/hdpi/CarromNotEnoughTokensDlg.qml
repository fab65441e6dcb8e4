import QtQuick
import "../../Common"

// The stake costs more tokens than the player has: the one pack that covers the lack.
AnimatedDialog {
    id: root
    property var components: ["Animator", "CarromNotEnoughTokensDialogView"]
    panelWidth: 540
    panelHeight: 350
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 10 } }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 } text: "🪙"; font.pixelSize: 54 }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
        text: "Not enough tokens"
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 146 }
        text: "This pack covers your stake"
        color: Theme.textOnLightDim
        font { pixelSize: Theme.fontSmall }
    }
    Rectangle {
        objectName: "_packView"
        property var components: ["CarromTokensPackView"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200 }
        width: 492; height: 108
        radius: Theme.radiusMedium
        color: Theme.panelSoft
        Text { anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter } text: "💰"; font.pixelSize: 48 }
        Image {
            objectName: "_packImage"
            property var components: ["RawPicture", "RemoteRawImage"]
            width: 64; height: 64
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            fillMode: Image.PreserveAspectFit
        }
        Column {
            anchors { left: parent.left; leftMargin: 90; verticalCenter: parent.verticalCenter }
            spacing: 2
            Text {
                objectName: "_titleText"
                width: 190
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: Theme.textOnLightDim
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
            }
            Row {
                spacing: 8
                Text {
                    objectName: "_countText"
                    textFormat: Text.PlainText
                    color: Theme.textOnLight
                    font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
                }
                StruckText {
                    objectName: "_oldCountText"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    color: Theme.textOnLightDim
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                }
            }
        }
        Text {
            objectName: "_discountText"
            anchors { right: buy.left; rightMargin: 18; top: parent.top; topMargin: 14 }
            textFormat: Text.PlainText
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
            Rectangle { z: -1; anchors { fill: parent; margins: -6; leftMargin: -8; rightMargin: -8 } radius: 14; color: Theme.gold }
        }
        PillButton {
            id: buy
            objectName: "_buyButton"
            baseColor: Theme.positive
            edgeColor: Theme.positiveDark
            implicitWidth: 150; implicitHeight: 60
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            Text {
                objectName: "_priceText"
                anchors.centerIn: parent
                width: parent.width - 12
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                textFormat: Text.PlainText
                color: "white"
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
        }
    }
    Item {
        objectName: "_spinner"
        property var components: ["OpacityGroup", "LoadingSpinner"]
        anchors.fill: parent
        visible: false
        Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; color: "#99ffffff" }
        MouseArea { anchors.fill: parent }
        Text { anchors.centerIn: parent; text: "⏳"; font.pixelSize: 48 }
    }
}
