import QtQuick
import "../../Common"

// Asks to use the microphone in the match.
AnimatedDialog {
    id: root
    property var components: ["Animator", "MicAccessDialogView"]
    panelWidth: 480
    panelHeight: 306
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🎙️"; font.pixelSize: 60 }
    }

    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "Talk with your rival?"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "Allow the microphone to talk during the match."; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    Row { spacing: 16; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 216 }
        PillButton { objectName: "_noButton"; width: 200; baseColor: Theme.accent; edgeColor: Theme.accentDark
            VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Not now" }
        }
        PillButton { objectName: "_yesButton"; width: 200; baseColor: Theme.positive; edgeColor: Theme.positiveDark
            VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Allow" }
        }
    }
}
