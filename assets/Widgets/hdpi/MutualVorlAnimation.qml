import QtQuick
import "../../Common"

// Over the whole table: the mutual-vorl animation a round's pair owns, and the promotion that
// slides in from the left after one has played.
Item {
    id: root
    width: 540; height: 700
    Item {
        objectName: "_mutualVorlAnimationPlayer"
        property var components: ["MutualVorlAnimationPlayer", "MutualVorlAnimationSoProvider"]
        property string mutualVorlAnimations: "1=vorl_hearts:2.5;2=vorl_kiss:3;3=vorl_fireworks:3.5"
        visible: false
        anchors.fill: parent
        Item {
            objectName: "_animationView"
            property var components: ["MutualVorlAnimationView"]
            anchors.fill: parent
            Item {
                objectName: "_skeletonGraphic"
                property var components: ["SkeletonAnimation"]
                property bool drawsSkeleton: false
                property string animationName: ""
                property real animationProgress: 0
                anchors.fill: parent
                visible: false
                Text {
                    visible: !parent.drawsSkeleton
                    anchors.centerIn: parent
                    text: "💞"
                    opacity: 1 - Math.abs(2 * parent.animationProgress - 1) * 0.6
                    font.pixelSize: 120 + 80 * Math.sin(Math.PI * parent.animationProgress)
                }
            }
        }
    }
    Item {
        objectName: "_mutualVorlAnimatedHint"
        property var components: ["MutualVorlAnimatedHint"]
        visible: false
        // Parked past the right edge; showing slides it in and, two seconds later, out again.
        x: parent.width; y: parent.height - 140; width: 300; height: 84
        Rectangle {
            objectName: "_animatedContainer"
            property var components: ["Button"]
            signal clicked()
            x: 10; width: 290; height: 84; radius: Theme.radiusMedium
            color: Theme.panel
            SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
            Row {
                anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
                spacing: 10
                Text { text: "💞"; font.pixelSize: 36; anchors.verticalCenter: parent.verticalCenter }
                VText {
                    width: 210
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Want a mutual vorl animation of your own?"
                    wrapMode: Text.WordWrap
                    color: Theme.textOnLight
                    font.pixelSize: Theme.fontSmall
                }
            }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
}
