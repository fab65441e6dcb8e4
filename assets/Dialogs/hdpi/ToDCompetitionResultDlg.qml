import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "ToDCompetitionResultDialogView"]
    icon: "🏅"
    title: "Competition results"
    body: "The competition is over. See how you did!"
    buttonText: "OK"
}
