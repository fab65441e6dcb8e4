import QtQuick

// A pet's card in a grid of pets.
VListItem {
    property var components: ["PetGridItem"]
    width: 172; height: 236
    PetCardBody { anchors { fill: parent; margins: 7 } }
}
