import QtQuick
import "../../Common"

FeatureDialog {
    property var components: ["Animator", "DatingRoutesGalleryPhotoDialogView"]
    icon: "🖼"
    title: "New photo"
    body: "The photo is in your gallery now."
    buttonText: "OK"
}
