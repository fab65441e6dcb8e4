import QtQuick
import "../../../Common"

// The notifications page: sound, the push switches and the fruit roulette's notices.
Item {
    property var components: ["SettingsPageNotifications"]
    anchors.fill: parent
    Column {
        width: parent.width
        spacing: 10
        SettingsSwitchRow { label: "🔇 Sound off"; switchName: "_soundToggle" }
        SettingsSwitchRow { objectName: "_guestsPushContainer"; label: "👣 New guests"; switchName: "_guestsPushToggle" }
        SettingsSwitchRow { objectName: "_leaguesPushContainer"; label: "🏆 Leagues"; switchName: "_leaguesPushToggle" }
        SettingsSwitchRow { objectName: "_fruitRouletteContainer"; label: "🍒 Fruit roulette"; switchName: "_fruitRouletteToggle" }
    }
}
