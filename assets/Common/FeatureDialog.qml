import QtQuick

// A feature's dialog in its first form: a round emoji badge over the panel, the title, a line of
// text and one pill button that closes it.
AnimatedDialog {
    id: dialog
    property string icon: "✨"
    property string title: ""
    property string body: ""
    property string buttonText: "OK"
    panelWidth: 480
    panelHeight: 340
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: dialog.icon; font.pixelSize: 60 }
    }
    VText {
        objectName: "_titleText"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        text: dialog.title
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        text: dialog.body
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 }
    }
    PillButton {
        objectName: "_closeButton"
        width: 320
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                text: dialog.buttonText }
    }
}
