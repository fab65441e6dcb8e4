import QtQuick
import "../../../Common"

// The banner pinned over the conversations while push notifications are off.
Card {
    property var components: ["PushDisabledView"]
    visible: false
    z: 30
    implicitWidth: 380
    height: 84
    radius: Theme.radiusMedium
    color: Theme.panelSoft
    border { color: Theme.accent; width: 2 }
    Text {
        id: bell
        anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
        text: "🔔"
        font.pixelSize: 34
    }
    VText {
        anchors { left: bell.right; leftMargin: 10; right: enable.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
        wrapMode: Text.WordWrap
        color: Theme.textOnLight
        text: "Don't miss new messages!"
        font { pixelSize: Theme.fontSmall; bold: true }
    }
    PillButton {
        id: enable
        objectName: "EnablePushButton"
        text: "Turn on"
        width: 120; height: 52
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
    }
}
