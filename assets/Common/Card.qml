import QtQuick

// A rounded card with a soft shadow.
Rectangle {
    id: card
    property bool shadowed: true
    radius: Theme.radiusMedium
    color: Theme.surface
    SoftShadow {
        anchors.fill: parent
        z: -1
        visible: card.shadowed
        radius: card.radius
    }
}
