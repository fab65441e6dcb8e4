import QtQuick
import "../../Common"

// The table in its first form: the room's number, who sits at it, and the way back to the lobby.
Rectangle {
    property var components: ["RoomScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    Rectangle {
        objectName: "_leaveButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28; color: "#33000000"
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
        Text { anchors.centerIn: parent; text: "🏠"; font.pixelSize: 28 }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    VText {
        objectName: "_roomTitleText"
        text: "Finding a table…"
        color: Theme.textOnDark
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 }
        font { pixelSize: Theme.fontHeadline; bold: true }
    }
    Rectangle {
        id: table
        width: Math.min(parent.width - 80, 560); height: width; radius: width / 2
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 170 }
        color: "#b8773e"; border { color: "#e6a866"; width: 12 }
        Rectangle { anchors.centerIn: parent; width: parent.width * 0.72; height: width; radius: width / 2; color: "#00000000"
                    border { color: "#33000000"; width: 3 } }
        Text { anchors.centerIn: parent; text: "🍾"; font.pixelSize: 150; rotation: -30 }
    }
    Card {
        anchors { left: parent.left; right: parent.right; top: table.bottom; bottom: parent.bottom; margins: Theme.spacingLarge }
        radius: Theme.radiusLarge
        VText {
            objectName: "_playersText"
            text: ""
            color: Theme.textOnDark
            anchors { fill: parent; margins: Theme.spacingLarge }
            wrapMode: Text.WordWrap
        }
    }
}
