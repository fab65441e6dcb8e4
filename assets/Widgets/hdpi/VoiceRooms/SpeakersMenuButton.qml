import QtQuick
import "../../../Common"

// One button of a speakers room's menu: its picture "_icon" (or a remote one, "_remoteIcon"), its
// caption "_title", and a countdown "_timer" at its foot when the button has one.
Rectangle {
    id: button
    property var components: ["Button", "SpeakersButtonView"]
    signal clicked()
    width: parent ? parent.width : 300
    height: 76
    radius: Theme.radiusMedium
    color: Theme.surface
    opacity: enabled ? 1 : 0.5
    Row {
        id: pictures
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
        spacing: 4
        VImage {
            objectName: "_icon"
            property var components: ["Image"]
            width: 26; height: 26
            visible: false
        }
        Image {
            objectName: "_remoteIcon"
            property var components: ["RawPicture", "RemoteRawImage"]
            width: 26; height: 26
            fillMode: Image.PreserveAspectFit
            visible: false
        }
    }
    Text {
        objectName: "_title"
        anchors { top: pictures.bottom; topMargin: 2; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 12
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: Theme.textOnDark
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
    }
    Rectangle {
        objectName: "_timer"
        property var components: ["Timer"]
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 3 }
        width: timerRow.implicitWidth + 10; height: 20; radius: 10
        color: "#ff8c28"
        Row {
            id: timerRow
            anchors.centerIn: parent
            spacing: 2
            VImage { objectName: "_timerIcon"; property var components: ["Image"]; width: 14; height: 14 }
            Text {
                objectName: "_text"
                textFormat: Text.PlainText
                color: "white"
                font { family: Theme.fontFamily; pixelSize: 11; bold: true }
            }
        }
    }
    MouseArea { anchors.fill: parent; onClicked: button.clicked() }
}
