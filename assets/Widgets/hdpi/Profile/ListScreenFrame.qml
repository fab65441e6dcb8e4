import QtQuick
import "../../../Common"

// The frame of the profile's list screens: the background, the back button, the title, the
// spinner and the area for the list and its placeholder.
Rectangle {
    id: frame
    property alias title: titleText.text
    default property alias content: area.data
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }
    RoundButton { id: back; objectName: "_backButton"; glyph: "‹"; anchors { left: parent.left; top: parent.top; margins: Theme.spacing } }
    VText {
        id: titleText
        objectName: "_headerText"
        color: Theme.textOnDark
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        width: Math.min(implicitWidth, frame.width - 160)
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Item {
        id: area
        anchors { left: parent.left; right: parent.right; top: back.bottom; bottom: parent.bottom; margins: Theme.spacing }
    }
    Item {
        objectName: "_loadingSpinner"
        property var components: ["OpacityGroup", "LoadingSpinner"]
        anchors.centerIn: area
        width: 80; height: 80
        visible: false
        Text { anchors.centerIn: parent; text: "⏳"; font.pixelSize: 48 }
    }
}
