import QtQuick
import "../../Common"

// A row of tab headers; the active one is filled.
Rectangle {
    objectName: "_tabs"
    property var components: ["TabChanger"]
    width: 480; height: 64; radius: 32
    color: Theme.surfaceDim
    Row {
        anchors.centerIn: parent
        spacing: 6
        Repeater {
            model: ["Friends", "Top", "Guests"]
            Rectangle {
                objectName: "tab" + index
                property var components: ["Button", "TabPairColors"]
                signal clicked()
                width: 152; height: 52; radius: 26
                color: "transparent"
                Text {
                    objectName: "_text"
                    anchors.centerIn: parent
                    text: modelData
                    color: Theme.textOnDarkDim
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
    }
}
