import QtQuick
import "../../Common"

// Question 4 of the about-me questionnaire: which of the profile's data the text may use; a tick stores at once.
AnimatedDialog {
    id: root
    property var components: ["Animator", "AboutOtherDialogView"]
    panelWidth: 520
    panelHeight: 580
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#efe4ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🪪"; font.pixelSize: 60 }
    }
    VText { objectName: "_descriptionText"; text: ""; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 72 } }
    VText { text: "What may the text mention?"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 104 } font { pixelSize: Theme.fontTitle; bold: true } }
    Row {
        spacing: 14
        x: 40; y: 170
        Rectangle {
            objectName: "_cityCheckBox"
            property var components: ["Button", "SelectableButton"]
            signal clicked()
            width: 40; height: 40; radius: 10
            color: tick_cityCheckBox.visible ? Theme.positive : Theme.panelSoft
            border { color: Theme.surfaceRaised; width: tick_cityCheckBox.visible ? 0 : 2 }
            Text { id: tick_cityCheckBox; objectName: "_selectableItem"; anchors.centerIn: parent; text: "✓"; color: "white"; font { pixelSize: 24; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        VInputField { objectName: "_cityInput"; width: 360; height: 56; radius: Theme.radiusMedium; placeholderText: "Your city" }
    }
    Row {
        spacing: 14
        x: 40; y: 250
        Rectangle {
            objectName: "_genderCheckBox"
            property var components: ["Button", "SelectableButton"]
            signal clicked()
            width: 40; height: 40; radius: 10
            color: tick_genderCheckBox.visible ? Theme.positive : Theme.panelSoft
            border { color: Theme.surfaceRaised; width: tick_genderCheckBox.visible ? 0 : 2 }
            Text { id: tick_genderCheckBox; objectName: "_selectableItem"; anchors.centerIn: parent; text: "✓"; color: "white"; font { pixelSize: 24; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        VText { objectName: "_genderText"; text: ""; anchors.verticalCenter: parent.verticalCenter; color: Theme.textOnLight; font.bold: true; wrapMode: Text.NoWrap }
    }
    Row {
        spacing: 14
        x: 40; y: 310
        Rectangle {
            objectName: "_ageCheckBox"
            property var components: ["Button", "SelectableButton"]
            signal clicked()
            width: 40; height: 40; radius: 10
            color: tick_ageCheckBox.visible ? Theme.positive : Theme.panelSoft
            border { color: Theme.surfaceRaised; width: tick_ageCheckBox.visible ? 0 : 2 }
            Text { id: tick_ageCheckBox; objectName: "_selectableItem"; anchors.centerIn: parent; text: "✓"; color: "white"; font { pixelSize: 24; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        VText { objectName: "_ageText"; text: ""; anchors.verticalCenter: parent.verticalCenter; color: Theme.textOnLight; font.bold: true; wrapMode: Text.NoWrap }
    }
    Row {
        spacing: 14
        x: 40; y: 370
        Rectangle {
            objectName: "_nameCheckBox"
            property var components: ["Button", "SelectableButton"]
            signal clicked()
            width: 40; height: 40; radius: 10
            color: tick_nameCheckBox.visible ? Theme.positive : Theme.panelSoft
            border { color: Theme.surfaceRaised; width: tick_nameCheckBox.visible ? 0 : 2 }
            Text { id: tick_nameCheckBox; objectName: "_selectableItem"; anchors.centerIn: parent; text: "✓"; color: "white"; font { pixelSize: 24; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        VText { objectName: "_nameText"; text: ""; anchors.verticalCenter: parent.verticalCenter; color: Theme.textOnLight; font.bold: true; wrapMode: Text.NoWrap }
    }
    PillButton { objectName: "_nextButton"; text: "Next"; width: 300; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 76 } }
    Item { id: back; objectName: "_backButton"; property var components: ["Button"]; signal clicked(); width: backText.implicitWidth + 24; height: 40; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        VText { id: backText; anchors.centerIn: parent; text: "Back"; color: Theme.accent; font.bold: true; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: back.clicked() }
    }
}
