import QtQuick
import "../../Common"

// The ring shop: every ring of the catalogue, the owned ones marked, the others with their price.
AnimatedDialog {
    id: root
    property var components: ["Animator", "WeddingRingShopDialogView"]
    panelWidth: 540
    panelHeight: 900
    property Component ringCellPrefab: Component {
        Rectangle {
            id: cell
            property var components: ["WeddingRingGridElement"]
            width: 235; height: 300; radius: Theme.radiusMedium
            color: "#fff4f7"
            Item {
                objectName: "_ringWithData"
                property var components: ["WeddingRingWithDataView"]
                anchors.fill: parent
                Item {
                    objectName: "_ringView"
                    property var components: ["WeddingRingView"]
                    width: 140; height: 140
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
                    Text { anchors.centerIn: parent; text: "💍"; opacity: 0.35; font.pixelSize: 80 }
                    Image { objectName: "_staticImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent }
                    Item { objectName: "_animationPlaceholder"; anchors.fill: parent }
                }
                Text { objectName: "_ringTitle"; width: parent.width - 20; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
                       textFormat: Text.PlainText; color: Theme.textOnLight
                       anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 158 }
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                Row {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 190 }
                    spacing: 4
                    Text { text: "❤"; color: Theme.accent; font.pixelSize: 20 }
                    Text { objectName: "_lovePoints"; textFormat: Text.PlainText; color: Theme.textOnLightDim
                           font { family: Theme.fontFamily; pixelSize: 20 } }
                }
            }
            Rectangle {
                objectName: "_ringButton"
                property var components: ["Button"]
                signal clicked()
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 180; color: "transparent"
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            Text { objectName: "_ownedText"; text: "Owned"; color: Theme.positive
                   anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
                   font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            Text { objectName: "_ownedMark"; text: "✓"; color: Theme.positive
                   anchors { right: parent.right; top: parent.top; margins: 10 } font { pixelSize: 28; bold: true } }
            Rectangle {
                objectName: "_actionButton"
                property var components: ["Button"]
                signal clicked()
                width: parent.width - 30; height: 56; radius: 28
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                color: enabled ? Theme.accent : "#c9a9b4"
                Text { objectName: "_actionText"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
                       font { family: Theme.fontFamily; pixelSize: 20; bold: true } }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
    }
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe3ee"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "💍"; font.pixelSize: 56 }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 12 } }
    VText { text: "Ring shop"; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.NoWrap
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 76 } font { pixelSize: Theme.fontTitle; bold: true } }
    Flickable {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 130; bottomMargin: 20 }
        contentHeight: grid.height
        clip: true
        Grid {
            id: grid
            objectName: "_ringsContainer"
            columns: 2; spacing: 16
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
