import QtQuick
import "../../Common"

// The spy game's answer: the own word, the seconds left, one field for the description and the
// send button. It cannot be closed but by sending or by the stage's end.
AnimatedDialog {
    id: root
    property var components: ["Animator", "SpyAnswerDialogView"]
    panelWidth: 480
    panelHeight: 420
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    VText {
        objectName: "_timeText"
        anchors { right: parent.right; top: parent.top; margins: 20 }
        color: Theme.textOnLightDim
        font { pixelSize: Theme.fontTitle; bold: true }
        text: "30"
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
