import QtQuick
import "../../Common"

// Icon buttons with count badges and a vertical level bar.
Row {
    spacing: 28
    Repeater {
        model: [["💌", "_counter"], ["🎁", "_limited"]]
        Rectangle {
            objectName: "cell" + index
            width: 96; height: 96; radius: Theme.radiusMedium
            color: Theme.surfaceRaised
            Text { anchors.centerIn: parent; text: modelData[0]; font.pixelSize: 52 }
            Badge {
                objectName: modelData[1]
                property var components: [index === 0 ? "Counter" : "CounterWithLimit"]
                anchors { right: parent.right; top: parent.top; margins: -8 }
                text: "0"
            }
        }
    }
    Rectangle {
        objectName: "_bar"
        property var components: ["VerticalProgressBar"]
        width: 36; height: 140; radius: 18
        color: "transparent"
        Rectangle {
            objectName: "_back"
            anchors.fill: parent; radius: 18
            color: Theme.surfaceDim
            Rectangle {
                objectName: "_progress"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 0; radius: 18
                gradient: Gradient { GradientStop { position: 0; color: Theme.gold } GradientStop { position: 1; color: Theme.accent } }
            }
        }
    }
    Text {
        objectName: "_agreement"
        property var components: ["TextMeshProLinkRaycaster"]
        width: 220
        wrapMode: Text.WordWrap
        color: "white"
        linkColor: Theme.gold
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        text: ""
    }
}
