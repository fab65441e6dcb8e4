import QtQuick

// The restaurant where the player meets men: roses on the table (drawn in place of its art).
DatingLocationLayout { skyTop: "#4a1a3a"; skyBottom: "#a04a6a"; emblem: "🌹"; floorEmblems: "🥂🕯️" }
