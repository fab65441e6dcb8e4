import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["AlbumScreenView"]
    icon: "📒"
    title: "Albums"
    subtitle: "Collect stickers and complete albums"
}
