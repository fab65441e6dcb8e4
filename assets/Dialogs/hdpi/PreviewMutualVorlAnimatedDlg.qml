import QtQuick
import "../../Common"
import "../../Widgets/hdpi"

// A pair's mutual animation: the player's seat and a partner's, with the animation playing over
// them in a loop; under them an optional title, description and button.
AnimatedDialog {
    id: root
    property var components: ["Animator", "PreviewMutualVorlAnimatedDialogView"]
    panelWidth: 520
    // Without texts or a button the panel holds the animation only.
    panelHeight: texts.visible ? 600 : 390

    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 60 }
        width: root.panelWidth - 60; height: 300; radius: Theme.radiusMedium
        color: "#2b2340"
        clip: true
        Item {
            objectName: "_animatedPanel"
            property var components: ["MutualVorlAnimatedPanel"]
            anchors.fill: parent
            PlayerSlot { objectName: "_player"; x: 100; y: 150 }
            Item { objectName: "_fakePlace"; x: parent.width - 100 - 86; y: 150; width: 86; height: 104 }
            PlayerSlot { objectName: "_fakeWoman"; tint: "#f3a6c8"; visible: false }
            PlayerSlot { objectName: "_fakeMan"; tint: "#a9c6f5"; visible: false }
            // Over both seats, as the table plays it.
            Item {
                objectName: "_animationPlayer"
                property var components: ["MutualVorlAnimationPlayer", "MutualVorlAnimationSoProvider"]
                property string mutualVorlAnimations: "1=vorl_hearts:2.5;2=vorl_kiss:3;3=vorl_fireworks:3.5;12=vorl_hearts:2.5"
                visible: false
                anchors.fill: parent
                z: 3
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
                            anchors.verticalCenterOffset: -40
                            text: "💞"
                            opacity: 1 - Math.abs(2 * parent.animationProgress - 1) * 0.6
                            font.pixelSize: 80 + 50 * Math.sin(Math.PI * parent.animationProgress)
                        }
                    }
                }
            }
        }
    }
    Column {
        id: texts
        objectName: "_textsAndButtonContainer"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 380 }
        width: root.panelWidth - 60
        spacing: 14
        VText {
            objectName: "_title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        VText {
            objectName: "_description"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textOnLightDim
        }
        Item { objectName: "_buttonSpacer"; width: 1; height: 20 }
        PillButton {
            objectName: "_button"
            width: 320
            anchors.horizontalCenter: parent.horizontalCenter
            VText { objectName: "_buttonText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap }
        }
    }
}
