import QtQuick
import "../../Common"

// The room chat's voice switches: the room's sound and the microphone, each with a spinner while
// the voice channel connects and a light once it runs.
Rectangle {
    id: root
    property var components: ["VoicePanelView"]
    width: switches.implicitWidth + 24; height: 72; radius: 36
    color: Theme.surfaceRaised
    component VoiceSwitch: Item {
        property alias switchName: toggle.objectName
        property alias spinnerName: spinner.objectName
        property alias lightName: light.objectName
        property string icon: "🔊"
        width: 136; height: 56
        Text { x: 4; anchors.verticalCenter: parent.verticalCenter; text: parent.icon; font.pixelSize: 28 }
        VToggle { id: toggle; property var components: ["Toggle", "Switch"]; x: 42; anchors.verticalCenter: parent.verticalCenter }
        Text { id: spinner; visible: false; anchors { right: parent.right; verticalCenter: parent.verticalCenter } text: "⏳"; font.pixelSize: 20 }
        Rectangle { id: light; visible: true; width: 10; height: 10; radius: 5; color: "#5ee07a"
                    anchors { right: parent.right; top: parent.top } }
    }
    Row {
        id: switches
        anchors.centerIn: parent
        spacing: 12
        VoiceSwitch { switchName: "_soundButton"; spinnerName: "_connectionSpinner"; lightName: "_soundIndicator"; icon: "🔊" }
        VoiceSwitch { objectName: "_micSwitch"; switchName: "_micButton"; spinnerName: "_connectionSpinnerMic"; lightName: "_micIndicator"; icon: "🎤" }
    }
}
