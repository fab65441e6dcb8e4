import QtQuick
import "../../Common"

// The first-run flow's screen: the pages are made under the container, one shown at a time.
Rectangle {
    property var components: ["DatingAppScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    Item {
        objectName: "_pagesContainer"
        anchors.fill: parent
    }
}
