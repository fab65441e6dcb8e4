import QtQuick
import "../../Common"

// Choose male or female; the close control logs out.
AnimatedDialog {
    id: root
    property var components: ["Animator", "SexSelectDialogView"]
    panelWidth: 480
    panelHeight: 300
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 60 }
    }

    CloseButton { objectName: "_closeBtn"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "Who are you?"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "Choose so that we can find you the right company."; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    Row { spacing: 16; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 210 }
        PillButton { objectName: "_femaleButton"; width: 200; baseColor: Theme.accent; edgeColor: Theme.accentDark
            VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "👩 Woman" }
        }
        PillButton { objectName: "_maleButton"; width: 200; baseColor: "#4a90e2"; edgeColor: "#2f6db3"
            VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "👨 Man" }
        }
    }
}
