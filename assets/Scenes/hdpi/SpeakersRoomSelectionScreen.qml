import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["SpeakersRoomSelectionScreenView"]
    icon: "🎙️"
    title: "Voice rooms"
    subtitle: "Talk and listen live"
}
