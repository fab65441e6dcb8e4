import QtQuick
import QtQuick.Layouts
import "../../Common"

// The spinner shown while a procedural screen is assembled.
Item {
    implicitWidth: 120
    implicitHeight: 120
    Layout.alignment: Qt.AlignCenter
    Rectangle {
        anchors.centerIn: parent
        width: 72; height: 72; radius: 36
        color: "transparent"
        border.width: 8
        border.color: Theme.textOnDarkDim
        Rectangle { width: 20; height: 20; radius: 10; color: Theme.accent; x: 26; y: -6 }
        RotationAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
    }
}
