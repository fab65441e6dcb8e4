import QtQuick
import "../../../Common"

// The profile page: name, gender, age, the couple and account deletion.
Item {
    property var components: ["SettingsPageProfile"]
    anchors.fill: parent
    Flickable {
        anchors.fill: parent
        contentHeight: column.height
        clip: true
        Column {
            id: column
            width: parent.width
            spacing: 12
            VText { text: "Name"; color: Theme.textOnDarkDim; font { pixelSize: Theme.fontSmall } }
            Item {
                width: parent.width; height: 56
                VInputField { objectName: "_nameField"; placeholderText: "Your name"; anchors { left: parent.left; right: nameMark.left; rightMargin: 8 }
                              height: 56 }
                Text { id: nameMark; objectName: "_nameWarning"; visible: false; text: "⚠️"; font.pixelSize: 30
                       anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
            }
            VText { text: "Gender"; color: Theme.textOnDarkDim; font { pixelSize: Theme.fontSmall } }
            Row {
                objectName: "_genderPanel"
                property var components: ["GenderSelectPanel"]
                spacing: 12
                Rectangle {
                    objectName: "_femaleContainer"
                    width: 200; height: 64; radius: Theme.radiusMedium; color: Theme.surface
                    Rectangle {
                        id: female
                        objectName: "_femaleToggle"
                        property bool checked: false
                        property var components: ["Toggle"]
                        anchors.fill: parent; radius: parent.radius
                        color: checked ? Theme.accent : "transparent"
                        Text { anchors.centerIn: parent; text: "♀ Female"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                        MouseArea { anchors.fill: parent; onClicked: female.checked = !female.checked }
                    }
                }
                Rectangle { objectName: "_genderSeparator"; width: 2; height: 64; color: "#33ffffff" }
                Rectangle {
                    objectName: "_maleContainer"
                    width: 200; height: 64; radius: Theme.radiusMedium; color: Theme.surface
                    Rectangle {
                        id: male
                        objectName: "_maleToggle"
                        property bool checked: false
                        property var components: ["Toggle"]
                        anchors.fill: parent; radius: parent.radius
                        color: checked ? "#3d8bff" : "transparent"
                        Text { anchors.centerIn: parent; text: "♂ Male"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                        MouseArea { anchors.fill: parent; onClicked: male.checked = !male.checked }
                    }
                }
            }
            VText { text: "Age"; color: Theme.textOnDarkDim; font { pixelSize: Theme.fontSmall } }
            Rectangle {
                objectName: "_ageButton"
                property var components: ["Button"]
                signal clicked()
                width: parent.width; height: 64; radius: Theme.radiusMedium; color: Theme.surface
                VText { objectName: "_ageText"; color: Theme.textOnDark; anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
                        font { pixelSize: Theme.fontBody; bold: true } }
                Text { objectName: "_ageWarning"; visible: false; text: "⚠️"; font.pixelSize: 30
                       anchors { right: parent.right; rightMargin: 52; verticalCenter: parent.verticalCenter } }
                Text { text: "📅"; font.pixelSize: 30; anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter } }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            Column {
                objectName: "_relationshipPanel"
                property var components: ["RelationshipSettingsPanel"]
                visible: false
                width: parent.width
                spacing: 12
                VText { objectName: "_relationshipTitle"; text: "Relationship"; color: Theme.textOnDarkDim; font { pixelSize: Theme.fontSmall } }
                PillButton { objectName: "_divorceButton"; text: "💔 Divorce"; baseColor: Theme.surfaceRaised; edgeColor: Theme.surfaceDim
                             implicitWidth: parent.width; implicitHeight: 60 }
            }
            PillButton { objectName: "_deleteAccountButton"; visible: false; text: "Delete account"; implicitWidth: parent.width; implicitHeight: 60 }
        }
    }
}
