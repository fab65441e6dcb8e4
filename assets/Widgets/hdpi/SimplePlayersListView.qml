import QtQuick
import "../../Common"

// The clan's members, best first, with a thin line between rows and a hint for the points.
Item {
    property var components: ["SimplePlayersListView"]
    width: 520; height: 640
    property Component _rowTemplate: Component { PlayerDataView {} }
    property Component _separatorTemplate: Component {
        Rectangle { width: 460; height: 2; radius: 1; x: 20; color: "#33ffffff" }
    }
    Flickable {
        objectName: "_scroll"
        property var components: ["ScrollPane"]
        anchors.fill: parent
        contentHeight: list.height
        clip: true
        Column {
            id: list
            objectName: "_container"
            x: 10
            spacing: 8
        }
    }
    Column {
        objectName: "_placeholder"
        anchors.centerIn: parent
        spacing: 8
        visible: false
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "👥"; font.pixelSize: 56 }
        Text {
            text: "No members yet"
            color: Theme.textOnDarkDim
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
        }
    }
    Rectangle {
        objectName: "_hint"
        property var components: ["OpacityGroup", "PopupWithText"]
        width: 280; height: 96
        radius: Theme.radiusMedium
        color: Theme.panel
        visible: false
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle {
            objectName: "_arrow"
            width: 20; height: 20
            transform: Rotation { origin.x: 10; origin.y: 10; angle: 45 }
            color: Theme.panel
            x: parent.width / 2 - 10; y: parent.height / 2 - 10
            z: -0.5
        }
        Text {
            objectName: "_description"
            anchors.fill: parent; anchors.margins: 12
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
    }
}
