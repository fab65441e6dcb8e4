import QtQuick
import "../../Common"

// Text hints: a bubble that plays a pop when shown, one that goes at the next tap, a hint with
// one button and a hint with a row of buttons made from its settings.
Item {
    width: 500; height: 470
    Rectangle {
        objectName: "_hintWithText"
        property var components: ["Animator", "HintWithText"]
        property QtObject params: null
        property int pop: params ? params.isAnimTrigger || 0 : 0
        onPopChanged: popAnimation.restart()
        width: 300; height: 64; radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Text { objectName: "_text"; anchors.centerIn: parent; width: parent.width - 32; color: Theme.textOnLight
               horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody } }
        Rectangle { x: 36; y: parent.height - 8; width: 18; height: 18; rotation: 45; color: Theme.panel }
        SequentialAnimation on scale {
            id: popAnimation
            running: false
            NumberAnimation { to: 1.08; duration: 90 }
            NumberAnimation { to: 1.0; duration: 120 }
        }
    }
    Rectangle {
        objectName: "_hintWithAutoHide"
        property var components: ["HintWithAutoHide"]
        x: 320; y: 6
        width: 170; height: 52; radius: 26
        color: "#cc1e1333"
        Text { objectName: "_text"; anchors.centerIn: parent; color: "white"
               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
    }
    Rectangle {
        objectName: "_hintWithButton"
        property var components: ["HintWithButton"]
        y: 100
        width: 480; height: 150; radius: Theme.radiusLarge
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Text { objectName: "_hintText"; x: 24; y: 20; width: parent.width - 48; color: Theme.textOnLight
               wrapMode: Text.WordWrap; horizontalAlignment: Text.AlignHCenter
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody } }
        PillButton {
            objectName: "_button"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
            width: 200; height: 52; text: "OK"
            baseColor: Theme.positive; edgeColor: Theme.positiveDark
        }
    }
    Rectangle {
        objectName: "_hintWithButtons"
        property var components: ["HintWithButtons"]
        y: 270
        width: 480; height: 190; radius: Theme.radiusLarge
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Text { x: 24; y: 18; text: "What would you like to do?"; color: Theme.textOnLight
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        Column {
            objectName: "_buttonsContainer"
            x: 24; y: 60; spacing: 10
        }
        property Component _buttonTemplate: Component {
            PillButton {
                property var components: ["Button", "ButtonWithIdSpriteAndText"]
                width: 432; height: 52
                baseColor: Theme.surfaceRaised; edgeColor: Theme.surfaceDim
                Row {
                    anchors.centerIn: parent; anchors.verticalCenterOffset: -2; spacing: 10
                    VImage { objectName: "_image"; property var components: ["Image"]; width: 26; height: 26
                             anchors.verticalCenter: parent.verticalCenter }
                    Text { objectName: "_text"; color: "white"; anchors.verticalCenter: parent.verticalCenter
                           font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                }
            }
        }
    }
}
