import QtQuick
import "../../Common"

// The coin packs that bring bonus goods: the sale's own picture as the background, the goods
// the packs bring in a row, and the way to the bank.
AnimatedDialog {
    id: root
    property var components: ["Animator", "CoinsBonusSalePromoDialogView"]
    panelWidth: 520
    panelHeight: 600
    Component.onCompleted: panel.z = 1

    // The template's own background, under the sale's picture until it has come.
    Rectangle {
        objectName: "_templateBack"
        anchors.fill: parent
        radius: Theme.radiusMedium
        color: "#3a2457"
        clip: true
        Image {
            objectName: "_remoteBack"
            property var components: ["RawPicture", "RemoteRawImage"]
            width: parent.width; height: parent.height
            fillMode: Image.PreserveAspectCrop
        }
    }
    Item {
        objectName: "_closeButton"
        property var components: ["Button"]
        signal clicked()
        z: 2
        width: 44; height: 44
        anchors { right: parent.right; top: parent.top; margins: 14 }
        Item {
            objectName: "_closeIcon"
            property var components: ["Image"]
            property color color: "white"
            anchors.fill: parent
            Text { anchors.centerIn: parent; text: "\u2715"; color: parent.color; font { family: Theme.fontFamily; pixelSize: 26 } }
        }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Column {
        objectName: "_descriptions"
        x: 30; y: 60; width: root.panelWidth - 60
        spacing: 10
        VText {
            objectName: "_descriptionTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Bonus goods with coins!"
            color: "white"
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        VText {
            objectName: "_descriptionText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "Every coin pack in the bank brings these goods as a gift."
            color: "white"
        }
    }
    Flow {
        objectName: "_giftsContainer"
        x: 30; y: 200; width: root.panelWidth - 60; height: 250
        spacing: 12
        property Component _itemTemplate: Component {
            // The good's card, with a gift on it until the good's picture has come (the picture
            // fades in by itself).
            Rectangle {
                width: 96; height: 96
                radius: Theme.radiusSmall; color: "#4d3370"
                Text { anchors.centerIn: parent; visible: good.status !== Image.Ready; text: "🎁"; font.pixelSize: 48 }
                Image {
                    id: good
                    property var components: ["RawPicture", "RemoteRawImage"]
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectFit
                }
            }
        }
    }
    PillButton {
        objectName: "_shopButton"
        width: 320
        text: "To the bank"
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
    }
}
