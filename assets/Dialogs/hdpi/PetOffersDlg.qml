import QtQuick
import "../../Common"
import "../../Widgets/hdpi"

// The pets shop: the timed offer's widgets, food for coins and food with a pet box from the store.
AnimatedDialog {
    id: root
    property var components: ["Animator", "PetOffersDialogView"]
    panelWidth: 500
    panelHeight: 640
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: Theme.spacing } }
    Text {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
        text: "🍖"; font.pixelSize: 44
    }
    Flickable {
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 90; bottom: parent.bottom; bottomMargin: 20; leftMargin: 20; rightMargin: 20 }
        contentHeight: groups.height
        clip: true
        Column {
            id: groups
            width: parent.width
            spacing: 14
            Column { objectName: "_widgetOfferPlaceholder"; width: parent.width; spacing: 10 }
            Row { objectName: "_miniOfferPlaceholder"; spacing: 10 }
            Column { objectName: "_maxOfferPlaceholder"; width: parent.width; spacing: 10 }
        }
    }
    PetsProbabilityPopup { objectName: "_hint"; visible: false; z: 5 }

    property Component _realOfferWidgetPrefab: Component { PetRealOfferWidget { width: 460 } }
    property Component _miniOfferPackPrefab: Component {
        Card {
            property var components: ["PetOfferViewMini"]
            width: 145; height: 190
            radius: Theme.radiusMedium
            color: Theme.surface
            Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 } text: "🍖"; font.pixelSize: 44
                   visible: foodImg.status !== Image.Ready }
            Image { id: foodImg; objectName: "_foodImg"; property var components: ["RawPicture", "RemoteRawImage"]
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
                    width: 56; height: 56; fillMode: Image.PreserveAspectFit }
            Text { objectName: "_foodCount"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 76 }
                   textFormat: Text.PlainText; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
            Rectangle {
                objectName: "_buyButton"
                property var components: ["Button"]
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                width: 120; height: 42; radius: 21
                color: Theme.positive
                opacity: enabled ? 1 : 0.5
                Text { objectName: "_priceText"; anchors.centerIn: parent; textFormat: Text.StyledText; color: "white"
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            }
        }
    }
    property Component _maxOfferPackPrefab: Component {
        Card {
            property var components: ["PetOfferViewMax"]
            width: 460; height: 170
            radius: Theme.radiusMedium
            color: Theme.surface
            Text { objectName: "_title"; x: 16; y: 12; width: parent.width - 80; elide: Text.ElideRight
                   textFormat: Text.PlainText; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            Row {
                x: 16; y: 46
                spacing: 12
                Item {
                    width: 64; height: 64
                    Text { anchors.centerIn: parent; text: "🍖"; font.pixelSize: 40; visible: packFood.status !== Image.Ready }
                    Image { id: packFood; objectName: "_foodImg"; property var components: ["RawPicture", "RemoteRawImage"]
                            anchors.fill: parent; fillMode: Image.PreserveAspectFit }
                }
                Text { objectName: "_foodCount"; anchors.verticalCenter: parent.verticalCenter
                       textFormat: Text.PlainText; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
                Item {
                    width: 64; height: 64
                    Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 40; visible: packBox.status !== Image.Ready }
                    Image { id: packBox; objectName: "_petboxImg"; property var components: ["RawPicture", "RemoteRawImage"]
                            anchors.fill: parent; fillMode: Image.PreserveAspectFit }
                }
            }
            Text { objectName: "_description"; x: 16; y: 120; width: parent.width - 190; elide: Text.ElideRight
                   textFormat: Text.PlainText; color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
            Rectangle {
                objectName: "_infoButton"
                property var components: ["Button"]
                anchors { right: parent.right; top: parent.top; margins: 10 }
                width: 36; height: 36; radius: 18
                color: Theme.surfaceRaised
                Text { anchors.centerIn: parent; text: "i"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            }
            Rectangle {
                objectName: "_buyButton"
                property var components: ["Button"]
                anchors { right: parent.right; bottom: parent.bottom; margins: 14 }
                width: 150; height: 46; radius: 23
                color: Theme.positive
                opacity: enabled ? 1 : 0.5
                StorePriceText { anchors.centerIn: parent; color: "white"
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            }
        }
    }
}
