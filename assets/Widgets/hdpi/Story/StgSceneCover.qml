import QtQuick
import "../../../Common"

// A level of the story: its colour by state, its title, or a lock while it is closed.
Item {
    property var components: ["StgSceneCover"]
    width: 130; height: 150
    Rectangle {
        objectName: "_btn"
        property var components: ["Button"]
        signal clicked()
        anchors.fill: parent
        radius: Theme.radiusMedium
        color: "transparent"
        Rectangle {
            objectName: "_bg"
            property var components: ["Image"]
            anchors.fill: parent
            radius: Theme.radiusMedium
            color: "#ff006f"
        }
        Text {
            objectName: "_title"
            anchors { fill: parent; margins: 10 }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        Text {
            objectName: "_lock"
            anchors.centerIn: parent
            text: "🔒"
            font.pixelSize: 48
            visible: false
        }
        MouseArea { anchors.fill: parent; enabled: parent.enabled; onClicked: parent.clicked() }
    }
}
