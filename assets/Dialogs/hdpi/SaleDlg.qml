import QtQuick
import "../../Common"

// The coins sale: a ribbon with the percent off, what the sale gives, the time left and the way to
// the bank. One design a sale type; "default" serves every type without its own.
AnimatedDialog {
    id: root
    property var components: ["Animator", "SaleDialogView"]
    panelWidth: 500
    panelHeight: 560
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Item {
        objectName: "_contentContainer"
        anchors.fill: parent
    }

    component SaleDesign: Item {
        id: design
        property var components: ["SaleDialogContent"]
        property color ribbonColor: "#f03d6e"
        property string emblem: "🪙"
        width: parent ? parent.width : 500; height: parent ? parent.height : 560
        Text { x: 0; y: 30; width: design.width; horizontalAlignment: Text.AlignHCenter; text: design.emblem; font.pixelSize: 84 }
        Rectangle {
            x: 40; y: 150; width: design.width - 80; height: 64
            radius: 14
            color: design.ribbonColor
            VText {
                objectName: "_ribbonText"
                anchors.centerIn: parent
                width: parent.width - 24
                horizontalAlignment: Text.AlignHCenter
                color: "white"
                font { pixelSize: Theme.fontTitle; bold: true }
            }
        }
        VText {
            objectName: "_descriptionText"
            x: 36; y: 240; width: design.width - 72
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textOnLight
            font { pixelSize: Theme.fontBody }
        }
        Item {
            objectName: "_timer"
            property var components: ["Timer"]
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 350 }
            width: timerRow.width; height: 36
            Row {
                id: timerRow
                spacing: 6
                Text { text: "⏰"; font.pixelSize: 22 }
                Text { objectName: "_text"; color: Theme.accent; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            }
        }
        PillButton {
            objectName: "goToShopButton"
            text: "To the store"
            baseColor: Theme.positive
            edgeColor: Theme.positiveDark
            implicitWidth: 300; implicitHeight: 64
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        }
    }

    property Component _content_default: Component { SaleDesign {} }
    property Component _content_blackfriday: Component { SaleDesign { ribbonColor: "#1f1f24"; emblem: "🛍️" } }
}
