import QtQuick
import "../../Common"

// The answer to one question, with the moderator's refusal when it sent the answer back.
AnimatedDialog {
    id: root
    property var components: ["Animator", "FactAnswerDialogView"]
    panelWidth: 520
    panelHeight: 520
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#efe4ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "✍️"; font.pixelSize: 60 }
    }
    VText { objectName: "_factText"; text: ""; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 } font { pixelSize: Theme.fontTitle; bold: true } }
    VInputField { objectName: "_inputField"; width: parent.width - 70; height: 120; radius: Theme.radiusMedium; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 } }
    Rectangle {
        objectName: "_errorTextContainer"
        width: parent.width - 70; height: 56; radius: Theme.radiusSmall
        color: "#ffe3ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 284 }
        Row { anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter } spacing: 10
            Text { text: "⚠️"; font.pixelSize: 22; anchors.verticalCenter: parent.verticalCenter }
            VText { objectName: "_errorText"; width: 380; text: ""; color: Theme.accentDark; font.pixelSize: Theme.fontSmall; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    PillButton { objectName: "_sendButton"; text: "Apply"; width: 300; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 362 } }
    Item { id: back; objectName: "_backButton"; property var components: ["Button"]; signal clicked(); width: backText.implicitWidth + 24; height: 40; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 446 }
        VText { id: backText; anchors.centerIn: parent; text: "Back"; color: Theme.accent; font.bold: true; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: back.clicked() }
    }
}
