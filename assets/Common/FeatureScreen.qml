import QtQuick

// A feature's screen in its first form: the back button, the screen's title along the top and a
// raised card with the feature's emoji and name. Children go on the card under the name.
Rectangle {
    id: screen
    default property alias content: extras.data
    property string icon: "✨"
    property string title: ""
    property string subtitle: ""
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }
    Rectangle {
        id: back
        objectName: "_backButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        color: "#33000000"
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
        Text { anchors.centerIn: parent; text: "‹"; color: "white"; font { family: Theme.fontFamily; pixelSize: 44; bold: true }
               anchors.verticalCenterOffset: -4 }
        MouseArea { anchors.fill: parent; onClicked: back.clicked() }
    }
    VText {
        objectName: "_titleText"
        text: screen.title
        color: Theme.textOnDark
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        width: parent.width - 2 * 90
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Card {
        id: card
        width: parent.width - 2 * Theme.spacingLarge
        height: column.height + 2 * Theme.spacingLarge + 80
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 }
        radius: Theme.radiusLarge
        color: Theme.surface
        Rectangle {
            width: 140; height: 140; radius: 70
            color: Theme.surfaceRaised
            border { color: Theme.surface; width: 6 }
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -70 }
            Text { anchors.centerIn: parent; text: screen.icon; font.pixelSize: 72 }
        }
        Column {
            id: column
            width: parent.width - 2 * Theme.spacingLarge
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
            spacing: Theme.spacing
            VText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: screen.title
                color: Theme.textOnDark
                font { pixelSize: Theme.fontHeadline; bold: true }
            }
            VText {
                width: parent.width
                visible: screen.subtitle.length > 0
                horizontalAlignment: Text.AlignHCenter
                text: screen.subtitle
                color: Theme.textOnDarkDim
            }
            Item {
                id: extras
                width: parent.width
                height: childrenRect.height
            }
        }
    }
}
