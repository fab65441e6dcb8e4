import QtQuick

// A parent whose component looks, as it wakes, for the components of the items inside it.
Item {
    width: 200; height: 100
    property var components: ["WakeOrderParent"]
    Item {
        objectName: "_inner"
        property var components: ["WakeOrderChild"]
        Item { objectName: "_innermost"; property var components: ["WakeOrderChild"] }
    }
}
