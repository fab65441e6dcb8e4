import QtQuick

// The beach: the sea at sunset (drawn in place of its art).
DatingLocationLayout { skyTop: "#1e5a8a"; skyBottom: "#f0a060"; emblem: "🌅"; floorEmblems: "🏖️🐚" }
