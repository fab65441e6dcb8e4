import QtQuick
import "../../Common"

// Question 6 of the about-me questionnaire: the tone the text should have.
AnimatedDialog {
    id: root
    property var components: ["Animator", "AboutToneDialogView"]
    panelWidth: 520
    panelHeight: 440
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#efe4ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🎭"; font.pixelSize: 60 }
    }
    VText { objectName: "_descriptionText"; text: ""; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 72 } }
    VText { text: "Which tone should it have?"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 104 } font { pixelSize: Theme.fontTitle; bold: true } }
    VInputField { objectName: "_textInput"; width: parent.width - 70; height: 72; radius: Theme.radiusMedium; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 170 } }
    PillButton { objectName: "_nextButton"; text: "Next"; width: 300; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 76 } }
    Item { id: back; objectName: "_backButton"; property var components: ["Button"]; signal clicked(); width: backText.implicitWidth + 24; height: 40; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        VText { id: backText; anchors.centerIn: parent; text: "Back"; color: Theme.accent; font.bold: true; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: back.clicked() }
    }
}
