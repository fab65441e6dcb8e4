import QtQuick

// One slot of a merge: a pet's picture in its rarity's colour with its level, grey when empty.
Rectangle {
    id: slot
    property var components: ["MergeSlotItem", "RarityColorComponent"]
    property bool isInteractable: false
    property bool highlighted: false
    width: 104; height: 112
    radius: Theme.radiusMedium
    color: "#26ffffff"
    border { width: highlighted ? 3 : 0; color: Theme.gold }
    Rectangle {
        objectName: "_rarityRing"
        property var components: ["Image"]
        anchors { fill: parent; margins: 6 }
        radius: Theme.radiusMedium - 4
        color: "#9e8787"
        opacity: 0.55
    }
    Text {
        objectName: "_petPicture"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
        font.pixelSize: 52
        visible: false
    }
    Text {
        objectName: "_inSlotIcon"; anchors { left: parent.left; top: parent.top; margins: 8 }
        text: "🏠"; font.pixelSize: 20; visible: false
    }
    Item {
        objectName: "_levelItem"
        property var components: ["PetLevelItem"]
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        width: 80; height: 26
        Text {
            objectName: "_level"
            anchors.centerIn: parent
            color: "white"
            font { family: Theme.fontFamily; pixelSize: 18; bold: true }
        }
    }
    Item {
        id: slotButton
        objectName: "_button"
        property var components: ["Button"]
        signal clicked()
        anchors.fill: parent
        MouseArea { anchors.fill: parent; onClicked: slotButton.clicked() }
    }
}
