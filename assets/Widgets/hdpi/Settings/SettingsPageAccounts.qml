import QtQuick
import "../../../Common"

// The accounts page: the social account, phone and e-mail binding, the password and the logout.
Item {
    property var components: ["SettingsPageAccounts"]
    anchors.fill: parent
    Flickable {
        anchors.fill: parent
        contentHeight: column.height
        clip: true
        Column {
            id: column
            width: parent.width
            spacing: 10
            Rectangle {
                objectName: "_socialIdWidget"
                width: parent.width; height: 72; radius: Theme.radiusMedium; color: "#3b5998"
                VText { objectName: "_socialIdTitle"; color: "white"; anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
                        font { pixelSize: Theme.fontBody; bold: true } }
            }
            SettingsBindRow { objectName: "_phoneWidget"; description: "Bind a phone to keep your account safe" }
            SettingsBindRow { objectName: "_emailWidget"; description: "Bind an e-mail to restore your account" }
            SettingsEntry { objectName: "_changePasswordButton"; icon: "🔐"; label: "Change password" }
            SettingsEntry { objectName: "_logoutButton"; icon: "🚪"; label: "Log out" }
        }
    }
}
