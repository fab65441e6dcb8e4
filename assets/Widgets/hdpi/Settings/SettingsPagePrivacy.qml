import QtQuick
import "../../../Common"

// The privacy page: hidden age and city, who may write, anonymous visits and the VIP link.
Item {
    property var components: ["SettingsPagePrivacy"]
    anchors.fill: parent
    Flickable {
        anchors.fill: parent
        contentHeight: column.height
        clip: true
        Column {
            id: column
            width: parent.width
            spacing: 10
            SettingsSwitchRow { label: "Hide my age"; switchName: "_ageToggle" }
            SettingsSwitchRow { label: "Hide my city"; switchName: "_cityToggle" }
            VText { text: "Who may write"; color: Theme.textOnDarkDim; font { pixelSize: Theme.fontSmall } }
            SettingsRadioRow { toggleName: "_receiveToggle0"; textName: "_receiveText0"; lockName: "_receiveLock0"; label: "Everyone" }
            SettingsRadioRow { toggleName: "_receiveToggle1"; textName: "_receiveText1"; lockName: "_receiveLock1"; label: "Your contacts and players from the room" }
            SettingsRadioRow { toggleName: "_receiveToggle2"; textName: "_receiveText2"; lockName: "_receiveLock2"; label: "Only your contacts" }
            Column {
                objectName: "_anonymousPanel"
                width: parent.width
                spacing: 10
                VText { text: "Visits to profiles"; color: Theme.textOnDarkDim; font { pixelSize: Theme.fontSmall } }
                SettingsRadioRow { toggleName: "_anonymousToggle0"; textName: "_anonymousText0"; lockName: "_anonymousLock0" }
                SettingsRadioRow { toggleName: "_anonymousToggle1"; textName: "_anonymousText1"; lockName: "_anonymousLock1" }
                SettingsRadioRow { toggleName: "_anonymousToggle2"; textName: "_anonymousText2"; lockName: "_anonymousLock2" }
                VText { objectName: "_vipLinkText"; width: parent.width; color: Theme.textOnDarkDim; font { pixelSize: Theme.fontSmall } }
            }
        }
    }
}
