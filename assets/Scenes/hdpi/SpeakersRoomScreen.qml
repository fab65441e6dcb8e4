import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["SpeakersRoomScreenView"]
    icon: "🎙️"
    title: "Voice room"
    subtitle: "Speakers on stage, everyone else listens"
}
