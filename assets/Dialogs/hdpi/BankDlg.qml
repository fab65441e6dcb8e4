import QtQuick
import "../../Common"

// The coin bank: the balance at the top, then the coin packs in a grid of cards, each with its
// coins, a sale badge and its store price on the buy button. The cells are made from the pack
// template at run time.
AnimatedDialog {
    id: root
    property var components: ["Animator", "BankDialogView"]
    panelWidth: 480
    panelHeight: 760
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Text { x: 0; y: 22; width: root.panelWidth; horizontalAlignment: Text.AlignHCenter; text: "🏦"; font.pixelSize: 56 }
    VText {
        objectName: "_titleText"
        x: 30; y: 96; width: root.panelWidth - 60
        horizontalAlignment: Text.AlignHCenter
        text: "Bank"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Rectangle {
        objectName: "_coinsPanel"
        property var components: ["CoinsPanel"]
        anchors.horizontalCenter: parent.horizontalCenter
        y: 146; height: 48; radius: 24
        width: balanceRow.implicitWidth + 32
        color: Theme.surfaceDim
        Row {
            id: balanceRow
            anchors.centerIn: parent
            spacing: 8
            VImage {
                objectName: "_coinsTarget"
                property var components: ["Image", "FlyingItemsTarget"]
                width: 26; height: 26
                anchors.verticalCenter: parent.verticalCenter
                emoji: "🪙"
            }
            Text {
                objectName: "_valueText"
                text: "0"
                color: "white"
                anchors.verticalCenter: parent.verticalCenter
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
        }
    }
    Rectangle {
        x: 20; y: 210; width: root.panelWidth - 40; height: 470
        radius: Theme.radiusMedium
        color: Theme.panelSoft
        Flickable {
            anchors { fill: parent; margins: 12 }
            clip: true
            contentHeight: grid.height
            Grid {
                id: grid
                objectName: "_packsContainer"
                columns: 3
                spacing: 12
            }
        }
    }
    VText {
        objectName: "_statusText"
        visible: false
        x: 30; y: 692; width: root.panelWidth - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: Theme.textOnLightDim
        font.pixelSize: Theme.fontSmall
    }

    property Component _packTemplate: Component {
        Card {
            property var components: ["BankPack"]
            width: 130; height: 190
            radius: Theme.radiusMedium
            color: Theme.panel
            Rectangle {
                objectName: "_bonusBadge"
                visible: false
                anchors { right: parent.right; top: parent.top; margins: 8 }
                width: bonus.implicitWidth + 16; height: 26; radius: 13
                color: Theme.accent
                Text {
                    id: bonus
                    objectName: "_bonusText"
                    anchors.centerIn: parent
                    color: "white"
                    font { family: Theme.fontFamily; pixelSize: 15; bold: true }
                }
            }
            Text { y: 22; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "🪙"; font.pixelSize: 46 }
            Text {
                objectName: "_coinsText"
                y: 84; width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
            }
            PillButton {
                objectName: "_buyButton"
                width: parent.width - 20; height: 48
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
                baseColor: Theme.positive; edgeColor: Theme.positiveDark
                Text {
                    objectName: "_priceText"
                    anchors.centerIn: parent; anchors.verticalCenterOffset: -2
                    color: "white"
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                }
            }
        }
    }
}
