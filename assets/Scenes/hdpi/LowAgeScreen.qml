import QtQuick
import "../../Common"

// Shown when the player is below the minimum age; there is no way on from here.
ServiceScreen {
    property var components: ["LowAgeScreenView"]
    icon: "🔞"
    title: "Sorry!"
    body: "This game is only for adults. Come back when you are old enough."
}
