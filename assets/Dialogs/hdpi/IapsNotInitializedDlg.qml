import QtQuick
import "../../Common"

// Told instead of the coin bank while the store is not ready yet.
FeatureDialog {
    property var components: ["Animator", "IapsNotInitializedDialogView"]
    icon: "🛒"
    title: "The shop is not ready yet"
    body: "We are still connecting to the store. Please try again in a moment."
    buttonText: "OK"
}
