import QtQuick
import "../../Common"

// The house's places: occupied of all, an alert mark while some are free, and the hint a press
// shows while the house is not full.
Rectangle {
    id: info
    property var components: ["PetSlotsInfoView"]
    width: 150; height: 56
    radius: 28
    color: Theme.panel
    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
    Row {
        anchors.centerIn: parent
        spacing: 8
        Text { text: "🏠"; font.pixelSize: 28; anchors.verticalCenter: parent.verticalCenter }
        Text {
            objectName: "_slotCountText"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
    }
    Rectangle {
        objectName: "_alertIcon"
        anchors { right: parent.right; top: parent.top; margins: -4 }
        width: 22; height: 22; radius: 11
        color: Theme.accent
        Text { anchors.centerIn: parent; text: "!"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
    }
    Item {
        id: button
        objectName: "_button"
        property var components: ["Button"]
        signal clicked()
        anchors.fill: parent
        MouseArea { anchors.fill: parent; onClicked: button.clicked() }
    }
    Rectangle {
        anchors { top: parent.bottom; topMargin: 8; horizontalCenter: parent.horizontalCenter }
        width: 260; height: hint.implicitHeight + 20
        radius: Theme.radiusMedium
        color: Theme.panel
        visible: hint.visible
        Text {
            id: hint
            objectName: "_hint"
            x: 10; y: 10; width: parent.width - 20
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
            visible: false
        }
    }
}
