import QtQuick
import "../../../Common"

// One equipped emoticon slot: the picture on a soft cell, with the marks its states show.
Item {
    property var components: ["Button", "OpacityGroup", "EmoticonSlotView"]
    property alias placeholder: placeholderText.text
    width: 72; height: 72
    Rectangle {
        objectName: "_editorBack"
        anchors { fill: parent; margins: -5 }
        radius: Theme.radiusMedium + 5
        color: "transparent"
        border { color: Theme.gold; width: 4 }
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusMedium
        color: Theme.panelSoft
        Text {
            id: placeholderText
            objectName: "_placeholder"
            anchors.centerIn: parent
            text: "🙂"
            font.pixelSize: 42
        }
        Image {
            objectName: "_emoticonImage"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors { fill: parent; margins: 8 }
            fillMode: Image.PreserveAspectFit
        }
    }
    Rectangle {
        objectName: "_lockIcon"
        anchors { right: parent.right; bottom: parent.bottom; margins: -4 }
        width: 32; height: 32; radius: 16
        color: Theme.textOnLight
        border { color: "white"; width: 2 }
        Text { anchors.centerIn: parent; text: "🔒"; font.pixelSize: 16 }
    }
    Rectangle {
        objectName: "_editBadge"
        anchors { right: parent.right; top: parent.top; margins: -6 }
        width: 32; height: 32; radius: 16
        color: Theme.accent
        border { color: "white"; width: 2 }
        Text { anchors.centerIn: parent; text: "✏️"; font.pixelSize: 15 }
    }
    Rectangle {
        objectName: "_rejectBadge"
        anchors { right: parent.right; top: parent.top; margins: -6 }
        width: 32; height: 32; radius: 16
        color: Theme.accentDark
        border { color: "white"; width: 2 }
        Text { anchors.centerIn: parent; text: "✕"; color: "white"; font { pixelSize: 17; bold: true } }
    }
}
