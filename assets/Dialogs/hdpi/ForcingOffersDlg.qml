import QtQuick
import "../../Common"

// The forcing offers: three discounted coin packs with their store prices, the offer's countdown
// or, once it has run out, the last-chance line.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ForcingOffersDialogView"]
    panelWidth: 500
    panelHeight: 560

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Text { x: 0; y: 20; width: root.panelWidth; horizontalAlignment: Text.AlignHCenter; text: "💰"; font.pixelSize: 56 }
    VText {
        objectName: "_descriptionText"
        x: 30; y: 96; width: root.panelWidth - 60; height: 44
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // One line above the countdown: a long line (the last chance) is set smaller.
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontBody
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Item {
        objectName: "_timer"
        property var components: ["Timer"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
        width: timerRow.width; height: 36
        Row {
            id: timerRow
            spacing: 6
            Text { text: "⏰"; font.pixelSize: 22 }
            Text { objectName: "_text"; color: Theme.accent; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
    }
    Rectangle {
        objectName: "_alertTimer"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 148 }
        width: 200; height: 40; radius: 20
        color: "#ffe3ea"
        visible: false
        Text { anchors.centerIn: parent; text: "⏳ 00:00"; color: Theme.accent; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 210 }
        spacing: 10
        Rectangle {
            objectName: "_offerItem0"
            property var components: ["ForcingOfferItem"]
            width: 144; height: 290; radius: Theme.radiusMedium
            color: "#f3eefc"
            Rectangle {
                anchors { right: parent.right; top: parent.top; margins: -8 }
                width: 104; height: 34; radius: 17
                color: Theme.accent
                Text {
                    objectName: "_salePercentText"
                    anchors.centerIn: parent
                    color: "white"; textFormat: Text.PlainText
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                }
            }
            Item {
                objectName: "_iconRect"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
                width: 100; height: 100
                Text { anchors.centerIn: parent; text: "🪙"; font.pixelSize: 70 }
            }
            Text {
                objectName: "_amountText"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 156 }
                color: Theme.textOnLight; textFormat: Text.PlainText
                font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
            }
            Rectangle {
                objectName: "_buyButton"
                property var components: ["Button"]
                signal clicked()
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
                width: 124; height: 48; radius: 24
                color: Theme.positive
                opacity: enabled ? 1 : 0.5
                StorePriceText {
                    anchors.centerIn: parent
                    color: "white"
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
        Rectangle {
            objectName: "_offerItem1"
            property var components: ["ForcingOfferItem"]
            width: 144; height: 290; radius: Theme.radiusMedium
            color: "#f3eefc"
            Rectangle {
                anchors { right: parent.right; top: parent.top; margins: -8 }
                width: 104; height: 34; radius: 17
                color: Theme.accent
                Text {
                    objectName: "_salePercentText"
                    anchors.centerIn: parent
                    color: "white"; textFormat: Text.PlainText
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                }
            }
            Item {
                objectName: "_iconRect"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
                width: 100; height: 100
                Text { anchors.centerIn: parent; text: "💰"; font.pixelSize: 70 }
            }
            Text {
                objectName: "_amountText"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 156 }
                color: Theme.textOnLight; textFormat: Text.PlainText
                font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
            }
            Rectangle {
                objectName: "_buyButton"
                property var components: ["Button"]
                signal clicked()
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
                width: 124; height: 48; radius: 24
                color: Theme.positive
                opacity: enabled ? 1 : 0.5
                StorePriceText {
                    anchors.centerIn: parent
                    color: "white"
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
        Rectangle {
            objectName: "_offerItem2"
            property var components: ["ForcingOfferItem"]
            width: 144; height: 290; radius: Theme.radiusMedium
            color: "#f3eefc"
            Rectangle {
                anchors { right: parent.right; top: parent.top; margins: -8 }
                width: 104; height: 34; radius: 17
                color: Theme.accent
                Text {
                    objectName: "_salePercentText"
                    anchors.centerIn: parent
                    color: "white"; textFormat: Text.PlainText
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                }
            }
            Item {
                objectName: "_iconRect"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
                width: 100; height: 100
                Text { anchors.centerIn: parent; text: "🏆"; font.pixelSize: 70 }
            }
            Text {
                objectName: "_amountText"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 156 }
                color: Theme.textOnLight; textFormat: Text.PlainText
                font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
            }
            Rectangle {
                objectName: "_buyButton"
                property var components: ["Button"]
                signal clicked()
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
                width: 124; height: 48; radius: 24
                color: Theme.positive
                opacity: enabled ? 1 : 0.5
                StorePriceText {
                    anchors.centerIn: parent
                    color: "white"
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
    }
}
