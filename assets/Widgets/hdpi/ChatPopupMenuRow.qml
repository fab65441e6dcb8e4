import QtQuick
import "../../Common"

// One row of the chat line menu: its action's name and a thin line below it.
Rectangle {
    property var components: ["ChatPopupMenuRow", "Button"]
    signal clicked()
    width: 230; height: 44; color: "transparent"
    Text { objectName: "_text"; property var components: ["LocalizeText"]; property string key: ""
           x: 18; anchors.verticalCenter: parent.verticalCenter
           font { family: Theme.fontFamily; pixelSize: 17 } }
    Rectangle { objectName: "_separator"; anchors.bottom: parent.bottom; x: 12; width: parent.width - 24; height: 1; color: "#1a000000" }
    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
}
