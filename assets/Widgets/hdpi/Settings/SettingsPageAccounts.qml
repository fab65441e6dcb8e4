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
            Item {
                objectName: "_socialIdWidget"
                property var components: ["SettingsSocialIdWidget"]
                width: parent.width; height: 72
                Rectangle { objectName: "_background"; property var components: ["Image"]; anchors.fill: parent; radius: Theme.radiusMedium; color: "#3b5998" }
                VImage { objectName: "_icon"; property var components: ["Image"]; width: 40; height: 40
                         anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter } }
                VText { objectName: "_socialIdTitle"; color: "white"; anchors { left: parent.left; leftMargin: 70; verticalCenter: parent.verticalCenter }
                        font { pixelSize: Theme.fontBody; bold: true } }
            }
            SettingsBindRow { objectName: "_phoneWidget"; description: "Bind a phone to keep your account safe" }
            SettingsBindRow { objectName: "_emailWidget"; description: "Bind an e-mail to restore your account" }
            SettingsEntry { objectName: "_changePasswordButton"; icon: "🔐"; label: "Change password" }
            SettingsEntry { objectName: "_logoutButton"; icon: "🚪"; label: "Log out" }
        }
    }
}
