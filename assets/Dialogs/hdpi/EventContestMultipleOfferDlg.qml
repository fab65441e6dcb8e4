import QtQuick
import "../../Common"

// The helix event's offer: its title and description, its packs (title, products, discount, the
// old price and the store's price), and the free try, taken once a period (the take button while
// it is due, else the countdown to it).
AnimatedDialog {
    id: root
    property var components: ["Animator", "EventContestMultipleOfferDialogView"]
    panelWidth: 560
    panelHeight: 720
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
    // A multiple offer pack's title and discount: the title keeps to the left of the discount's
    // badge, which stands over the pack's top right corner.
    component PackTop: Item {
        anchors.fill: parent
        Text { objectName: "_title"; width: parent.width - 80; x: 10; y: 8
               horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnLight
               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        Rectangle {
            anchors { right: parent.right; top: parent.top; margins: -6 }
            width: 64; height: 30; radius: 15; color: Theme.accent
            Text { objectName: "_discountText"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
                   font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
        }
    }
    Row {
        objectName: "_offerItems"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 176 }
        spacing: 10
        EventOfferPack { objectName: "_offer1"; width: 160; multiple: true; components: ["EventContestMultipleOfferPackView"]; PackTop {} }
        EventOfferPack { objectName: "_offer2"; width: 160; multiple: true; components: ["EventContestMultipleOfferPackView"]; PackTop {} }
        EventOfferPack { objectName: "_offer3"; width: 160; multiple: true; components: ["EventContestMultipleOfferPackView"]; PackTop {} }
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
