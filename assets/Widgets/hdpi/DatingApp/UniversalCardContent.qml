import QtQuick
import "../../../Common"

// The "card" content of a universal page: a picture, a title, a description and its buttons.
Item {
    property var components: ["UniversalPageContent"]
    anchors.fill: parent
    property Component _buttonPrefab: Component { DatingAppButton {} }
    Image {
        objectName: "_bgImage"
        property var components: ["RawPicture", "RemoteRawImage"]
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
    }
    PagePicture { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    PageCard {
        PageTitle { objectName: "_titleText"; text: "One tip" }
        PageText { objectName: "_descriptionText"; text: "Send a gift to say hello" }
        Column { objectName: "_containerTransform"; width: parent.width; spacing: Theme.spacing }
    }
}
