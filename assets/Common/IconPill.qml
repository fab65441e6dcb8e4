import QtQuick

// A dark pill with an icon and a value ("🪙 1 250", "🏆 12th").
Rectangle {
    property alias icon: iconLabel.text
    property alias text: valueLabel.text
    implicitWidth: row.implicitWidth + 28
    implicitHeight: 46
    radius: height / 2
    color: "#33000000"
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Text { id: iconLabel; font.pixelSize: 22; anchors.verticalCenter: parent.verticalCenter }
        Text {
            id: valueLabel
            objectName: "_value"
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
