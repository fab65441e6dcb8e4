import QtQuick

// The restaurant drawn as a cartoon: lanterns and cherry blossoms (drawn in place of its art).
DatingLocationLayout { skyTop: "#2e2a6a"; skyBottom: "#d06aa0"; emblem: "🏮"; floorEmblems: "🌸🍡" }
