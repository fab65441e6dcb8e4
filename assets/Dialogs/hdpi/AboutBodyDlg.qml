import QtQuick
import "../../Common"

// Question 2 of the about-me questionnaire: the body type, one of the server's captions.
AnimatedDialog {
    id: root
    property var components: ["Animator", "AboutBodyDialogView"]
    panelWidth: 520
    panelHeight: 520
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#efe4ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🏃"; font.pixelSize: 60 }
    }
    VText { objectName: "_descriptionText"; text: ""; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 72 } }
    VText { text: "Your body type"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 104 } font { pixelSize: Theme.fontTitle; bold: true } }
    Flow {
        objectName: "_flowGroupContainer"
        width: parent.width - 70; spacing: 12
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 170 }
    }
    PillButton { objectName: "_nextButton"; text: "Next"; width: 300; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 76 } }
    Item { id: back; objectName: "_backButton"; property var components: ["Button"]; signal clicked(); width: backText.implicitWidth + 24; height: 40; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        VText { id: backText; anchors.centerIn: parent; text: "Back"; color: Theme.accent; font.bold: true; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: back.clicked() }
    }

    property Component _buttonPrefab: Component {
        Rectangle {
            property var components: ["SelectableButtonWithIdAndText"]
            width: 210; height: 54; radius: 27
            color: mark.visible ? Theme.accent : Theme.panelSoft
            Rectangle {
                objectName: "_buttonWithIdAndText"
                property var components: ["Button", "ButtonWithText"]
                signal clicked()
                anchors.fill: parent; color: "transparent"
                Text { objectName: "_text"; anchors.centerIn: parent; color: mark.visible ? "white" : Theme.textOnLight; width: parent.width - 40; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            Rectangle { id: mark; objectName: "_selectableItem"; anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter } width: 12; height: 12; radius: 6; color: "white" }
        }
    }
}
