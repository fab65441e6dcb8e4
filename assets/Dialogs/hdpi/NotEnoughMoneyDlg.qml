import QtQuick
import "../../Common"

// Not enough money: how many coins are missing, the one pack that covers them with its store
// price (and the price before a coins sale), the bank's offer widget and the coins for a video.
// The content is made from the variant the bank's options name ("default" or "NewStyle").
AnimatedDialog {
    id: root
    property var components: ["Animator", "NotEnoughMoneyDialogView"]
    panelWidth: 520
    panelHeight: 700
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Item {
        objectName: "_contentContainer"
        anchors.fill: parent
    }

    component ShortOfContent: Item {
        id: content
        property bool newStyle: false
        property var components: ["NotEnoughMoneyDialogContent"]
        width: parent ? parent.width : 520; height: parent ? parent.height : 700
        Text { x: 0; y: 22; width: content.width; horizontalAlignment: Text.AlignHCenter; text: "🪙"; font.pixelSize: 56 }
        VText {
            x: 30; y: 94; width: content.width - 60
            horizontalAlignment: Text.AlignHCenter
            text: "Not enough coins"
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        VText {
            objectName: "_description"
            x: 30; y: 140; width: content.width - 60
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textOnLightDim
            font { pixelSize: Theme.fontBody }
        }
        Column {
            x: 20; y: 186; width: content.width - 40
            spacing: 12
            BankOfferWidgets { objectName: "_bankWidget"; cardWidth: parent.width }
            Card {
                width: parent.width; height: content.newStyle ? 150 : 118
                radius: Theme.radiusMedium
                color: content.newStyle ? Theme.surfaceDim : Theme.panelSoft
                Image {
                    objectName: "_icon"
                    width: 72; height: 72
                    anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                    fillMode: Image.PreserveAspectFit
                }
                Row {
                    anchors { left: parent.left; leftMargin: 100; verticalCenter: parent.verticalCenter }
                    spacing: 6
                    Text {
                        objectName: "_coinsIcon"
                        anchors.verticalCenter: parent.verticalCenter
                        text: "🪙"; font.pixelSize: 28
                    }
                    Text {
                        objectName: "_packCoins"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        color: content.newStyle ? "white" : Theme.textOnLight
                        font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
                    }
                }
                StruckText {
                    objectName: "_oldCost"
                    visible: false
                    anchors { horizontalCenter: buy.horizontalCenter; bottom: buy.top; bottomMargin: 4 }
                    textFormat: Text.PlainText
                    color: content.newStyle ? "white" : Theme.textOnLightDim
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                }
                PillButton {
                    id: buy
                    objectName: "_buyButton"
                    baseColor: Theme.positive
                    edgeColor: Theme.positiveDark
                    implicitWidth: 170; implicitHeight: 60
                    anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter; verticalCenterOffset: 10 }
                    Text {
                        objectName: "_packCost"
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
            // Coins for a video, shown while the point is on.
            Card {
                objectName: "_adsPanel"
                visible: false
                width: parent.width; height: 76
                color: Theme.panelSoft; radius: Theme.radiusMedium
                Text { x: 16; anchors.verticalCenter: parent.verticalCenter; text: "🎬"; font.pixelSize: 32 }
                Row {
                    anchors { left: parent.left; leftMargin: 64; verticalCenter: parent.verticalCenter }
                    spacing: 6
                    Text { text: "🪙"; font.pixelSize: 24; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        objectName: "_adsCount"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        color: Theme.textOnLight
                        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                    }
                }
                PillButton {
                    objectName: "_adsButton"
                    text: "Watch"
                    implicitWidth: 150; implicitHeight: 52
                    anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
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

    property Component _content_default: Component { ShortOfContent {} }
    property Component _content_NewStyle: Component { ShortOfContent { newStyle: true } }
}
