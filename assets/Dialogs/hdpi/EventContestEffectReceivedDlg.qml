import QtQuick
import "../../Common"

// The effect the collected pieces gave: its picture over turning rays, and how long it lasts.
AnimatedDialog {
    id: root
    property var components: ["Animator", "EventContestEffectReceivedDialogView"]
    // The rays turn to the vector's angle and back, a turn in `_duration` seconds, easing in and
    // out of each turn.
    property real _duration: 5
    property string _rotationVector: "0 0 25"
    property string _ease: "InOutSine"
    property int _direction: 1
    panelWidth: 500
    panelHeight: 560
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 36 }
        text: "A new effect!"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Item {
        id: stage
        width: 320; height: 320
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 }
        Item {
            objectName: "_rays"
            anchors.fill: parent
            Repeater {
                model: 8
                Rectangle {
                    width: 26; height: 320; radius: 13
                    anchors.centerIn: parent
                    rotation: index * 22.5
                    opacity: 0.35
                    gradient: Gradient {
                        GradientStop { position: 0; color: "transparent" }
                        GradientStop { position: 0.5; color: "#ffd36b" }
                        GradientStop { position: 1; color: "transparent" }
                    }
                }
            }
        }
        Text { anchors.centerIn: parent; text: "✨"; font.pixelSize: 110 }
        Image {
            objectName: "_rewardImage"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors { fill: parent; margins: 50 }
            fillMode: Image.PreserveAspectFit
        }
    }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        width: validText.implicitWidth + 40; height: 44; radius: 22
        color: Theme.accent
        Text { id: validText; objectName: "_usingTimeText"; anchors.centerIn: parent; color: "white"; textFormat: Text.PlainText
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
    }
}
