import QtQuick
import "../../../Common"

// The voice game's bottom bar outside its lobby: one tab on at a time, the unread messages on
// Messages, a dot on Profile.
Row {
    id: footer
    property var components: ["VoiceGameFooterPanel"]
    spacing: Theme.spacingSmall
    height: 84
    component FooterTab: Rectangle {
        id: footerTab
        property bool checked: false
        property var components: ["Toggle"]
        property alias caption: tabCaption.text
        property alias glyph: tabGlyph.text
        width: (footer.width - 3 * Theme.spacingSmall) / 4; height: footer.height
        radius: Theme.radiusMedium
        color: checked ? Theme.accent : Theme.surface
        MouseArea { anchors.fill: parent; onClicked: footerTab.checked = true }
        Column {
            anchors.centerIn: parent
            Text { id: tabGlyph; font.pixelSize: 28; anchors.horizontalCenter: parent.horizontalCenter }
            Text {
                id: tabCaption
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: footerTab.checked }
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
    FooterTab { objectName: "_homeToggle"; caption: "Home"; glyph: "🏠" }
    FooterTab { objectName: "_gameCenterToggle"; caption: "Game centre"; glyph: "🎮" }
    FooterTab {
        objectName: "_dialogsToggle"; caption: "Messages"; glyph: "💬"
        Badge {
            objectName: "_unreadMessageCounter"
            property var components: ["Counter"]
            visible: false
            anchors { right: parent.right; top: parent.top; margins: 4 }
            text: "0"
        }
    }
    FooterTab {
        objectName: "_profileToggle"; caption: "Profile"; glyph: "👤"
        Rectangle {
            objectName: "_profileNotifyIcon"
            visible: false
            width: 18; height: 18; radius: 9; color: "#ff3b30"
            anchors { right: parent.right; top: parent.top; margins: 8 }
        }
    }
}
