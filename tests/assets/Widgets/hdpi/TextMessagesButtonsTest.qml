import QtQuick

// Two ready-made text buttons, as a dialog lays them out.
Item {
    width: 400; height: 120
    Rectangle {
        objectName: "hello"
        property var components: ["Button", "TextMessagesButtonView"]
        signal clicked()
        width: 180; height: 48
        Text { objectName: "_text"; anchors.centerIn: parent; text: "Hi there! 👋" }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Rectangle {
        objectName: "play"
        property var components: ["Button", "TextMessagesButtonView"]
        signal clicked()
        x: 200; width: 180; height: 48
        Text { objectName: "_text"; anchors.centerIn: parent; text: "Let's play?" }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
}
