import QtQuick
import "../../Common"

// The pair settings with one partner: the partner's name, then one element a setting.
Rectangle {
    id: screen
    property var components: ["RelationSettingsScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }
    property Component settingElementPrefab: Component {
        Rectangle {
            id: element
            property var components: ["RelationSettingElement"]
            width: screen.width - 2 * Theme.spacingLarge; height: 96; radius: Theme.radiusMedium
            color: Theme.panel
            Text { objectName: "icon"; x: 20; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 44 }
            Text { objectName: "title"; x: 96; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 150
                   elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnLight
                   font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            Text { anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                   text: "›"; color: Theme.textOnLightDim; font.pixelSize: 40 }
            Rectangle {
                objectName: "elementButton"
                property var components: ["Button"]
                signal clicked()
                anchors.fill: parent; color: "transparent"
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
    }
    Rectangle {
        id: back
        objectName: "_backButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
        color: "#33000000"
        Text { anchors.centerIn: parent; text: "‹"; color: "white"; font { family: Theme.fontFamily; pixelSize: 30; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    VText { text: "Pair settings"; wrapMode: Text.NoWrap; color: Theme.textOnDark
            anchors { verticalCenter: back.verticalCenter; horizontalCenter: parent.horizontalCenter }
            font { pixelSize: Theme.fontTitle; bold: true } }
    Column {
        id: partner
        anchors { horizontalCenter: parent.horizontalCenter; top: back.bottom; topMargin: Theme.spacingLarge }
        spacing: 8
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 110; height: 110; radius: 55; color: "#ffd6e4"
            Text { anchors.centerIn: parent; text: "💑"; font.pixelSize: 56 }
        }
        Text { objectName: "playerName"; anchors.horizontalCenter: parent.horizontalCenter; textFormat: Text.PlainText
               color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
    }
    Column {
        objectName: "settingsContainer"
        anchors { horizontalCenter: parent.horizontalCenter; top: partner.bottom; topMargin: Theme.spacingLarge }
        spacing: 12
    }
}
