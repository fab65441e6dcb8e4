import QtQuick

// A reward in a soft cell: an emoji icon over its amount.
Rectangle {
    property alias icon: iconLabel.text
    property alias amount: amountLabel.text
    width: 116
    height: 124
    radius: Theme.radiusMedium
    color: Theme.panelSoft
    Text { id: iconLabel; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 } font.pixelSize: 46 }
    Text {
        id: amountLabel
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
    }
}
