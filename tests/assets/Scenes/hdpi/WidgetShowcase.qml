import QtQuick
import "../../../../assets/Common"

// The gallery's stage for widgets.
Rectangle {
    property var components: ["WidgetShowcaseScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    Text {
        objectName: "_title"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 48 }
        color: "white"
        font { family: Theme.fontFamily; pixelSize: Theme.fontHeadline; bold: true }
    }
    Column {
        objectName: "_content"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 130 }
        spacing: 28
    }
}
