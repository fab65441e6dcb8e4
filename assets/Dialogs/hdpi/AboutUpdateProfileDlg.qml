import QtQuick
import "../../Common"

// The server's nudge to write the about-me text, with the reward for it.
AnimatedDialog {
    id: root
    property var components: ["Animator", "AboutUpdateProfileDialogView"]
    panelWidth: 500
    panelHeight: 460
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 130; height: 130; radius: 65
        color: "#efe4ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -65 }
        Text { objectName: "_manImg"; anchors.centerIn: parent; text: "👨"; font.pixelSize: 66 }
        Text { objectName: "_womanImg"; anchors.centerIn: parent; text: "👩"; font.pixelSize: 66 }
    }
    VText { text: "About me"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 86 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { objectName: "_descText"; text: ""; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    Rectangle {
        objectName: "_rewardContainer"
        width: rewardText.implicitWidth + 40; height: 48; radius: 24
        color: "#fff3cf"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 240 }
        Row { anchors.centerIn: parent; spacing: 8
            Text { text: "🪙"; font.pixelSize: 24; anchors.verticalCenter: parent.verticalCenter }
            VText { id: rewardText; objectName: "_rewardText"; text: ""; color: Theme.textOnLight; font.bold: true; wrapMode: Text.NoWrap; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    PillButton { objectName: "_fillButton"; text: "Fill in"; width: 300; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 34 } }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
}
