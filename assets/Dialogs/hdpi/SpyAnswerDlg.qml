import QtQuick
import "../../Common"

// The spy game's answer: the own word, one field for the description, the seconds left on a bar
// and the send button. It cannot be closed but by sending or by the stage's end.
AnimatedDialog {
    id: root
    property var components: ["Animator", "SpyAnswerDialogView"]
    // The bar's colours while the stage runs, and the ones it blends to in its last seconds.
    property string timerGradient: "#6c5ce7,#a29bfe"
    property string timerAlertGradient: "#d63031,#ff7675"
    panelWidth: 480
    panelHeight: 450
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 } text: "🕵️"; font.pixelSize: 52 }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 }
        text: "Your word"
        color: Theme.textOnLightDim
    }
    VText {
        objectName: "_wordText"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 122 }
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
        text: ""
    }
    // The field's frame and fill: both turn red when a send is refused.
    Rectangle {
        objectName: "_inputBackgroundBorder"
        property var components: ["Image"]
        anchors { fill: field; margins: -3 }
        radius: height / 2
        color: "#d8d0e6"
    }
    Rectangle {
        objectName: "_inputBackground"
        property var components: ["Image"]
        anchors.fill: field
        radius: height / 2
        color: "#f0ecf6"
    }
    VInputField {
        id: field
        objectName: "_input"
        color: "transparent"
        anchors { left: parent.left; right: parent.right; margins: 30; top: parent.top; topMargin: 186 }
        placeholderText: "Describe it without naming it"
    }
    // The seconds left on a bar that shrinks from its full width over the stage.
    Item {
        objectName: "_timer"
        property var components: ["SecCountdownTimerBack"]
        width: 236; height: 40
        anchors { horizontalCenter: parent.horizontalCenter; top: field.bottom; topMargin: 22 }
        Rectangle {
            id: timerBack
            objectName: "_timerBackground"
            property var components: ["Image", "UiGradient"]
            property var gradientStops: []
            property bool gradientVertical: false
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter }
            width: 236; height: 40; radius: 20
            gradient: Gradient {
                orientation: timerBack.gradientVertical ? Gradient.Vertical : Gradient.Horizontal
                GradientStop { position: 0; color: timerBack.gradientStops.length ? timerBack.gradientStops[0].color : "#6c5ce7" }
                GradientStop {
                    position: 1
                    color: timerBack.gradientStops.length ? timerBack.gradientStops[timerBack.gradientStops.length - 1].color : "#a29bfe"
                }
            }
        }
        VText { objectName: "_timerText"; anchors.centerIn: parent; color: "white"; font { pixelSize: Theme.fontTitle; bold: true } text: "" }
    }
    Rectangle {
        objectName: "_sendButton"
        property var components: ["Button"]
        signal clicked()
        width: 260; height: 64; radius: 32
        color: Theme.positive
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText { anchors.centerIn: parent; text: "Send"; color: "white"; font.bold: true }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
}
