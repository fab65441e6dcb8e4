import QtQuick
import "../../../Common"

// One entry of the settings list: an emoji, a label and a chevron; the whole row is the button.
Rectangle {
    id: entry
    property alias icon: glyph.text
    property alias label: caption.text
    property var components: ["Button"]
    signal clicked()
    width: parent ? parent.width : 400
    height: 76
    radius: Theme.radiusMedium
    color: mouse.pressed ? Theme.surfaceRaised : Theme.surface
    Text { id: glyph; anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
           font.pixelSize: 32 }
    VText {
        id: caption
        anchors { left: glyph.right; leftMargin: 16; right: chevron.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
        color: Theme.textOnDark
        wrapMode: Text.NoWrap; elide: Text.ElideRight
        font { pixelSize: Theme.fontBody; bold: true }
    }
    Text { id: chevron; text: "›"; color: Theme.textOnDarkDim; font.pixelSize: 40
           anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter } }
    MouseArea { id: mouse; anchors.fill: parent; onClicked: entry.clicked() }
}
