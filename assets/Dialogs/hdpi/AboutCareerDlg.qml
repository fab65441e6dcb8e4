import QtQuick
import "../../Common"

// Question 3 of the about-me questionnaire: work and study, one input for both tabs.
AnimatedDialog {
    id: root
    property var components: ["Animator", "AboutCareerDialogView"]
    panelWidth: 520
    panelHeight: 500
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#efe4ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "💼"; font.pixelSize: 60 }
    }
    VText { objectName: "_descriptionText"; text: ""; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 72 } }
    VText { text: "Work and study"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 104 } font { pixelSize: Theme.fontTitle; bold: true } }
    Row {
        spacing: 14
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 166 }
        Rectangle {
            objectName: "_workButton"
            property var components: ["SelectableButtonWithIdAndText"]
            width: 200; height: 54; radius: 27
            color: mark_workButton.visible ? Theme.accent : Theme.panelSoft
            Rectangle {
                objectName: "_buttonWithIdAndText"
                property var components: ["Button", "ButtonWithText"]
                signal clicked()
                anchors.fill: parent; color: "transparent"
                Text { objectName: "_text"; anchors.centerIn: parent; color: mark_workButton.visible ? "white" : Theme.textOnLight
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            Rectangle { id: mark_workButton; objectName: "_selectableItem"; anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter } width: 12; height: 12; radius: 6; color: "white" }
        }
        Rectangle {
            objectName: "_studyButton"
            property var components: ["SelectableButtonWithIdAndText"]
            width: 200; height: 54; radius: 27
            color: mark_studyButton.visible ? Theme.accent : Theme.panelSoft
            Rectangle {
                objectName: "_buttonWithIdAndText"
                property var components: ["Button", "ButtonWithText"]
                signal clicked()
                anchors.fill: parent; color: "transparent"
                Text { objectName: "_text"; anchors.centerIn: parent; color: mark_studyButton.visible ? "white" : Theme.textOnLight
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            Rectangle { id: mark_studyButton; objectName: "_selectableItem"; anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter } width: 12; height: 12; radius: 6; color: "white" }
        }
    }
    VInputField { objectName: "_textInput"; width: parent.width - 70; height: 72; radius: Theme.radiusMedium; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 240 } }
    PillButton { objectName: "_nextButton"; text: "Next"; width: 300; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 76 } }
    Item { id: back; objectName: "_backButton"; property var components: ["Button"]; signal clicked(); width: backText.implicitWidth + 24; height: 40; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        VText { id: backText; anchors.centerIn: parent; text: "Back"; color: Theme.accent; font.bold: true; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: back.clicked() }
    }
}
