import QtQuick
import "../../Common"

// What came to the pets: a card for each pet and the food, under a ribbon for more than one pet.
AnimatedDialog {
    id: root
    property var components: ["Animator", "PetsReceiveDialogView"]
    panelWidth: 380
    panelHeight: 560
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: Theme.spacing } }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 } text: "🐾"; font.pixelSize: 54 }
    Rectangle {
        objectName: "_ribbon"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 100 }
        width: ribbonText.implicitWidth + 48; height: 52
        radius: 26
        color: Theme.accent
        Text {
            id: ribbonText
            objectName: "_ribbonText"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
    }
    Flickable {
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 170; bottom: parent.bottom; bottomMargin: 110; leftMargin: 18; rightMargin: 18 }
        contentHeight: items.height
        clip: true
        Flow {
            id: items
            objectName: "_itemPlaceholder"
            width: parent.width
            spacing: 8
        }
    }
    PillButton {
        objectName: "_okButton"
        text: "Great!"
        baseColor: Theme.positive
        edgeColor: Theme.positiveDark
        width: 260
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
    }

    property Component _petPrefab: Component {
        Item {
            property var components: ["PetGridItem"]
            width: 84; height: 124
            PetCardBody { width: 160; height: 236; scale: 0.525; transformOrigin: Item.TopLeft }
        }
    }
    property Component _foodPrefab: Component {
        Rectangle {
            property var components: ["FoodGridItem"]
            width: 84; height: 124
            radius: Theme.radiusMedium
            color: Theme.surface
            Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 } text: "🍖"; font.pixelSize: 44 }
            Text {
                objectName: "_foodCount"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 78 }
                textFormat: Text.PlainText
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
            }
        }
    }
}
