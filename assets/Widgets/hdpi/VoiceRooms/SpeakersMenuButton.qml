import QtQuick
import "../../../Common"

// One button of a speakers room's context menu; its caption is "_caption".
Rectangle {
    id: button
    property alias text: caption.text
    property var components: ["Button"]
    signal clicked()
    width: parent ? parent.width : 300
    height: 60
    radius: Theme.radiusMedium
    color: Theme.surface
    opacity: enabled ? 1 : 0.5
    Text {
        id: caption
        objectName: "_caption"
        anchors.centerIn: parent
        width: parent.width - 12
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: Theme.textOnDark
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
    }
    MouseArea { anchors.fill: parent; onClicked: button.clicked() }
}
