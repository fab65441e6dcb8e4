import QtQuick
import "../../Common"

// A task button with the count of tasks waiting.
Rectangle {
    property var components: ["Button", "DailyTaskButton"]
    width: 84; height: 84
    radius: Theme.radiusMedium
    color: Theme.surfaceRaised
    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
    Text { anchors.centerIn: parent; text: "📋"; font.pixelSize: 40 }
    Badge {
        objectName: "_counter"
        property var components: ["Counter"]
        visible: false
        anchors { right: parent.right; top: parent.top; margins: -6 }
        text: "0"
    }
}
