import QtQuick

// A screen's parts under the relations tutorial, for the tests: two highlighted controls, one
// hidden until its step, a frame laid over the main target, and the panel with its next button.
Item {
    width: 400; height: 600
    Item {
        objectName: "_screen"
        anchors.fill: parent
        Rectangle { objectName: "_first"; x: 20; y: 20; width: 120; height: 40; color: "pink" }
        Rectangle { objectName: "_second"; visible: false; x: 20; y: 100; width: 120; height: 40; color: "pink" }
        Rectangle { objectName: "_main"; x: 200; y: 300; width: 160; height: 90; color: "white" }
        Rectangle { objectName: "_frame"; x: 0; y: 500; width: 40; height: 40; color: "transparent"; border.color: "red" }
    }
    Rectangle {
        objectName: "_tutorialPanel"
        property var components: ["RelationsTutorialPanel"]
        visible: false
        anchors.fill: parent
        color: "#99000000"
        Item {
            objectName: "_nextButton"
            property var components: ["Button"]
            signal clicked()
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 120; height: 44
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
}
