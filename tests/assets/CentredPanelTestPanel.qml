import QtQuick

// A panel the template keeps in the middle of its parent, as the standard dialogs' panel.
Item {
    width: 800; height: 600
    Rectangle {
        objectName: "_panel"
        width: 200; height: 100
        anchors.centerIn: parent
    }
}
