import QtQuick
import "../../Common"

// Amount bars that fill frame by frame: a plain one and one with its "value/max" caption.
Card {
    width: 480; height: 200
    Column {
        x: 24; y: 24; spacing: 18
        Row {
            spacing: 14
            Text { text: "⭐"; font.pixelSize: 30; anchors.verticalCenter: parent.verticalCenter }
            Item {
                objectName: "_amountBar"
                property var components: ["AmountProgressBar"]
                width: 380; height: 24
                anchors.verticalCenter: parent.verticalCenter
                Rectangle {
                    objectName: "_bar"
                    property var components: ["Image"]
                    property real fillAmount: 1
                    anchors.fill: parent; radius: height / 2
                    color: "#33000000"
                    Rectangle { width: parent.width * parent.fillAmount; height: parent.height; radius: height / 2
                                visible: width > 0; color: Theme.gold }
                }
            }
        }
        Item {
            objectName: "_intBar"
            property var components: ["AmountIntTextProgressBar"]
            width: 432; height: 110
            Text { text: "Season pass level"; color: "white"
                   font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            Rectangle {
                objectName: "_bar"
                property var components: ["Image"]
                property real fillAmount: 1
                y: 44; width: parent.width; height: 40; radius: height / 2
                color: "#33000000"
                Rectangle {
                    width: parent.width * parent.fillAmount; height: parent.height; radius: height / 2
                    visible: width > 0
                    gradient: Gradient { orientation: Gradient.Horizontal
                                         GradientStop { position: 0; color: Theme.positive }
                                         GradientStop { position: 1; color: "#7be3a8" } }
                }
                Text { objectName: "_text"; anchors.centerIn: parent; color: "white"
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            }
        }
    }
}
