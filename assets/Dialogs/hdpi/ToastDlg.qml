import QtQuick
import "../../Common"

// A short text near the bottom that goes away by itself.
Item {
    id: toast
    property var components: ["Animator", "ToastDialogView"]
    property QtObject params: null
    anchors.fill: parent
    Rectangle {
        id: pill
        width: Math.min(label.implicitWidth + 56, toast.width - 60)
        height: label.implicitHeight + 30
        radius: height / 2
        color: "#e6221038"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 140 }
        opacity: toast.params && toast.params.visible === true ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        VText {
            id: label
            objectName: "_description"
            width: Math.min(implicitWidth, toast.width - 116)
            anchors.centerIn: parent
            horizontalAlignment: Text.AlignHCenter
            color: "white"
            font.bold: true
        }
    }
}
