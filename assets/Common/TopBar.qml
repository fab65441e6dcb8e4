import QtQuick

// The strip along the top of screens: a round button, the coins and the league place, and two
// round buttons on the right.
Item {
    id: bar
    property alias coinsText: coins.text
    property alias placeText: place.text
    height: 76
    Rectangle {
        id: home
        objectName: "_homeButton"
        property var components: ["Button"]
        signal clicked()
        width: 52; height: 52; radius: 26
        color: "#33000000"
        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        Text { anchors.centerIn: parent; text: "🏠"; font.pixelSize: 24 }
        MouseArea { anchors.fill: parent; onClicked: home.clicked() }
    }
    Row {
        spacing: 10
        anchors { left: home.right; leftMargin: 10; verticalCenter: parent.verticalCenter }
        IconPill { id: coins; objectName: "_coinsPanel"; icon: "🪙" }
        IconPill { id: place; objectName: "_placePanel"; icon: "🏆" }
    }
    Row {
        spacing: 10
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        Rectangle {
            width: 52; height: 52; radius: 26; color: "#33000000"
            Text { anchors.centerIn: parent; text: "💬"; font.pixelSize: 24 }
            Badge { objectName: "_messagesBadge"; text: "3"; anchors { right: parent.right; top: parent.top; margins: -6 } }
        }
        Rectangle {
            width: 52; height: 52; radius: 26; color: "#33000000"
            Text { anchors.centerIn: parent; text: "🔄"; font.pixelSize: 24 }
        }
    }
}
