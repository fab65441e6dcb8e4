import QtQuick
import "../../Common"
import "../../Widgets/hdpi"

// The triple offer: three steps side by side under one countdown. A step shows its products and
// its price or free badge, or, once received, its photo piece.
AnimatedDialog {
    id: root
    property var components: ["Animator", "TripleOfferDialogView"]
    // Inside the window with a margin, as every dialog.
    panelWidth: 516
    panelHeight: 560

    component TripleStep: Rectangle {
        property var components: ["TripleOfferItemView"]
        width: 160; height: 300; radius: Theme.radiusMedium
        color: "#f3eefc"
        Image {
            objectName: "_remotePieceImage"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors { fill: parent; margins: 8 }
            fillMode: Image.PreserveAspectCrop
            visible: false
        }
        Item {
            objectName: "_contentPanel"
            anchors.fill: parent
            Column {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 }
                spacing: 8
                ProductSlotItem { objectName: "_productSlot0" }
                ProductSlotItem { objectName: "_productSlot1" }
                OfferSetShelf { anchors.horizontalCenter: parent.horizontalCenter }
            }
            Rectangle {
                objectName: "_button"
                property var components: ["Button"]
                signal clicked()
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                width: 144; height: 48; radius: 24
                color: Theme.positive
                opacity: enabled ? 1 : 0.5
                // A long price ("buy for 0.99 €") shrinks to the button rather than running past it;
                // the price text's hourglass stands in while the store's price has not come.
                StorePriceText {
                    objectName: "_buttonText"
                    anchors.centerIn: parent
                    width: parent.width - 16
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 11
                    color: "white"; textFormat: Text.PlainText
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
                Item {
                    objectName: "_spinner"
                    anchors.centerIn: parent
                    visible: false
                }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
    }

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Text { x: 0; y: 18; width: root.panelWidth; horizontalAlignment: Text.AlignHCenter; text: "💞"; font.pixelSize: 52 }
    WidgetTimer {
        objectName: "_timer"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 170 }
        spacing: 8
        TripleStep { objectName: "_offerItem0" }
        TripleStep { objectName: "_offerItem1" }
        TripleStep { objectName: "_offerItem2" }
    }
    Rectangle {
        objectName: "_hint"
        property var components: ["OpacityGroup", "PopupWithText"]
        visible: false
        width: 260; height: 90
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 14 }
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
    }
}
