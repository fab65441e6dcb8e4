import QtQuick

// An on/off switch for the Toggle handle.
Rectangle {
    id: toggle
    property bool checked: false
    property var components: ["Toggle"]
    width: 64
    height: 36
    radius: height / 2
    color: checked ? Theme.positive : "#8a7aa0"
    Rectangle {
        width: parent.height - 6; height: width; radius: width / 2
        y: 3
        x: toggle.checked ? toggle.width - width - 3 : 3
        color: "white"
    }
    MouseArea { anchors.fill: parent; onClicked: toggle.checked = !toggle.checked }
}
