import QtQuick
import "../../Common"

// The menu of a pressed chat line: a white card whose rows the menu adds; shown while its
// animator's "visible" flag is up, with a short pop.
Rectangle {
    id: root
    property var components: ["Animator"]
    property QtObject params: null
    readonly property bool shown: params ? params.visible === true : false
    // Hidden by its flag, not by its object: a hidden menu takes no press at once.
    opacity: shown ? 1 : 0
    enabled: shown
    width: 230; height: rows.height + 12
    radius: 16
    color: "white"
    scale: shown ? 1 : 0.9
    Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutBack } }
    Behavior on opacity { NumberAnimation { duration: 90 } }
    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
    // A press between the rows closes the menu.
    Item {
        objectName: "_background"
        property var components: ["Button"]
        signal clicked()
        anchors.fill: parent
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Column {
        id: rows
        objectName: "_rows"
        x: 0; y: 6; width: parent.width
    }
}
