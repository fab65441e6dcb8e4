import QtQuick
import "../../Common"

FeatureScreen {
    property var components: ["RelationshipTopScreenView"]
    icon: "💞"
    title: "Top relationships"
    subtitle: "Who this player is closest to"
}
